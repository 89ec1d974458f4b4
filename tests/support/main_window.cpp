#include "support/main_window.h"

#include <QLineEdit>

#include "draws/draw_file.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

MainWindow::MainWindow(const QDate& today, const std::optional<std::vector<DrawRecord>>& draws) {
    Clock::setToday(today);
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (draws) {
        DrawFile file(drawPath());
        file.create();
        for (const DrawRecord& record : *draws)
            file.write(record);
        file.close();
    }
    form = std::make_unique<TForm1>(desktop, dir.filePath("quintora"), QStringList{});
    // No test reaches beyond this machine: the public archive's address becomes a loopback port where
    // nothing listens (tests that update from an archive set their own server).
    form->findChild<QLineEdit*>(QStringLiteral("ArchiveUrl"))->setText(QStringLiteral("http://127.0.0.1:9/archive.json"));
    form->show();
}

QString MainWindow::installClickProgram(const QString& standIn) const {
    const QString programDir = dir.filePath("Klickwerk");
    QDir().mkpath(programDir);
    QFile::copy(standIn, programDir + "/Klickwerk");
    SettingsStore installation(QFileInfo(SettingsStore::defaultPath()).dir().filePath("KlickRobot/Settings.json"));
    installation.writeString("Path", programDir);
    installation.save();
    return programDir;
}

MainWindow::~MainWindow() {
    Clock::setToday(QDate());
}
