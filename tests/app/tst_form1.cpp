/*
 * Tests the main window TForm1 through the MainWindow fixture, from reading and converting draw
 * files at start-up to pages, menus, status hints, resize scaling, the animation, documentation
 * and links, plus Qt's German texts and the parsing of start arguments. Most tests build the
 * fixture with Start::Later, write files into its directory, and only then call start(), so the
 * window's start-up sees those files. The scripted desktop keeps every message and every opened
 * document in lists instead of showing them, and the tests read those lists. init pins Clock's
 * today before each test, and cleanup sets it to an invalid QDate afterwards.
 */
#include "core/command_line.h"
#include "platform/clock.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "ui/form1.h"
#include "ui/qt_translations.h"

#include "ui/date_field.h"
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Two draws in the legacy format, oldest first. Number 3 is in both rows and 12 only in the first,
// which gives the chart values 2 and 1 checked after the conversion.
const std::vector<DrawRow> legacyRows = {
    {"09.10.1955", {3, 12, 13, 16, 23, 41}, 25},
    {"15.04.2015", {1, 2, 3, 4, 5, 6}, 7, 3},
};

// The point (2, 2) sits just inside the top-left corner, so the click lands inside even a small
// label or panel.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setToday(QDate(2015, 4, 25)); }
    void cleanup() { Clock::setToday(QDate()); }

    void startupConvertsTheLegacyFile();
    void startupWithoutDrawFiles();
    void startupKeepsAnExistingDrawFile();
    void startupListsDamagedDrawsAndRefusesAPartialFile();
    void startupReportsAFailedConversion();
    void pagesInOrder();
    void menuItems_data();
    void menuItems();
    void languageSubmenu();
    void statusBarAndHints();
    void resizeScalesAsFarAsBothSidesAllow();
    void pageChangeStopsTheAnimation();
    void documentationAndLinks();
    void standardTextsInGerman();
    void startMode_data();
    void startMode();
};

void TestForm1::startupConvertsTheLegacyFile() {
    // Start::Later keeps the window from starting, so the legacy file exists before start() runs
    // the start-up.
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    writeLegacyDrawFile(f.dir.filePath("Zahlen.dat"), legacyRows);
    f.start();

    TForm1& form = *f.form;
    QVERIFY(form.startupDone());
    QCOMPARE(form.windowTitle(), QString("Brennwalds Quintora  6 aus 49 Deutschland"));
    QCOMPARE(form.shellFields().Home, f.home());
    QVERIFY(form.shellFields().Home.endsWith('/'));
    // The converted file gets its own name next to the legacy one.
    QCOMPARE(form.shellFields().ZahlenFile, QString("Zahlen08.dat"));
    QCOMPARE(form.drawFilePath(), f.home() + "Zahlen08.dat");
    QCOMPARE(form.shellFields().SoundName, QString("yippee.wav"));
    QCOMPARE(form.shellFields().Bezeichnungs_Datei, QString("bezeich.txt"));
    QVERIFY(form.shellFields().sortieren);
    QCOMPARE(form.shellFields().Groesse, form.height());

    // Two draws give 2 * 32 bytes: the converted format uses 32 bytes per record and the legacy
    // one 16, and the legacy file stays in place at its old size.
    QCOMPARE(QFileInfo(f.home() + "Zahlen08.dat").size(), qint64(2 * 32));
    QCOMPARE(QFileInfo(f.home() + "Zahlen.dat").size(), qint64(2 * 16));
    // The start ends on the newest draw, which the date picker then shows.
    QCOMPARE(form.currentDraw().Datum1, QDate(2015, 4, 15));
    // Position counts records from 0, so the second of two draws is 1.
    QCOMPARE(form.currentDraw().Position, 1);
    QCOMPARE(f.child<DateField>("DateTimePicker1")->date(), QDate(2015, 4, 15));
    // The start ends with the frequency chart over the whole period up to the newest draw.
    QCOMPARE(form.shellFields().aktDatum, QDate(1955, 10, 9));
    QCOMPARE(form.shellFields().dfb, QDate(2015, 4, 15));
    QCOMPARE(int(form.lastChart().points.size()), 49);
    // Chart points are indexed by number minus one.
    QCOMPARE(form.lastChart().points[2].value, 2.0);  // number 3 in both draws
    QCOMPARE(form.lastChart().points[11].value, 1.0); // number 12 in one
    QCOMPARE(f.child<DateField>("DateTimePicker2")->minimumDate(), QDate(1955, 10, 9));
    QVERIFY(f.desktop.messages.isEmpty());

    // German number and date conventions are in force process-wide.
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QString("1.234,50"));
    QCOMPARE(QLocale().toString(QDate(2015, 4, 25), QLocale::ShortFormat).left(6), QString("25.04."));
}

