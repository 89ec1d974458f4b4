/*
 * Drives the main form TForm1 through each way of handing the tip sheet over and checks what
 * reaches the outside. The Window fixture builds a MainWindow dated 23.04.2015 with two draw
 * records, a ScriptedHttpServer as product server and row 1 filled. Dialogs are answered by a
 * runner set with setDialogRunner that clicks a named button; where the runner calls exec instead,
 * a zero timer types into the modal loop. Effects are read from the ScriptedDesktop, the server's
 * request targets, files under the home directory and the settings store's JSON file. Command-line
 * runs construct with Start::Later so that start can install the runner first.
 */
#include "handover/portal_link.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_http_server.h"
#include "ui/form1.h"
#include "ui/tform5.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The base link the scripted server returns. Its diurl value is already percent-encoded, so the
// parameters the program appends show up encoded too: "%26" for "&", "%3D" for "=", "%2C" for ",".
const QString base = "https://partner.example/c?id=7&diurl=https%3A%2F%2Fportal.example%2Fcart%3F";

struct Window : MainWindow {
    ScriptedHttpServer server;
    Window()
        : MainWindow(QDate(2015, 4, 23),
                     recordsFromRows({{"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1, "1234567", "234567"},
                                      {"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2, "7654321", "654321"}})) {
        // The reply under the empty key answers the requests these tests make with the base link.
        server.replies[""] = ScriptedHttpServer::Reply::ok(base.toUtf8());
        // Point the product-server field at the local server, so a hand-over asks it.
        child<QLineEdit>("ProductServer")->setText(server.baseUrl());
        form->setRowCells(1, {"3", "11", "17", "28", "40", "49"});
    }
    // The dialog is answered by clicking the button named `button` (or closing it with `way`).
    void answerWith(const QString& button) {
        // The runner clicks the named button and returns the result that click set, so no modal
        // loop is entered.
        form->setDialogRunner([button](QDialog& dialog) {
            dialog.findChild<QPushButton*>(button)->click();
            return dialog.result();
        });
    }
};

} // namespace

class TestForm1HandOver : public QObject {
    Q_OBJECT

private slots:
    void portalHandOver();
    void forwardingPageAndMessagePage();
    void tipFileWayAndAbort();
    void typingTheTicketNumber();
    void commandLineHandOver_data();
    void commandLineHandOver();
    void theHandOverFromTheCommandLineKeepsTheStoredSheet_data();
    void theHandOverFromTheCommandLineKeepsTheStoredSheet();
    void openingATipFile_data();
    void openingATipFile();
    void commandLineStartWithAFileThatCannotBeRead_data();
    void commandLineStartWithAFileThatCannotBeRead();
    void clickScriptHandOver();
    void missingClickScriptProgram();
    void dismissingTheDialogHandsNothingOver_data();
    void dismissingTheDialogHandsNothingOver();
    void aTypedTicketNumberIsKept();
    void theProposalStaysNeverDrawnWithItsSeventhDigit();
    void enterOnADialogOpenedAgainHandsNothingOver();
    void theTipFileCarriesThisTicketsSuperzahlDigit();
    void printSettingsAreKept();
    void theGluecksspiraleCountsOnceWithBothDays();
};

void TestForm1HandOver::portalHandOver() {
    Window w;
    QString shownDays, price;
    bool klickwerkShown = false;
    // The runner reads what the dialog shows before it clicks "BitBtn4", the hand-over to the
    // portal.
    w.form->setDialogRunner([&](QDialog& dialog) -> int {
        auto& submission = static_cast<TForm5&>(dialog);
        shownDays = QString("%1%2")
                        .arg(submission.findChild<QCheckBox*>("CheckBox1")->isChecked() ? "S" : "")
                        .arg(submission.findChild<QCheckBox*>("CheckBox2")->isChecked() ? "M" : "");
        price = submission.findChild<QLabel*>("Label4")->text();
        // isVisibleTo checks against the dialog itself, which is never shown on screen here.
        klickwerkShown = submission.findChild<QPushButton*>("BitBtn3")->isVisibleTo(&submission);
        submission.findChild<QPushButton*>("BitBtn4")->click();
        return dialog.result();
    });
    QTest::mouseClick(w.named<QPushButton>("Tipp abgeben"), Qt::LeftButton);
    QCOMPARE(shownDays, QString("S"));                        // a Thursday: Saturday
    QVERIFY(klickwerkShown);                                  // the hand-over layout
    QCOMPARE(price, QString("1,50 € (1 Tipp zu je 1,00 €)")); // one tip, one day, fee 0,50
    // Exactly one request goes to the product server, for the base link.
    QCOMPARE(w.server.requestTargets(), QStringList{"/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=12"});
    const QString link = w.desktop.openedDocuments.last();
    // The parameters follow the diurl prefix: Saturday participation and Spiel 77 off, then box 1
    // with row 1's six numbers and box 2 empty.
    QVERIFY(link.startsWith(base + "tag_teilnahme%3DS%26spiel77_teilnahme%3D0"));
    QVERIFY(link.contains("%26kasten1%3D3%2C11%2C17%2C28%2C40%2C49%26kasten2%3D%2C"));
    // The proposed ticket number is kept: on the link, in the window, in the settings store.
    const QString losNr = w.form->losNr();
    QCOMPARE(losNr.size(), 7);
    QVERIFY(link.contains("%26spielscheinnummer%3D" + losNr + "%26"));
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), "Schein Nr : " + losNr);
    QCOMPARE(SettingsStore().readString("Losnummer"), losNr);
    QCOMPARE(w.form->statusPanelText(1),
             PortalLink::PortalAddress + " nicht geöffnet? => Linkseite aktivieren!");
    // The dialog is back in its print layout.
    QCOMPARE(w.form->form5().height(), 566);
}

void TestForm1HandOver::forwardingPageAndMessagePage() {
    Window w;
    // CheckBox21 selects the forwarding page: tipp.htm is written into the home directory and
    // opened in place of the link.
    w.child<QCheckBox>("CheckBox21")->setChecked(true);
    w.answerWith("BitBtn4");
    w.form->OnlineTippClick();
    const QString page = w.form->shellFields().Home + "tipp.htm";
    QCOMPARE(w.desktop.openedDocuments.last(), page);
    // The written page has twelve lines.
    QCOMPARE(TextFile::read(page).size(), 12);

    // A server error whose body carries a message: Meldung.htm is written with that message and
    // opened.
    w.server.replies[""] = ScriptedHttpServer::Reply::withStatus(
        500, "Internal Server Error", "<html>Mitteilung: Wartung bis 12 Uhr</html>");
    w.form->OnlineTippClick();
    QCOMPARE(w.desktop.openedDocuments.last(), w.form->shellFields().Home + "Meldung.htm");
    QVERIFY(TextFile::read(w.form->shellFields().Home + "Meldung.htm").join("").contains("Wartung"));

    // An error answer without a message: the built-in base link.
    w.server.replies[""] = ScriptedHttpServer::Reply::withStatus(500, "Internal Server Error", "kaputt");
    w.child<QCheckBox>("CheckBox21")->setChecked(false);
    w.form->OnlineTippClick();
    // With the forwarding page off, an error answer without a message falls back to the built-in
    // base link.
    QVERIFY(w.desktop.openedDocuments.last().startsWith(PortalLink::BuiltInBaseLink));

    // A base link that is no web address is refused with a message; nothing is opened.
    w.server.replies[""] = ScriptedHttpServer::Reply::ok("javascript:alert(1)");
    const int opened = int(w.desktop.openedDocuments.size());
    w.form->OnlineTippClick();
    QCOMPARE(int(w.desktop.openedDocuments.size()), opened);
    QCOMPARE(w.desktop.messages.last(),
             QString("Der Server hat keine gültige Internetadresse für die Abgabe geliefert."));
}

void TestForm1HandOver::tipFileWayAndAbort() {
    Window w;
    // "Abbrechen": no hand-over, no request.
    w.answerWith("BitBtn1");
    // OnlineTippClick shows the dialog, and "BitBtn1" ends it before the server is asked.
    w.form->OnlineTippClick();
    QVERIFY(w.server.requestTargets().isEmpty());
    QVERIFY(w.desktop.openedDocuments.isEmpty());

    // The hidden way 0: the hand-over tip file, no request.
    w.form->form5().setHandOverWay(0);
    w.form->SpeedButton17Click();
    QVERIFY(w.server.requestTargets().isEmpty());
    const QStringList lines = TextFile::read(w.form->shellFields().Home + "Tipps/19551009.qtf");
    // One line for the one filled row: its six numbers followed by further comma-separated fields.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("3,11,17,28,40,49,"));
}

void TestForm1HandOver::typingTheTicketNumber() {
    Window w;
    w.form->tipSheet().setTicketNumber("1111111");
    // A nullopt answer is a cancelled input, so the number set on the sheet stays.
    w.desktop.inputAnswers = {std::nullopt};
    w.form->LosnummerClick();
    QCOMPARE(w.form->losNr(), QString("1111111"));
    // The log shows the prompt, the label's caption prefix and the current number as the default.
    QCOMPARE(w.desktop.log.last(), QString("input: Scheinnummer? | Schein Nr :  | 1111111"));
    w.desktop.inputAnswers = {QString("7654321")};
    w.form->LosnummerClick();
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), QString("Schein Nr : 7654321"));
}

