// The manual's pictures: every page of the main window and the dialogs a user meets, on the bundled
// history with twelve calculated tips, saved as PNG files into the directory given.
// Run offscreen: QT_QPA_PLATFORM=offscreen manual_shots DIRECTORY
#include "draws/bundled_history.h"
#include "support/main_window.h"
#include "ui/tform3.h"
#include "ui/tform5.h"
#include "ui/tqcsform.h"

#include "calc/seeded_random.h"
#include "support/draw_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

namespace {

// The manual shows the window half as large again as its design, as on a common screen.
constexpr int ShotWidth = TForm1::DesignWidth * 3 / 2;
constexpr int ShotHeight = TForm1::DesignHeight * 3 / 2;

// Writes a grab of the widget as NAME.png. processEvents runs first so that pending layout and
// paint events show the current page in the picture. A failed write is reported on stderr and
// returned as false, not thrown.
bool save(QWidget& widget, const QDir& directory, const QString& name) {
    QCoreApplication::processEvents();
    const QString path = directory.filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path))
        return true;
    QTextStream(stderr) << "manual_shots: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Exit code 2 means a wrong call; exit code 1 means the directory could not be made or at
    // least one picture failed.
    if (argc != 2) {
        QTextStream(stderr) << "usage: manual_shots DIRECTORY\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(directory.path()))
        return 1;

    // A fixed today and the bundled history keep every picture the same from run to run.
    MainWindow w(QDate(2026, 7, 25), bundledHistory());
    w.form->resize(ShotWidth, ShotHeight);
    // The queued answer serves the input prompt that setting the lucky number opens. The click on
    // calculate then fills the tip sheet before any page is grabbed.
    w.desktop.inputAnswers = {QStringLiteral("4711")};
    QTest::mouseClick(w.named<QToolButton>(QStringLiteral("Glückszahl setzen")), Qt::LeftButton);
    QTest::mouseClick(w.named<QPushButton>(QStringLiteral("Tipps berechnen")), Qt::LeftButton);

    auto* outer = w.child<QTabWidget>(QStringLiteral("PageControl1"));
    auto* inner = w.child<QTabWidget>(QStringLiteral("PageControl2"));
    const std::pair<const char*, const char*> pages[] = {
        {"TabSheet1", "lottotipp"}, {"TabSheet5", "diagramm"}, {"TabSheet4", "datenbank"},
        {"TabSheet11", "super6"},   {"TabSheet12", "spiel77"}, {"TabSheet3", "internet-optionen"},
    };
    const std::pair<const char*, const char*> calculationPages[] = {
        {"TabSheet2", "berechnung-statistisch"},  {"TabSheet7", "berechnung-schein-optimierung"},
        {"TabSheet8", "berechnung-mathematisch"}, {"TabSheet9", "berechnung-superzahl"},
        {"TabSheet10", "berechnung-allgemein"},
    };
    // Writing save first and saved second still takes every picture after a failure, while a
    // single failure keeps the result false.
    bool saved = true;
    for (const auto& [page, name] : pages) {
        outer->setCurrentWidget(w.child(QString::fromLatin1(page)));
        saved = save(*w.form, directory, QString::fromLatin1(name)) && saved;
    }
    // The calculation pages sit in a second tab widget on TabSheet6, so that outer tab is chosen
    // once before the inner tabs are stepped through.
    outer->setCurrentWidget(w.child(QStringLiteral("TabSheet6")));
    for (const auto& [page, name] : calculationPages) {
        inner->setCurrentWidget(w.child(QString::fromLatin1(page)));
        saved = save(*w.form, directory, QString::fromLatin1(name)) && saved;
    }

    // A fixed seed keeps the submission dialog's contents the same from run to run.
    SeededRandom random(1);
    TForm5 submission(random, w.desktop);
    submission.setHandOverLayout(false);
    submission.show();
    saved = save(submission, directory, QStringLiteral("abgabe")) && saved;
    TForm3 entry;
    // The entry dialog is filled with the last draw of the bundled history.
    entry.setDraw(bundledHistory().back());
    entry.show();
    saved = save(entry, directory, QStringLiteral("ziehung-eintragen")) && saved;
    TQCSForm chooser;
    chooser.show();
    saved = save(chooser, directory, QStringLiteral("klickscript")) && saved;
    return saved ? 0 : 1;
}