void TestForm1::startupWithoutDrawFiles() {
    // A first start in an empty program directory brings the starting history along.
    Clock::setToday(QDate(2026, 12, 12));
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start({"D"});
    QVERIFY(f.form->startupDone());
    QVERIFY(!f.form->startMode().handOver);
    QVERIFY(f.desktop.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(f.home() + "Zahlen.dat"));
    // 5031 draws of 32 bytes each are written, and no file ending in "~" is left beside them.
    QCOMPARE(QFileInfo(f.home() + "Zahlen08.dat").size(), qint64(5031 * 32));
    QVERIFY(!QFileInfo::exists(f.home() + "Zahlen08.dat~"));
    QCOMPARE(f.form->currentDraw().Datum1, QDate(2026, 7, 22));
    // The newest of 5031 draws is at position 5030, counting from 0.
    QCOMPARE(f.form->currentDraw().Position, 5030);
    QCOMPARE(f.child<DateField>("DateTimePicker1")->date(), QDate(2026, 7, 22));
    // Label35 shows the current draw: the weekday, the short date, the six numbers, and the value
    // after "S:".
    QCOMPARE(f.child<QLabel>("Label35")->text(), QString("Mi 22.07.26    3  5  10  14  25  49    S:3"));
    // The start ends on the frequency chart over all 5031 draws.
    QCOMPARE(int(f.form->lastChart().points.size()), 49);
    QVERIFY(f.form->lastChart().title.value_or(QString()).contains("5031"));
}