void TestForm1HandOver::commandLineHandOver_data() {
    QTest::addColumn<QString>("first");
    // Both "x" and "X" start the command-line hand-over.
    QTest::newRow("x FILE") << "x";
    QTest::newRow("X FILE") << "X";
}

void TestForm1HandOver::commandLineHandOver() {
    QFETCH(QString, first);
    // Start::Later builds the window without starting it, so w.start can install the dialog runner
    // first. No program date is given here.
    MainWindow w(QDate(), recordsFromRows({{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}}),
                 MainWindow::Start::Later);
    const QTemporaryDir& config = w.config;
    ScriptedDesktop& desktop = w.desktop;
    ScriptedHttpServer server;
    server.replies[""] = ScriptedHttpServer::Reply::ok(base.toUtf8());
    const QString tips = w.dir.filePath("tips.txt");
    // Two rows: the first filled, the second all empty.
    TextFile::write(tips, {"3,11,17,28,40,49", ",,,,,"});
    bool printLayout = false;
    w.start({first, tips}, [&](TForm1& form) {
        form.setDialogRunner([&](QDialog& dialog) {
            // RadioGroup1 visible means the dialog opened in its print layout.
            printLayout = dialog.findChild<QWidget*>("RadioGroup1")->isVisibleTo(&dialog);
            // The product-server field is set from inside the runner, once the started form exists
            // and before the click that asks the server.
            form.findChild<QLineEdit*>("ProductServer")->setText(server.baseUrl());
            dialog.findChild<QPushButton*>("BitBtn4")->click();
            return dialog.result();
        });
    });
    TForm1& form = *w.form;
    // QTRY_VERIFY retries while processing events, so a close that comes after start returns is
    // still seen.
    QTRY_VERIFY(!form.isVisible()); // the program closes after the hand-over
    QVERIFY(printLayout);
    // Row 1 now holds the file's first row.
    QCOMPARE(form.rowCells(1)[0], QString("3"));
    QCOMPARE(server.requestTargets().size(), 1);
    QVERIFY(desktop.openedDocuments.last().contains("%26kasten1%3D3%2C11%2C17%2C28%2C40%2C49%26"));
    QVERIFY(QFile::exists(config.filePath("Brennwald/Ruzoz.json"))); // the settings were saved
}

