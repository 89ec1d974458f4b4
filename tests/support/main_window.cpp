/*
 * Implements the window fixture. The constructor fixes today's date, points XDG_CONFIG_HOME at the
 * fixture's own directory, writes the draw file when draws are given and starts the window unless
 * told to wait. start replaces any running window, and the destructor hands the clock back to the
 * real date.
 */
#include "support/main_window.h"

#include "support/draw_fixture.h"

#include <QLineEdit>

#include "draws/draw_file.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MainWindow::MainWindow(const QDate& today, const std::optional<std::vector<DrawRecord>>& draws, Start when) {
    Clock::setToday(today);
    // Set before any window exists, so the settings store the form opens lives in config.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // An empty optional leaves the directory without a draw file.
    if (draws) {
        DrawFile file(drawPath());
        file.create();
        for (const DrawRecord& record : *draws)
            file.write(record);
        file.close();
    }
    if (when == Start::Now)
        start();
}

void MainWindow::start(const QStringList& arguments, const std::function<void(TForm1&)>& beforeShow) {
    // The old window is closed and destroyed before the new one is built over the same directory
    // and store.
    if (form) {
        form->close();
        form.reset();
    }
    form = std::make_unique<TForm1>(desktop, dir.filePath("quintora"), arguments);
    // No test reaches beyond this machine: the public archive's address becomes a loopback port where
    // nothing listens (tests that update from an archive set their own server).
    form->findChild<QLineEdit*>(QStringLiteral("ArchiveUrl"))
        ->setText(QStringLiteral("http://127.0.0.1:9/archive.json"));
    if (beforeShow)
        beforeShow(*form);
    form->show();
}

QString MainWindow::home() const {
    return homeOf(dir.path());
}

QString MainWindow::installClickProgram(const QString& standIn) const {
    const QString programDir = dir.filePath("Klickwerk");
    QDir().mkpath(programDir);
    QFile::copy(standIn, programDir + "/Klickwerk");
    // The settings file goes into a KlickRobot subdirectory of the directory that holds the
    // default settings file.
    SettingsStore installation(
        QFileInfo(SettingsStore::defaultPath()).dir().filePath("KlickRobot/Settings.json"));
    installation.writeString("Path", programDir);
    installation.save();
    return programDir;
}

MainWindow::~MainWindow() {
    // An invalid date returns the clock to the real date for the next test.
    Clock::setToday(QDate());
}
