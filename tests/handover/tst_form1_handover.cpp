#include "app/form1.h"
#include "handover/portal_link.h"
#include "handover/tform5.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_http_server.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const QString base = "https://partner.example/c?id=7&diurl=https%3A%2F%2Fportal.example%2Fcart%3F";

struct Window : MainWindow {
    ScriptedHttpServer server;
    Window()
        : MainWindow(QDate(2015, 4, 23),
                     recordsFromRows({{"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1, "1234567", "234567"},
                                      {"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2, "7654321", "654321"}})) {
        server.replies[""] = ScriptedHttpServer::Reply::ok(base.toUtf8());
        child<QLineEdit>("ProductServer")->setText(server.baseUrl());
        form->setRowCells(1, {"3", "11", "17", "28", "40", "49"});
    }
    // The dialog is answered by clicking the button named `button` (or closing it with `way`).
    void answerWith(const QString& button) {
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
    void commandLineHandOver();
};

void TestForm1HandOver::portalHandOver() {
    Window w;
    QString shownDays, price;
    bool klickwerkShown = false;
    w.form->setDialogRunner([&](QDialog& dialog) -> int {
        auto& submission = static_cast<TForm5&>(dialog);
        shownDays = QString("%1%2")
                        .arg(submission.findChild<QCheckBox*>("CheckBox1")->isChecked() ? "S" : "")
                        .arg(submission.findChild<QCheckBox*>("CheckBox2")->isChecked() ? "M" : "");
        price = submission.findChild<QLabel*>("Label4")->text();
        klickwerkShown = submission.findChild<QPushButton*>("BitBtn3")->isVisibleTo(&submission);
        submission.findChild<QPushButton*>("BitBtn4")->click();
        return dialog.result();
    });
    QTest::mouseClick(w.named<QPushButton>("Tipp abgeben"), Qt::LeftButton);
    QCOMPARE(shownDays, QString("S"));  // a Thursday: Saturday
    QVERIFY(klickwerkShown);            // the hand-over layout
    QCOMPARE(price, QString("1,50 €")); // one tip, one day, fee 0,50
    QCOMPARE(w.server.requestTargets(), QStringList{"/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=12"});
    const QString link = w.desktop.openedDocuments.last();
    QVERIFY(link.startsWith(base + "tag_teilnahme%3DS%26spiel77_teilnahme%3D0"));
    QVERIFY(link.contains("%26kasten1%3D3%2C11%2C17%2C28%2C40%2C49%26kasten2%3D%2C"));
    // The proposed ticket number is kept: on the link, in the window, in the settings store.
    const QString losNr = w.form->ticket.LosNr;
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
    w.child<QCheckBox>("CheckBox21")->setChecked(true);
    w.answerWith("BitBtn4");
    w.form->OnlineTippClick();
    const QString page = w.form->fields.Home + "tipp.htm";
    QCOMPARE(w.desktop.openedDocuments.last(), page);
    QCOMPARE(TextFile::read(page).size(), 12);

    w.server.replies[""] = ScriptedHttpServer::Reply::withStatus(
        500, "Internal Server Error", "<html>Mitteilung: Wartung bis 12 Uhr</html>");
    w.form->OnlineTippClick();
    QCOMPARE(w.desktop.openedDocuments.last(), w.form->fields.Home + "Meldung.htm");
    QVERIFY(TextFile::read(w.form->fields.Home + "Meldung.htm").join("").contains("Wartung"));

    // An error answer without a message: the built-in base link.
    w.server.replies[""] = ScriptedHttpServer::Reply::withStatus(500, "Internal Server Error", "kaputt");
    w.child<QCheckBox>("CheckBox21")->setChecked(false);
    w.form->OnlineTippClick();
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
    w.form->OnlineTippClick();
    QVERIFY(w.server.requestTargets().isEmpty());
    QVERIFY(w.desktop.openedDocuments.isEmpty());

    // The hidden way 0 and the window's close button: the hand-over tip file, no request.
    w.form->setDialogRunner([](QDialog& dialog) {
        static_cast<TForm5&>(dialog).setHandOverWay(0);
        dialog.close();
        return int(QDialog::Rejected);
    });
    w.form->OnlineTippClick();
    QVERIFY(w.server.requestTargets().isEmpty());
    const QStringList lines = TextFile::read(w.form->fields.Home + "Tipps/19551009.qtf");
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("3,11,17,28,40,49,"));
}

void TestForm1HandOver::typingTheTicketNumber() {
    Window w;
    w.form->ticket.LosNr = "1111111";
    w.desktop.inputAnswers = {std::nullopt};
    w.form->LosnummerClick();
    QCOMPARE(w.form->ticket.LosNr, QString("1111111"));
    QCOMPARE(w.desktop.log.last(), QString("input: Scheinnummer? | Schein Nr :  | 1111111"));
    w.desktop.inputAnswers = {QString("7654321")};
    w.form->LosnummerClick();
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), QString("Schein Nr : 7654321"));
}

void TestForm1HandOver::commandLineHandOver() {
    QTemporaryDir home, config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    writeDrawFile(home.filePath("Zahlen08.dat"), {{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}});
    TextFile::write(home.filePath("tips.txt"), {"3,11,17,28,40,49", ",,,,,"});
    ScriptedDesktop desktop;
    TForm1 form(desktop, home.filePath("quintora"), {"x", home.filePath("tips.txt")});
    bool printLayout = false;
    form.setDialogRunner([&](QDialog& dialog) {
        printLayout = dialog.findChild<QWidget*>("RadioGroup1")->isVisibleTo(&dialog);
        static_cast<TForm5&>(dialog).setHandOverWay(0);
        return int(QDialog::Rejected); // closed by the window's button: a hand-over
    });
    form.show();
    QTRY_VERIFY(!form.isVisible()); // the program closes after the hand-over
    QVERIFY(printLayout);
    QCOMPARE(form.rowCells(1)[0], QString("3"));
    QVERIFY(QFile::exists(home.filePath("Tipps/19551009.qtf")));
    QVERIFY(QFile::exists(config.filePath("Brennwald/Ruzoz.json"))); // the settings were saved
}

QTEST_MAIN(TestForm1HandOver)
#include "tst_form1_handover.moc"