namespace {

// The user's sheet in the settings store as a close writes it (every cell): rows 1 and 3 and a ticket
// number.
void storeSheet() {
    SettingsStore store;
    for (int row = 1; row <= TipSheet::Rows; ++row)
        for (int position = 1; position <= TipSheet::Positions; ++position)
            store.writeString(TipSheet::cellName(row, position), "");
    const QStringList numbers = {"4", "9", "16", "25", "36", "49"};
    for (int position = 1; position <= 6; ++position)
        store.writeString(TipSheet::cellName(1, position), numbers[position - 1]);
    // "Edit13" is row 3's first cell, which the undo further down shows again as "9".
    store.writeString("Edit13", "9");
    store.writeString("Losnummer", "1234567");
    // save writes Brennwald/Ruzoz.json in the configuration directory, the file storedSheet reads.
    store.save();
}

// Every stored tip cell and the ticket number, as the settings file holds them.
QStringList storedSheet(const QTemporaryDir& config) {
    QFile file(config.filePath("Brennwald/Ruzoz.json"));
    // A missing or unreadable file gives an empty list, which then fails any comparison with a
    // stored sheet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object()["values"].toObject();
    QStringList sheet;
    for (int row = 1; row <= TipSheet::Rows; ++row)
        for (int position = 1; position <= TipSheet::Positions; ++position)
            sheet << QString::fromUtf8(QJsonDocument(values[TipSheet::cellName(row, position)].toObject())
                                           .toJson(QJsonDocument::Compact));
    sheet << QString::fromUtf8(QJsonDocument(values["Losnummer"].toObject()).toJson(QJsonDocument::Compact));
    return sheet;
}

QString writeTipFile(const QTemporaryDir& dir) {
    const QString tips = dir.filePath("tips.qtf");
    // Fourteen rows, of which rows 1 and 2 are filled, then the ticket number as the last line.
    TextFile::write(tips, {"3,11,17,28,40,49", "1,2,3,4,5,6", ",,,,,", ",,,,,", ",,,,,", ",,,,,", ",,,,,",
                           ",,,,,", ",,,,,", ",,,,,", ",,,,,", ",,,,,", ",,,,,", ",,,,,", "7654321"});
    return tips;
}

} // namespace

void TestForm1HandOver::theHandOverFromTheCommandLineKeepsTheStoredSheet_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("handed over") << "BitBtn4";
    QTest::newRow("Abbrechen") << "BitBtn1";
}

// "quintora x FILE" hands the file's rows over; the user's sheet in the settings stays as it was.
void TestForm1HandOver::theHandOverFromTheCommandLineKeepsTheStoredSheet() {
    QFETCH(QString, button);
    MainWindow w(QDate(2015, 4, 23), recordsFromRows({{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}}),
                 MainWindow::Start::Later);
    ScriptedHttpServer server;
    server.replies[""] = ScriptedHttpServer::Reply::ok(base.toUtf8());
    storeSheet();
    const QStringList stored = storedSheet(w.config);
    // The first element is row 1, position 1 of the stored sheet.
    QCOMPARE(stored[0], QString(R"({"string":"4"})"));
    const QString tips = writeTipFile(w.dir);
    bool handedOverTheFile = false;
    w.start({"x", tips}, [&](TForm1& form) {
        form.setDialogRunner([&](QDialog& dialog) {
            // Checked when the dialog appears: row 1 comes from the file, and row 3, "9" in the
            // store, is empty. So the file replaced the whole sheet in the window.
            handedOverTheFile = form.rowCells(1)[0] == "3" && form.rowCells(3)[0].isEmpty();
            form.findChild<QLineEdit*>("ProductServer")->setText(server.baseUrl());
            dialog.findChild<QPushButton*>(button)->click();
            return dialog.result();
        });
    });
    QTRY_VERIFY(!w.form->isVisible());
    QVERIFY(handedOverTheFile);
    // Only "BitBtn4" asks the server; "Abbrechen" ends without a request, and the program closes
    // either way.
    QCOMPARE(server.requestTargets().size(), button == "BitBtn4" ? 1 : 0);
    // The settings file still holds the stored sheet's values.
    QCOMPARE(storedSheet(w.config), stored);
}