void TestForm1::startupKeepsAnExistingDrawFile() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    writeDrawFile(f.dir.filePath("Zahlen08.dat"), {{"08.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                   {"11.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2},
                                                   {"15.04.2015", {13, 14, 15, 16, 17, 18}, 0, 3}});
    // The bytes are read before the start, so comparing them afterwards proves the start-up
    // rewrote nothing in an existing file.
    const QByteArray before = [&] {
        QFile file(f.dir.filePath("Zahlen08.dat"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    f.start();
    QCOMPARE(f.form->currentDraw().Datum1, QDate(2015, 4, 15));
    QFile file(f.dir.filePath("Zahlen08.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(f.desktop.messages.isEmpty());
}

void TestForm1::startupListsDamagedDrawsAndRefusesAPartialFile() {
    {
        MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
        writeDrawFile(f.dir.filePath("Zahlen08.dat"), {{"08.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                       {"11.04.2015", {7, 8, 9, 10, 11, 50}, 0, 2},
                                                       {"15.04.2015", {13, 14, 15, 16, 17, 18}, 0, 3}});
        // The second record's number 50 and the third one's date (NaN) are damaged.
        QFile file(f.dir.filePath("Zahlen08.dat"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Records are 32 bytes long, so offset 2 * 32 is the start of the third record. Writing 8
        // bytes of a NaN double there damages that record's date, as the comment above says.
        file.seek(2 * 32);
        const double nan = std::nan("");
        file.write(reinterpret_cast<const char*>(&nan), 8);
        file.close();
        f.start();
        // Both damaged records come in a single message.
        QCOMPARE(f.desktop.messages.size(), 1);
        const QString message = f.desktop.messages.first();
        QVERIFY2(message.contains("\"Zahlen08.dat\" enthält 2 beschädigte Ziehungen."), qPrintable(message));
        QVERIFY(
            message.contains("Datensatz 2 (Sa 11.04.15): Die Gewinnzahlen müssen zwischen 1 und 49 liegen."));
        QVERIFY(message.contains("Datensatz 3 (?? ??.??.?"
                                 "?): Das Datum ist kein Tag zwischen 1955 und 2100."));
        // The draws are still read and shown by the design's rules: the last record is current, shown as
        // damaged.
        QCOMPARE(f.form->currentDraw().Position, 2);
        QVERIFY2(f.child<QLabel>("Label35")->text().startsWith("?? ??.??.?"
                                                               "?    13  14"),
                 qPrintable(f.child<QLabel>("Label35")->text()));
    }
    {
        // A file that is no whole number of records is reported once, with its size, and not read.
        MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
        writeDrawFile(f.dir.filePath("Zahlen08.dat"), {{"08.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
        // 32 + 7 = 39 bytes is one record plus 7 stray bytes. The message gives that size and the
        // nearest whole-record sizes, 32 and 64.
        QVERIFY(QFile::resize(f.dir.filePath("Zahlen08.dat"), 32 + 7));
        f.start();
        QCOMPARE(f.desktop.messages.size(), 1);
        QVERIFY2(f.desktop.messages.first().contains("39 Bytes groß") &&
                     f.desktop.messages.first().contains("erwartet: 32 oder 64 Bytes"),
                 qPrintable(f.desktop.messages.first()));
        // The refused file is left at its 39 bytes.
        QCOMPARE(QFileInfo(f.dir.filePath("Zahlen08.dat")).size(), qint64(39));
    }
}

void TestForm1::startupReportsAFailedConversion() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    writeLegacyDrawFile(f.dir.filePath("Zahlen.dat"), legacyRows);
    // A 20-byte legacy file is not a whole number of 16-byte records. The first message names its
    // path, and the second asks for the draw data to be read in first.
    QFile::resize(f.dir.filePath("Zahlen.dat"), 20);
    f.start();
    QVERIFY(f.form->startupDone());
    QCOMPARE(f.desktop.messages.size(), 2);
    QVERIFY(f.desktop.messages.first().contains(f.home() + "Zahlen.dat"));
    QCOMPARE(f.desktop.messages.last(), QString("Lesen Sie zuerst die Daten der Ziehungen ein"));
}

void TestForm1::pagesInOrder() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    auto* pages = f.child<QTabWidget>("PageControl1");
    // Tab order does not follow the numbers in the object names, so names and captions are checked
    // position by position.
    const QStringList names = {"TabSheet1",  "TabSheet6",  "TabSheet5", "TabSheet4",
                               "TabSheet11", "TabSheet12", "TabSheet3"};
    const QStringList captions = {"Lottotipp", "Berechnung", "Diagramm",         "Datenbank",
                                  "Super6",    "Spiel 77",   "Internet-Optionen"};
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    QCOMPARE(pages->currentIndex(), 0);

    auto* inner = f.child<QTabWidget>("PageControl2");
    QStringList innerCaptions;
    for (int i = 0; i < inner->count(); ++i)
        innerCaptions << inner->tabText(i);
    QCOMPARE(innerCaptions,
             (QStringList{"Statistisch", "Schein Optimierung", "Mathematisch", "Superzahl", "Allgemein"}));
    QCOMPARE(inner->currentIndex(), 0);

    // The hidden buffers exist and stay hidden; the catalogue lives in Memo2.
    for (const char* name : {"Memo1", "Memo2", "RichEdit1", "URLEdit", "CheckBox21"})
        QVERIFY2(f.child<QWidget>(name) && f.child<QWidget>(name)->isHidden(), name);
    QCOMPARE(f.child<QPlainTextEdit>("Memo2")->toPlainText().split('\n').value(16), QString("Stoppen"));
    QCOMPARE(f.child<QLineEdit>("ProxyPortEdit")->text(), QString("80"));
    // The default amounts use the German decimal comma.
    QCOMPARE(f.child<QLineEdit>("Edit81")->text(), QString("0,50"));
    QCOMPARE(f.child<QLineEdit>("Edit82")->text(), QString("1,00"));
}

void TestForm1::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("update") << "Aktualisieren1"
                            << "&Aktualisieren"
                            << "Ctrl+A";
    QTest::newRow("calculate") << "Berechnen1"
                               << "&Berechnen"
                               << "Ctrl+R";
    QTest::newRow("hand over") << "Abgeben1"
                               << "Ab&geben"
                               << "Ctrl+G";
    QTest::newRow("documentation") << "Dokumentationanzeigen1"
                                   << "Dokumentation anzeigen"
                                   << "";
    QTest::newRow("close") << "Schlieen1"
                           << "S&chließen"
                           << "";
}

void TestForm1::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    // The action is found by object name. Its text keeps the "&" mnemonic, and a missing shortcut
    // converts to an empty string.
    auto* action = f.form->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(), shortcut);

    // The top level of the menu, in order.
    QStringList topLevel;
    // Top-level menus appear as actions of the menu bar, in order.
    for (QAction* item : f.form->menuBar()->actions())
        topLevel << item->text();
    QCOMPARE(topLevel, (QStringList{"&Aktualisieren", "&Berechnen", "Ab&geben", "B&earbeiten",
                                    "Sprache/Language/Langue", "&Hilfe", "S&chließen"}));
}

void TestForm1::languageSubmenu() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    auto* menu = f.child<QMenu>("SpracheLanguageLangue1");
    const QList<QAction*> items = menu->actions();
    // Eleven items: nine languages, then a hidden separator and a hidden "Export" item.
    QCOMPARE(items.size(), 11);
    const QStringList captions = {"Deutsch",  "Englisch", "Französisch", "Spanisch",      "Türkisch",
                                  "Russisch", "Polnisch", "Tschechisch", "Niederländisch"};
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(items[i]->isVisible());
    }
    QCOMPARE(items[6]->objectName(), QString("Polnisch1"));
    QCOMPARE(items[7]->objectName(), QString("schechisch1"));
    QVERIFY(items[9]->isSeparator());
    QVERIFY(!items[9]->isVisible());
    QCOMPARE(items[10]->text(), QString("Export"));
    QVERIFY(!items[10]->isVisible());
    QCOMPARE(f.child<QMenu>("Hilfe1")->actions().value(0)->objectName(), QString("Dokumentationanzeigen1"));
}

void TestForm1::statusBarAndHints() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    auto* panel0 = f.child<QLabel>("StatusPanel0");
    auto* panel1 = f.child<QLabel>("StatusPanel1");
    QVERIFY(panel0 && panel1);
    // Panel 0 has a fixed width of 150, and panel 1 gets the rest.
    QCOMPARE(panel0->width(), 150);
    QVERIFY(panel1->width() > 150);

    auto* saturdays = f.child<QCheckBox>("CheckBox16");
    QCOMPARE(saturdays->text(), QString("Samstag Ziehungen"));
    // Hovering a control puts its hint into panel 1. For Label43 that hint is its tooltip.
    QTest::mouseMove(saturdays, QPoint(5, 5));
    QCOMPARE(panel1->text(), QString("Ziehungsdaten der Samstags Ziehungen verwenden"));
    QTest::mouseMove(f.child<QCheckBox>("CheckBox17"), QPoint(5, 5));
    QCOMPARE(f.form->statusPanelText(1), QString("Ziehungsdaten der Mittwochs Ziehungen verwenden"));
    QTest::mouseMove(f.child<QLabel>("Label43"), QPoint(5, 5));
    QCOMPARE(f.form->statusPanelText(1), f.child<QLabel>("Label43")->toolTip());
}

void TestForm1::resizeScalesAsFarAsBothSidesAllow() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    TForm1& form = *f.form;
    auto* box = f.child<QCheckBox>("CheckBox17");
    auto* panel = f.child<QWidget>("Panel4");
    const QRect boxBefore = box->geometry();
    const QRect panelBefore = panel->geometry();
    const qreal fontBefore = box->font().pointSizeF();

    // Wider only: the same size, centred across the width.
    form.resize(form.width() + 120, form.height());
    QCOMPARE(box->geometry(), boxBefore);
    QCOMPARE(box->font().pointSizeF(), fontBefore);
    QCOMPARE(panel->geometry(), panelBefore.translated(60, 0));

    // Taller only: nothing changes either; both: the smaller growth counts.
    form.resize(TForm1::DesignWidth, TForm1::DesignHeight * 2);
    QCOMPARE(panel->geometry(), panelBefore);
    const double factor = 4.0 / 3.0;
    // The width grows by 4/3 and the height by 1.5, so 4/3 applies. Geometry may differ by one
    // pixel through integer rounding, and the font scales by the same factor.
    form.resize(int(TForm1::DesignWidth * factor), int(TForm1::DesignHeight * 1.5));
    QCOMPARE(form.shellFields().Groesse, form.height());
    const auto near = [](int actual, double expected) { return std::abs(actual - expected) <= 1.0; };
    QVERIFY(near(box->x(), boxBefore.x() * factor));
    QVERIFY(near(box->y(), boxBefore.y() * factor));
    QVERIFY(near(box->width(), boxBefore.width() * factor));
    QVERIFY(near(panel->height(), panelBefore.height() * factor));
    QVERIFY(qAbs(box->font().pointSizeF() - fontBefore * factor) < 0.01);

    // Back to the design size: back to the designed geometry, without drift.
    form.resize(TForm1::DesignWidth, TForm1::DesignHeight);
    QCOMPARE(box->geometry(), boxBefore);
    QCOMPARE(panel->geometry(), panelBefore);
}

void TestForm1::pageChangeStopsTheAnimation() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    auto* start = f.child<QPushButton>("BitBtn20");
    auto* stop = f.child<QPushButton>("BitBtn21");
    QVERIFY(!start->isHidden());
    QVERIFY(stop->isHidden());
    // This sets up a running animation by hand: the timer is started, the start button is hidden
    // and the stop button is shown.
    f.form->animationTimer().start();
    start->hide();
    stop->show();

    // Any page change, here to index 3, stops the timer and swaps the buttons back. The interval
    // stays at 150.
    f.child<QTabWidget>("PageControl1")->setCurrentIndex(3);
    QVERIFY(!f.form->animationTimer().isActive());
    QVERIFY(!start->isHidden());
    QVERIFY(stop->isHidden());
    QCOMPARE(f.form->animationTimer().interval(), 150);
}