void TestForm1HandOver::openingATipFile_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("storedSheetStays");
    QTest::newRow("closed") << "close" << true;
    QTest::newRow("undone, then closed") << "undo" << true;
    QTest::newRow("worked on, then closed") << "type" << false;
}

// "quintora FILE" (the file manager, the desktop entry): the window opens with the file's tips loaded
// as one step; no dialog. The stored sheet is replaced only when the user goes on to work on the tips.
void TestForm1HandOver::openingATipFile() {
    QFETCH(QString, then);
    QFETCH(bool, storedSheetStays);
    MainWindow w(QDate(2015, 4, 23), recordsFromRows({{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}}),
                 MainWindow::Start::Later);
    storeSheet();
    const QStringList stored = storedSheet(w.config);
    const QString tips = writeTipFile(w.dir);
    bool dialogShown = false;
    // A single file argument without "x" only opens the file. The runner records whether any
    // dialog appears and rejects it.
    w.start({tips}, [&](TForm1& form) {
        form.setDialogRunner([&](QDialog&) {
            dialogShown = true;
            return int(QDialog::Rejected);
        });
    });
    TForm1& form = *w.form;
    form.activateWindow();
    // Wait until the form is active, so the key events below reach it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.isVisible());
    QVERIFY(!dialogShown);
    QCOMPARE(form.rowCells(1), (std::array<QString, 6>{"3", "11", "17", "28", "40", "49"}));
    QCOMPARE(form.rowCells(3)[0], QString());
    QCOMPARE(form.losNr(), QString("7654321"));
    // Loading the file is one undoable step, named in the undo action.
    QCOMPARE(w.child<QAction>("Rueckgaengig1")->text(), QString("&Rückgängig: Tippdatei laden"));

    if (then == "undo") {
        // Ctrl+Z restores the stored sheet: rows 1 and 3 and the ticket number.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.rowCells(1), (std::array<QString, 6>{"4", "9", "16", "25", "36", "49"}));
        QCOMPARE(form.rowCells(3)[0], QString("9"));
        QCOMPARE(form.losNr(), QString("1234567"));
    } else if (then == "type") {
        // Typing into row 14, position 1 counts as working on the tips, so the close saves the
        // loaded sheet.
        QLineEdit* cell = form.tipCell(14, 1);
        cell->setFocus();
        QTest::keyClicks(cell, "5");
    }
    form.close();
    if (storedSheetStays) {
        QCOMPARE(storedSheet(w.config), stored);
    } else {
        const QStringList saved = storedSheet(w.config);
        QCOMPARE(saved[0], QString(R"({"string":"3"})"));
        // saved runs row by row, so index 13 * 6 is row 14, position 1, when each row has six
        // positions as this index assumes.
        QCOMPARE(saved[13 * 6], QString(R"({"string":"5"})"));
        QCOMPARE(saved.last(), QString(R"({"string":"7654321"})"));
    }
}

void TestForm1HandOver::commandLineStartWithAFileThatCannotBeRead_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
}

void TestForm1HandOver::commandLineStartWithAFileThatCannotBeRead() {
    QFETCH(QByteArray, content);
    MainWindow w(QDate(), recordsFromRows({{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}}),
                 MainWindow::Start::Later);
    const QTemporaryDir& config = w.config;
    {
        // The store lives in its own block, so it is saved and gone before the settings file is
        // read back.
        SettingsStore store;
        const QStringList numbers = {"3", "11", "17", "28", "40", "49"};
        for (int n = 1; n <= 6; ++n)
            store.writeString(QString("Edit%1").arg(n), numbers[n - 1]);
        store.writeString("Losnummer", "1234567");
        store.save();
    }
    QFile settings(config.filePath("Brennwald/Ruzoz.json"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // These bytes are compared with the file after the run, so any write would show.
    const QByteArray stored = settings.readAll();
    settings.close();
    const QString tips = w.dir.filePath("tips.qtf");
    // An empty row means no file is written at all.
    if (!content.isEmpty()) {
        QFile file(tips);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    bool dialogShown = false;
    w.start({"x", tips}, [&](TForm1& form) {
        form.setDialogRunner([&](QDialog&) {
            dialogShown = true;
            return int(QDialog::Rejected);
        });
    });
    TForm1& form = *w.form;
    const ScriptedDesktop& desktop = w.desktop;
    // The program closes on its own after the failed read.
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(!dialogShown);
    // Exactly one message, and it names the file.
    QCOMPARE(desktop.messages.size(), 1);
    QVERIFY2(desktop.messages[0].contains("tips.qtf"), qPrintable(desktop.messages[0]));
    QCOMPARE(form.rowCells(1)[0], QString("3")); // the sheet was never emptied
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), stored);
}

namespace {

// The dialog answered with "Klickwerk", the chooser with OK (after `chooser` looked at it).
void answerForClickScript(Window& w, std::function<void(QDialog&)> chooser = {}) {
    // The first dialog, TForm5 with "BitBtn3", is answered with Klickwerk. Every other dialog, the
    // template chooser, is passed to chooser and confirmed with "BitBtn2".
    w.form->setDialogRunner([chooser](QDialog& dialog) -> int {
        if (auto* button = dialog.findChild<QPushButton*>("BitBtn3");
            button && dialog.objectName() == "TForm5") {
            button->click();
            return dialog.result();
        }
        if (chooser)
            chooser(dialog);
        dialog.findChild<QPushButton*>("BitBtn2")->click();
        return dialog.result();
    });
}

} // namespace

void TestForm1HandOver::clickScriptHandOver() {
    Window w;
    // The program is installed where the stored "Path" says; a template in "Script" uses placeholders.
    const QString programDir = w.installClickProgram(QStringLiteral(QUINTORA_STANDIN));
    QVERIFY(QFile::exists(programDir + "/Klickwerk"));
    QDir().mkpath(w.dir.filePath("Script"));
    const QString templatePath = w.dir.filePath("Script/Lotto_de_lotto.qcs");
    TextFile::write(templatePath, {"[tippdatei]", "[Z1_1] [z6_1] [SA] [LOS7]"});
    {
        QFile file(templatePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The local template is dated 1 July 2026, noon UTC, before the server's date.
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC),
                                 QFileDevice::FileModificationTime));
    }
    // The product server has a newer template.
    ScriptedHttpServer::Reply newer =
        ScriptedHttpServer::Reply::ok("[TIPPDATEI]\r\nNEU [Z1_1] [SA] [LOS7]\r\n");
    // Last-Modified two weeks after the local file, with status 200: the template is replaced.
    newer.lastModified = "Wed, 15 Jul 2026 10:00:00 GMT";
    w.server.replies[""] = newer;

    QStringList listed;
    answerForClickScript(w, [&](QDialog& dialog) {
        // "LabeledEdit1" lists the templates found under Script; here only the one written above.
        auto* templates = dialog.findChild<QComboBox*>("LabeledEdit1");
        for (int i = 0; i < templates->count(); ++i)
            listed << templates->itemText(i);
        // Text with quotes and a semicolon goes into "LabeledEdit4" and later arrives as one
        // argument.
        dialog.findChild<QLineEdit*>("LabeledEdit4")->setText("ich \"du\"; echo");
    });
    w.form->OnlineTippClick();
    QCOMPARE(listed, QStringList{templatePath});
    QVERIFY(w.server.requestTargets().contains("/scripts/Lotto_de_lotto.qcs.txt"));
    QCOMPARE(TextFile::read(templatePath).value(1), QString("NEU [Z1_1] [SA] [LOS7]")); // updated

    // The filled script, the tip file it names, and the program started with its arguments.
    QCOMPARE(w.desktop.startedPrograms.size(), 1);
    // The script is named after the window's date, 23.04.2015.
    const QString script = w.form->shellFields().Home + "Tipps/20150423.qcs";
    const QStringList lines = TextFile::read(script);
    // The first template line, [TIPPDATEI], became the tip file's path, and that file was written.
    QCOMPARE(lines[0], w.form->shellFields().Home + "Tipps/19551009.qtf");
    QVERIFY(QFile::exists(lines[0]));
    // The updated template's second line: [Z1_1] is 3 and [SA] is JA for a Thursday.
    QVERIFY(lines[1].startsWith("NEU 3 JA "));
    QCOMPARE(w.desktop.startedPrograms[0], programDir + "/Klickwerk");
    // START, the script, "0", the typed text unchanged, "0" and an empty last value.
    QCOMPARE(w.desktop.startedArguments[0], (QStringList{"START", script, "0", "ich \"du\"; echo", "0", ""}));
    // The chooser's values are kept for the next time.
    const SettingsStore key(QFileInfo(SettingsStore::defaultPath()).dir().filePath("KlickRobot.json"));
    QCOMPARE(key.readString("LottoText1"), QString("ich \"du\"; echo"));
    QCOMPARE(key.readString("LottoScript"), templatePath);

    // An error page with a newer date never replaces the template.
    ScriptedHttpServer::Reply missing = ScriptedHttpServer::Reply::withStatus(404, "Not Found", "weg");
    // A 404 answer dated 2030 leaves the template as it was updated above.
    missing.lastModified = "Wed, 15 Jul 2030 10:00:00 GMT";
    w.server.replies[""] = missing;
    w.form->OnlineTippClick();
    QCOMPARE(TextFile::read(templatePath).value(1), QString("NEU [Z1_1] [SA] [LOS7]"));
}