void TestForm1::documentationAndLinks() {
    MainWindow f(QDate(), std::nullopt, MainWindow::Start::Later);
    f.start();
    // The manual that is not there is named, nothing is handed to the desktop.
    f.form->findChild<QAction*>("Dokumentationanzeigen1")->trigger();
    QVERIFY(f.desktop.openedDocuments.isEmpty());
    QCOMPARE(f.desktop.messages.takeLast(),
             QString("Die Datei \"%1\" gibt es nicht.").arg(f.home() + "Quintora.pdf"));
    // An empty file is enough, because only its existence is checked before it is handed to the
    // desktop.
    QFile manual(f.home() + "Quintora.pdf");
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    f.form->findChild<QAction*>("Dokumentationanzeigen1")->trigger();
    QCOMPARE(f.desktop.openedDocuments.takeLast(), f.home() + "Quintora.pdf");
    // A desktop without a program for it: the message names the file to open by hand.
    f.desktop.opensDocuments = false;
    f.form->findChild<QAction*>("Dokumentationanzeigen1")->trigger();
    QCOMPARE(f.desktop.messages.takeLast(),
             QString("Kein Programm des Desktops hat \"%1\" geöffnet. Öffnen Sie es bitte von Hand.")
                 .arg(f.home() + "Quintora.pdf"));
    QCOMPARE(f.form->statusPanelText(1), "Nicht geöffnet: " + f.home() + "Quintora.pdf");
    f.desktop.opensDocuments = true;

    // One click on a banner, on its text or beside it, opens the page once.
    f.desktop.openedDocuments.clear();
    // Label43, Panel9 and Label44 belong to one banner. Each click opens the product page exactly
    // once, so three clicks give three entries.
    click(f.child<QLabel>("Label43"));
    QCOMPARE(f.desktop.openedDocuments, QStringList{Links::ProductPage});
    click(f.child<QWidget>("Panel9"));
    click(f.child<QLabel>("Label44"));
    QCOMPARE(f.desktop.openedDocuments, QStringList(3, Links::ProductPage));
    f.desktop.openedDocuments.clear();

    auto* link = f.child<QLabel>("Label52");
    click(link);
    // Label52 opens the address it shows as its text.
    QCOMPARE(f.desktop.openedDocuments.takeLast(), link->text());
    QVERIFY(f.child<QLabel>("Label54")->text().contains("lottobay"));
    click(f.child<QLabel>("Label54"));
    QCOMPARE(f.desktop.openedDocuments.takeLast(), Links::PartnerPage);

    f.form->findChild<QAction*>("Schlieen1")->trigger();
    QVERIFY(!f.form->isVisible());
}