void TestForm1HandOver::missingClickScriptProgram() {
    Window w;
    answerForClickScript(w);
    // No program is installed; the question is answered No first.
    w.desktop.yesNoAnswers = {false};
    w.form->OnlineTippClick();
    QCOMPARE(w.desktop.log.filter("question:").last(),
             QString("question: Klickwerk jetzt installieren? | Brennwalds Klickwerk installieren?"));
    QVERIFY(w.desktop.startedPrograms.isEmpty());
    // Declining stops before anything is written, so not even the Tipps directory exists.
    QVERIFY(!QFileInfo::exists(w.form->shellFields().Home + "Tipps"));
    w.desktop.yesNoAnswers = {true};
    w.form->OnlineTippClick();
    // Answering Yes opens the download link.
    QCOMPARE(w.desktop.openedDocuments.last(), Links::KlickwerkDownload);
}

void TestForm1HandOver::printSettingsAreKept() {
    Window w;
    TForm5& dialog = w.form->form5();
    // "anpassen" (enabled with the last state lottery) opens the positions; OK keeps the changes.
    QString title, picture;
    // The positions dialog is the next dialog opened. The runner edits it and returns Accepted
    // without a button click, which keeps the changes.
    w.form->setDialogRunner([&](QDialog& positions) -> int {
        title = positions.windowTitle();
        picture = positions.findChild<QLineEdit*>("Edit14")->text();
        positions.findChild<QLineEdit*>("Edit3")->setText("7");
        positions.findChild<QRadioButton*>("RadioGroup1Item1")->setChecked(true);
        return int(QDialog::Accepted);
    });
    // Item 15 is the last state lottery and enables "anpassen".
    dialog.findChild<QRadioButton*>("RadioGroup1Item15")->click();
    QVERIFY(dialog.findChild<QPushButton*>("anpassen")->isEnabled());
    dialog.findChild<QPushButton*>("anpassen")->click();
    QCOMPARE(title, QString("Positionierung des Scheindruckes"));
    QCOMPARE(picture, QString("schein.jpg"));
    // The state lottery sets its offsets; except for 1 and 14 it resets the positioning's own choice.
    dialog.findChild<QRadioButton*>("RadioGroup1Item14")->click();
    QCOMPARE(dialog.findChild<QSpinBox*>("UpDown1")->value(), 51);
    // Item 10 sets both offsets, UpDown1 and UpDown2, and clears the positioning's radio choice,
    // which the store shows as 0 below.
    dialog.findChild<QRadioButton*>("RadioGroup1Item10")->click();
    QCOMPARE(dialog.findChild<QSpinBox*>("UpDown1")->value(), 76);
    QCOMPARE(dialog.findChild<QSpinBox*>("UpDown2")->value(), 21);
    // "Schriftart" goes through the desktop's font dialog (cancelled: nothing changes).
    dialog.findChild<QToolButton*>("SpeedButton1")->click();
    QVERIFY(w.desktop.log.last().startsWith("font"));
    // Closing writes the settings read back below: Edit3F8 from the positions dialog, RadioF8, and
    // the font name, still Arial after the cancelled font dialog.
    w.form->close();
    const SettingsStore store;
    QCOMPARE(store.readString("Edit3F8"), QString("7"));
    QCOMPARE(store.readInteger("RadioF8"), 0); // reset by "Bayern"
    QCOMPARE(store.readString("DruckFontName"), QString("Arial"));
}

void TestForm1HandOver::dismissingTheDialogHandsNothingOver_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the window's close button") << "close";
    QTest::newRow("Enter on the opening focus") << "enter";
}

void TestForm1HandOver::dismissingTheDialogHandsNothingOver() {
    QFETCH(QString, gesture);
    Window w;
    // The click-script program is installed: a hand-over by way 2 would start it.
    const QString programDir = w.installClickProgram(QStringLiteral(QUINTORA_STANDIN));
    QVERIFY(QFile::exists(programDir + "/Klickwerk"));
    w.form->form5().setHandOverWay(2);

    // The dialog runs as it does for the user (modal, its own event loop); the gesture is typed into it.
    w.form->setDialogRunner([](QDialog& dialog) { return dialog.exec(); });
    bool stillOpenAfterEnter = false;
    QTimer::singleShot(0, w.form.get(), [&] {
        QDialog* dialog = &w.form->form5();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (gesture == "escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (gesture == "close") {
            dialog->close();
        } else {
            // With no focus widget, the keys go to the dialog itself.
            QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            // Both Return and Enter are tried, and neither may accept the dialog; Escape then
            // closes it.
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Enter);
            stillOpenAfterEnter = dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    QTest::mouseClick(w.named<QPushButton>("Tipp abgeben"), Qt::LeftButton);

    // After any gesture the dialog is closed.
    QVERIFY(!w.form->form5().isVisible());
    if (gesture == "enter")
        QVERIFY(stillOpenAfterEnter);
    QVERIFY(w.server.requestTargets().isEmpty()); // the product server was never asked
    QVERIFY(w.desktop.startedPrograms.isEmpty()); // the click-script program was not started
    QVERIFY(w.desktop.openedDocuments.isEmpty());
    QVERIFY(!QDir(w.dir.filePath("Tipps")).exists());
    // The window started without a ticket number, and dismissing must not keep a proposed one.
    QCOMPARE(w.form->losNr(), QString()); // no ticket was kept
}

void TestForm1HandOver::aTypedTicketNumberIsKept() {
    Window w;
    w.desktop.inputAnswers = {QString("7654321")};
    // A click on the ticket label asks for the number, answered from inputAnswers.
    QTest::mouseClick(w.child<QLabel>("Losnummer"), Qt::LeftButton);
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), QString("Schein Nr : 7654321"));

    // The dialog starts from the typed number; "Abbrechen" keeps it in the window and in the store.
    QString shown;
    w.form->setDialogRunner([&](QDialog& dialog) {
        // digits() is the number the dialog shows on opening.
        shown = TicketNumber::text(static_cast<TForm5&>(dialog).digits());
        dialog.findChild<QPushButton*>("BitBtn1")->click();
        return dialog.result();
    });
    QTest::mouseClick(w.named<QPushButton>("Tipp abgeben"), Qt::LeftButton);
    QCOMPARE(shown, QString("7654321"));
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), QString("Schein Nr : 7654321"));
    w.form->close();
    QCOMPARE(SettingsStore().readString("Losnummer"), QString("7654321"));

    // A proposal replaces it only when the user hands over with it.
    Window again;
    again.desktop.inputAnswers = {QString("7654321")};
    again.form->LosnummerClick();
    QString proposed;
    again.form->setDialogRunner([&](QDialog& dialog) {
        auto& submission = static_cast<TForm5&>(dialog);
        // SpeedButton2 proposes a new number. BitBtn4 hands over with it, after which the window
        // and the store hold the proposal.
        submission.findChild<QToolButton*>("SpeedButton2")->click(); // "new number"
        proposed = TicketNumber::text(submission.digits());
        submission.findChild<QPushButton*>("BitBtn4")->click();
        return dialog.result();
    });
    again.form->OnlineTippClick();
    QVERIFY(proposed != "7654321");
    QCOMPARE(again.form->losNr(), proposed);
    QCOMPARE(SettingsStore().readString("Losnummer"), proposed);
}

void TestForm1HandOver::theProposalStaysNeverDrawnWithItsSeventhDigit() {
    Window w;
    TForm5& dialog = w.form->form5();
    // Digits 4 to 7 "4567" were drawn in Spiel 77 on 15.04.2015: at level 4 the number is proposed anew,
    // keeping the seventh digit chosen last.
    dialog.L = 4;
    // 0004567 ends in the same four digits as 1234567, the number of the 15.04.2015 record, so
    // with L at 4 it counts as drawn.
    dialog.ss = 7;
    dialog.setDigits({0, 0, 0, 4, 5, 6, 7});
    dialog.keepProposalNeverDrawn();
    const TicketNumber::Digits digits = dialog.digits();
    QCOMPARE(digits[6], 7);
    // Checked against every draw record with the same L.
    for (const DrawRecord& record : dialog.draws())
        QVERIFY(!TicketNumber::matches(digits, record, dialog.L));
    // A number never drawn stays as it is.
    dialog.setDigits({9, 9, 9, 9, 9, 9, 7});
    dialog.keepProposalNeverDrawn();
    QCOMPARE(TicketNumber::text(dialog.digits()), QString("9999997"));
}