void TestForm1::standardTextsInGerman() {
    // Installs Qt's own translations for German, so Qt's standard buttons and dialogs read in
    // German.
    QVERIFY(installQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("Datei&name:"));
}

void TestForm1::startMode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("handOver");
    QTest::addColumn<QString>("tipFile");
    QTest::addColumn<bool>("openFile");
    // "D" alone or with a file neither hands over nor names a tip file. Lower-case "d" or any
    // other first argument hands over the second argument, and a single argument is a file to
    // open.
    QTest::newRow("no argument") << QStringList{} << false << "" << false;
    QTest::newRow("D") << QStringList{"D"} << false << "" << false;
    QTest::newRow("D with a file") << QStringList{"D", "/tmp/tipps.txt"} << false << "" << false;
    QTest::newRow("lower-case d") << QStringList{"d", "/tmp/tipps.txt"} << true << "/tmp/tipps.txt" << false;
    QTest::newRow("other first argument")
        << QStringList{"X", "/tmp/tipps.txt"} << true << "/tmp/tipps.txt" << false;
    // The file manager passes the file alone: it is opened, not handed over.
    QTest::newRow("only a file") << QStringList{"/tmp/tipps.qtf"} << false << "/tmp/tipps.qtf" << true;
}

void TestForm1::startMode() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, handOver);
    QFETCH(QString, tipFile);
    QFETCH(bool, openFile);
    // startModeFromArguments is a free function, so no window is needed here.
    const StartMode mode = startModeFromArguments(arguments);
    QCOMPARE(mode.handOver, handOver);
    QCOMPARE(mode.tipFile, tipFile);
    QCOMPARE(mode.openFile, openFile);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