void TestForm1HandOver::enterOnADialogOpenedAgainHandsNothingOver() {
    Window w;
    // Here exec runs for real; each zero timer below fires inside the dialog's loop.
    w.form->setDialogRunner([](QDialog& dialog) { return dialog.exec(); });
    // A hand-over by a click on "Lottohelden": the button takes the focus.
    QTimer::singleShot(0, w.form.get(), [&] {
        QDialog* dialog = &w.form->form5();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The mouse click gives "BitBtn4" the focus; the second opening must not start with it.
        QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
    });
    w.form->OnlineTippClick();
    QCOMPARE(w.server.requestTargets().size(), 1);
    // Opened again, Enter on the opening focus hands nothing over.
    bool stillOpen = false;
    QTimer::singleShot(0, w.form.get(), [&] {
        QDialog* dialog = &w.form->form5();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The opening focus is on no push button.
        QVERIFY(!qobject_cast<QPushButton*>(dialog->focusWidget()));
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    w.form->OnlineTippClick();
    QVERIFY(stillOpen);
    // Still one request: the second opening handed nothing over.
    QCOMPARE(w.server.requestTargets().size(), 1);
}

void TestForm1HandOver::theTipFileCarriesThisTicketsSuperzahlDigit() {
    Window w;
    w.installClickProgram(QStringLiteral(QUINTORA_STANDIN));
    QDir().mkpath(w.dir.filePath("Script"));
    TextFile::write(w.dir.filePath("Script/Lotto_de_lotto.qcs"), {"[TIPPDATEI] [LOS7]"});
    w.desktop.inputAnswers = {QString("1111110")}; // the stored ticket number ends in 0
    w.form->LosnummerClick();
    w.form->setDialogRunner([](QDialog& dialog) -> int {
        if (auto* submission = qobject_cast<TForm5*>(&dialog)) {
            submission->setDigits({2, 2, 2, 2, 2, 2, 8}); // this ticket's seventh digit: 8
            submission->findChild<QPushButton*>("BitBtn3")->click();
            return dialog.result();
        }
        dialog.findChild<QPushButton*>("BitBtn2")->click();
        return dialog.result();
    });
    w.form->OnlineTippClick();
    const QStringList tips = TextFile::read(w.form->shellFields().Home + "Tipps/19551009.qtf");
    // The tip file's seventh field is this ticket's last digit, 8, not the stored 0.
    QCOMPARE(tips, QStringList{"3,11,17,28,40,49,8"});
    const QStringList script = TextFile::read(w.form->shellFields().Home + "Tipps/20150423.qcs");
    // [LOS7] at the end of the template line also gives 8.
    QVERIFY2(script.value(0).endsWith(" 8"), qPrintable(script.value(0)));
    // Handing over keeps the dialog's number, 2222228.
    QCOMPARE(w.form->losNr(), QString("2222228"));
}

// The dialog's price with the Glücksspirale on both days: counted once, said in the price line, which
// fits its label. With QUINTORA_SCREENSHOTS=DIR the dialog is saved as a picture.
void TestForm1HandOver::theGluecksspiraleCountsOnceWithBothDays() {
    Window w;
    QString price, hint;
    bool fits = false;
    int shot = 0;
    w.form->setDialogRunner([&](QDialog& dialog) {
        auto& submission = static_cast<TForm5&>(dialog);
        submission.setHandOverWay(2); // the way that shows the Glücksspirale
        // CheckBox3 and CheckBox4 are cleared, and CheckBox1, CheckBox2 and CheckBox6 are set by
        // click, so their handlers update the price.
        submission.findChild<QCheckBox*>("CheckBox3")->setChecked(false);
        submission.findChild<QCheckBox*>("CheckBox4")->setChecked(false);
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox6"}) {
            auto* check = submission.findChild<QCheckBox*>(box);
            if (!check->isChecked())
                check->click();
        }
        auto* label = submission.findChild<QLabel*>("Label4");
        price = label->text();
        hint = label->toolTip();
        // The price fits when its pixel width in the label's font is no larger than the label.
        fits = label->fontMetrics().horizontalAdvance(price) <= label->width();
        if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty()) {
            submission.show();
            submission.grab().save(shots + "/submission-gluecksspirale-" + QString::number(shot++) + ".png");
            submission.hide();
        }
        // Rejected hands nothing over; only the price shown is looked at.
        return int(QDialog::Rejected);
    });
    w.form->OnlineTippClick();
    // One tip at 1,00 € on both days with the fee of 1,00 €, and the Glücksspirale once: 8,00 €.
    QCOMPARE(price, QString("8,00 € (1 Tipp zu je 1,00 €, Glücksspirale 1×)"));
    QVERIFY(hint.contains("nur samstags"));
    QVERIFY(fits);
    // Twelve tips, in every language (the shipped files): the line still fits.
    QDir(w.home()).mkpath("land");
    // QUINTORA_SOURCE_DIR names the source tree; its data/land files are copied into the home
    // directory's land folder.
    const QDir shipped(QUINTORA_SOURCE_DIR "/data/land");
    for (const QString& name : shipped.entryList(QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(name), w.home() + "land/" + name) ||
                QFile::exists(w.home() + "land/" + name));
    // Rows 2 to 12 get the same numbers, making twelve tips.
    for (int row = 2; row <= 12; ++row)
        w.form->setRowCells(row, {"3", "11", "17", "28", "40", "49"});
    for (int language = 0; language <= 8; ++language) {
        // Language 0 is the one whose German text is checked above; every other language must word
        // "Tipps" and "samstags" in its own terms.
        w.form->chooseLanguage(language);
        // fits is reset, so each language's run must set it again.
        fits = false;
        w.form->OnlineTippClick();
        QVERIFY2(price.startsWith("30,00 € (12 ") && price.contains("Glücksspirale"), qPrintable(price));
        QVERIFY2(language == 0 || !price.contains("Tipps"),
                 qPrintable(price)); // the tip word in the language
        QVERIFY2(language == 0 || !hint.contains("samstags"), qPrintable(hint)); // the hint in the language
        QVERIFY2(fits, qPrintable(price));
    }
}

QTEST_MAIN(TestForm1HandOver)
#include "tst_form1_handover.moc"
