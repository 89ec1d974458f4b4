/*
 * Exercises the main window's draw maintenance through its buttons, menu actions and dialogs. This
 * covers updates from the scripted server and from a JSON archive, importing a CSV archive file,
 * entering, correcting and deleting draws, and stopping or refusing work while an update runs.
 * Each test builds a window with a fixed today and three seeded draws, one Wednesday and two on
 * the following Saturday, then reads the draw file back to see what reached disk. The scripted
 * desktop supplies file names and yes/no answers and records messages and questions, and
 * setDialogRunner replaces running a dialog with a callback that returns its result.
 */
#include "core/control_settings.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "platform/clock.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "support/scripted_http_server.h"
#include "ui/form1.h"
#include "ui/tform3.h"

#include "ui/date_field.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Points the update at the scripted server and selects the server as draw source, so a click on
// BitBtn1 asks it date by date. Today is the Saturday a week after the stored Saturday.
struct Window : MainWindow {
    ScriptedHttpServer server;

    Window()
        : MainWindow(QDate(2015, 4, 25), recordsFromRows({{"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                          {"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2},
                                                          {"18.04.2015", {13, 14, 15, 16, 17, 18}, 0, 3}})) {
        child<QLineEdit>("UpdateServer")->setText(server.baseUrl());
        child<QComboBox>("Ziehungsquelle")->setCurrentIndex(ControlSettings::DrawSourceServer);
    }
    QString path() const { return drawPath(); }
};

} // namespace

class TestForm1Update : public QObject {
    Q_OBJECT

private slots:
    void updateStoresAndEndsOnTheNewestDraw();
    void aFailedUpdateSaysWhy();
    void updateFromThePublicArchive();
    void importAnArchiveFile();
    void stopButtonAndNoSecondRun();
    void manualEntry();
    void entryDialogStaysOpenOnAProblem();
    void deletion();
    void entryAndDeletionWithoutDraws();
    void noRewriteWhileAnUpdateAppends();
};

void TestForm1Update::updateStoresAndEndsOnTheNewestDraw() {
    Window w;
    QCOMPARE(w.child<QLineEdit>("UpdateServer")->objectName(), QString("UpdateServer"));
    w.server.replies["20150425"] =
        ScriptedHttpServer::Reply::ok("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    // The click returns after the run has ended, so everything below sees its final state.
    QTest::mouseClick(w.child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(w.server.requestedDates, (QStringList{"20150422", "20150425"}));
    // Three seeded draws plus the new Saturday; the Wednesday answered empty.
    QCOMPARE(int(readAllDraws(w.path()).size()), 4);
    QCOMPARE(w.form->statusPanelText(0), QString()); // the progress went with the run
    QCOMPARE(w.form->currentDraw().Datum1, QDate(2015, 4, 25));
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), QDate(2015, 4, 25));
    QCOMPARE(w.child<QLabel>("Label35")->text(), w.child<QLabel>("Label29")->text());
    QVERIFY(w.child<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(w.child<QToolButton>("SpeedButton10")->isEnabled());
    // SpeedButton8 is shown only while an update runs.
    QVERIFY(w.child<QToolButton>("SpeedButton8")->isHidden());
    // 22.04.2015 got no draw while 25.04.2015 did: it is named and asked again next time.
    QCOMPARE(w.form->statusPanelText(1),
             QString("1 neue Ziehung gespeichert. Keine Gewähr für die Richtigkeit der Zahlen! Ohne Ziehung "
                     "geblieben: 22.04.2015; die nächste Aktualisierung fragt erneut."));

    // Up to date: the menu item asks only for the date left open, and says so.
    w.server.requestedDates.clear();
    // Triggering the menu action runs the same update as the button.
    w.form->findChild<QAction*>("Aktualisieren1")->trigger();
    QCOMPARE(w.server.requestedDates, QStringList{"20150422"});
    QCOMPARE(
        w.form->statusPanelText(1),
        QString("Keine neuen Ziehungen: die Datenbank ist auf dem neuesten Stand. Ohne Ziehung geblieben: "
                "22.04.2015; die nächste Aktualisierung fragt erneut."));
    QVERIFY(w.desktop.messages.isEmpty());
}

namespace {
// The archive's tidy JSON: 18.04.2015 as stored, 22.04.2015 and 25.04.2015 new.
QByteArray tidyArchive() {
    QByteArray json = "[";
    // Appends one object per number and one for the Superzahl, all sharing the draw's id and date.
    // Each object ends with a comma, so the last comma is chopped before the array is closed.
    const auto draw = [&](int id, const char* date, QList<int> numbers, int superzahl) {
        for (const int number : numbers)
            json += QStringLiteral(R"({"id":%1,"date":"%2","variable":"Lottozahl","value":%3},)")
                        .arg(id)
                        .arg(QLatin1String(date))
                        .arg(number)
                        .toUtf8();
        json += QStringLiteral(R"({"id":%1,"date":"%2","variable":"Superzahl","value":%3},)")
                    .arg(id)
                    .arg(QLatin1String(date))
                    .arg(superzahl)
                    .toUtf8();
    };
    // The first archive draw repeats the stored Saturday's first draw, so the update counts it as
    // present, not new.
    draw(1, "18.04.2015", {7, 8, 9, 10, 11, 12}, 2);
    draw(2, "22.04.2015", {3, 14, 19, 27, 33, 45}, 8);
    draw(3, "25.04.2015", {1, 13, 21, 30, 42, 49}, 5);
    json.chop(1);
    return json + "]";
}
} // namespace

void TestForm1Update::updateFromThePublicArchive() {
    Window w;
    w.child<QComboBox>("Ziehungsquelle")->setCurrentIndex(ControlSettings::DrawSourceArchive);
    w.child<QLineEdit>("ArchiveUrl")->setText(w.server.baseUrl() + "/LottoNumberArchive/tidy.json");
    w.server.replies[""] = ScriptedHttpServer::Reply::ok(tidyArchive());
    // Before: the draws of 22.04. and 25.04. are missing on the Sunday after, and the status bar says so.
    Clock::setToday(QDate(2015, 4, 26));
    QTest::mouseClick(w.child<QToolButton>("SpeedButton5"), Qt::LeftButton);
    auto* missing = w.child<QLabel>("FehlendeZiehungen");
    QVERIFY(missing->isVisible());
    QCOMPARE(missing->toolTip(),
             QString("Ziehungen seit dem 18.04.2015 fehlen (2 Ziehungstage) – Aktualisieren mit Strg+A"));
    QCOMPARE(missing->accessibleName(), missing->toolTip());
    QVERIFY(missing->text().contains("2 Ziehungstage fehlen"));
    // Emitting the link's signal starts the update just as a click on the link would. A single
    // request fetches the whole archive.
    emit missing->linkActivated("update"); // the notice offers the update
    QCOMPARE(w.server.requestedTargets, QStringList{"/LottoNumberArchive/tidy.json"});
    QVERIFY(missing->isHidden());
    // Three archive draws: two new, one already stored.
    QCOMPARE(w.form->statusPanelText(1), QString("2 neue Ziehungen bis Sa 25.04.15, 1 vorhanden."));
    const std::vector<DrawRecord> draws = readAllDraws(w.path());
    QCOMPARE(int(draws.size()), 5);
    QCOMPARE(draws[3].date(), QDate(2015, 4, 22));
    QCOMPARE(draws[4].numbers(), (std::array<int, 6>{1, 13, 21, 30, 42, 49}));
    QCOMPARE(draws[4].superzahl(), 5);
    QCOMPARE(w.form->currentDraw().Datum1, QDate(2015, 4, 25));
    QVERIFY(w.child<QLabel>("Label29")->text().startsWith("Sa 25.04.15"));
    QVERIFY(w.child<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(w.child<QToolButton>("SpeedButton8")->isHidden());
    QVERIFY(w.desktop.messages.isEmpty());

    // An answer that is no archive stores nothing and says why and where to look.
    w.server.replies[""] = ScriptedHttpServer::Reply::ok("<html>Wartungsarbeiten</html>");
    QTest::mouseClick(w.child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(int(readAllDraws(w.path()).size()), 5);
    QVERIFY2(w.form->statusPanelText(1).startsWith(
                 "Aktualisierung abgebrochen: Die Antwort von 127.0.0.1 ist kein "
                 "lesbares Archiv: Die Daten sind weder"),
             qPrintable(w.form->statusPanelText(1)));
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY(w.desktop.messages[0].endsWith(
        "Prüfen Sie die Archiv-Adresse (" + w.server.baseUrl() +
        "/LottoNumberArchive/tidy.json) und den Proxy unter \"Internet-Optionen\"."));
}

void TestForm1Update::importAnArchiveFile() {
    Window w;
    QTemporaryDir dir;
    const QString csv = dir.filePath("ziehungen.csv");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("date;n1;n2;n3;n4;n5;n6;sz\n2015-04-22;3;14;19;27;33;45;8\n2015-04-18;1;2;3;4;5;6;2\n");
    file.close();

    // Cancelling the file dialog does nothing.
    w.desktop.fileNameAnswers = {QString()};
    QTest::mouseClick(w.child<QPushButton>("ArchivImportieren"), Qt::LeftButton);
    QCOMPARE(int(readAllDraws(w.path()).size()), 3);
    QVERIFY(w.desktop.messages.isEmpty());

    w.desktop.fileNameAnswers = {csv};
    // The menu action reaches the same import as the button.
    w.form->findChild<QAction*>("Archivimportieren1")->trigger();
    const std::vector<DrawRecord> draws = readAllDraws(w.path());
    QCOMPARE(int(draws.size()), 4);
    QCOMPARE(draws[3].date(), QDate(2015, 4, 22));
    QCOMPARE(w.form->currentDraw().Datum1, QDate(2015, 4, 22));
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY2(w.desktop.messages[0].startsWith(
                 "1 neue Ziehung bis Mi 22.04.15, 0 vorhanden, 1 abgelehnt.\n"
                 "Zeile 3: die Gewinnzahlen weichen von der gespeicherten Ziehung ab"),
             qPrintable(w.desktop.messages[0]));
}

void TestForm1Update::aFailedUpdateSaysWhy() {
    Window w;
    QTcpServer closed; // a port where nothing listens any more
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // Connecting to this closed port is refused at once. The summary names the address, and the
    // message points at the update server setting.
    w.child<QLineEdit>("UpdateServer")->setText(QString("http://127.0.0.1:%1").arg(port));
    QTest::mouseClick(w.child<QPushButton>("BitBtn1"), Qt::LeftButton);
    const QString summary =
        QString("Aktualisierung abgebrochen: Verbindung abgelehnt: unter 127.0.0.1:%1 antwortet "
                "kein Server. 0 neue Ziehungen gespeichert.")
            .arg(port);
    QCOMPARE(w.form->statusPanelText(1), summary);
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY(w.desktop.messages[0].startsWith(
        summary + "\n\nPrüfen Sie die Adresse des Update-Servers (http://127.0.0.1:"));
    QVERIFY(w.child<QPushButton>("BitBtn1")->isEnabled());

    // A server error is named with its status.
    w.desktop.messages.clear();
    w.child<QLineEdit>("UpdateServer")->setText(w.server.baseUrl());
    // The 503 ends the run at the first date, and the status line names the date together with
    // code and reason.
    w.server.replies["20150422"] = ScriptedHttpServer::Reply::withStatus(503, "Service Unavailable");
    QTest::mouseClick(w.child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(w.form->statusPanelText(1),
             QString("Aktualisierung abgebrochen: Der Server antwortet auf die Anfrage für den "
                     "22.04.2015 mit 503 Service Unavailable. 0 neue Ziehungen gespeichert."));
}

void TestForm1Update::stopButtonAndNoSecondRun() {
    Window w;
    // The Wednesday reply is held for 3 s, so the timer at 100 ms fires while the run waits. The
    // click below returns only after the run ends, which is why the flag can be checked
    // afterwards.
    w.server.replies["20150422"] = ScriptedHttpServer::Reply::delayed("", 3000);
    bool disabledWhileRunning = false;
    QTimer::singleShot(100, w.form.get(), [&] {
        disabledWhileRunning = !w.child<QPushButton>("BitBtn1")->isEnabled() &&
                               !w.child<QToolButton>("SpeedButton10")->isEnabled() &&
                               !w.child<QToolButton>("SpeedButton8")->isHidden();
        // Starting again by button and by QuintoraClick must not begin a second run; only one
        // Wednesday request is seen.
        QTest::mouseClick(w.child<QToolButton>("SpeedButton10"), Qt::LeftButton); // ignored while running
        w.form->QuintoraClick();
        // SpeedButton8 stops the run before the Saturday is asked.
        QTest::mouseClick(w.child<QToolButton>("SpeedButton8"), Qt::LeftButton);
    });
    QTest::mouseClick(w.child<QToolButton>("SpeedButton10"), Qt::LeftButton);
    QVERIFY(disabledWhileRunning);
    QCOMPARE(w.server.requestedDates, QStringList{"20150422"});
    QVERIFY(w.child<QToolButton>("SpeedButton8")->isHidden());
    QVERIFY(!w.form->updateRunning());
}

void TestForm1Update::manualEntry() {
    Window w;
    TForm1& form = *w.form;
    // Snapshot of the file's bytes, so any change by a cancelled or refused entry shows up as a
    // byte difference.
    const QByteArray before = [&] {
        QFile f(w.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const auto fileNow = [&] {
        QFile f(w.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };

    // The dialog starts from the draw shown (the newest) and cancelling changes nothing.
    QDate prefilled;
    QString title;
    int zusatzzahl = -1;
    // Each dialog is handed to this callback instead of being run, and its return value counts as
    // the dialog's result.
    form.setDialogRunner([&](QDialog& dialog) {
        prefilled = dialog.findChild<DateField*>("DateTimePicker1")->date();
        title = dialog.windowTitle();
        zusatzzahl = dialog.findChild<QSpinBox*>("UpDown7")->value();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(w.child<QPushButton>("BitBtn8"), Qt::LeftButton);
    QCOMPARE(prefilled, QDate(2015, 4, 18));
    QCOMPARE(title, QString("Zahlen der Ziehung eingeben"));
    QCOMPARE(zusatzzahl, 0); // no Zusatzzahl after 04.05.2013: it stays 0
    QCOMPARE(fileNow(), before);

    // Escape, typed into the focused field, and the window's close button dismiss the real dialog:
    // nothing is stored and nothing is said.
    for (const bool escape : {true, false}) {
        int result = -1;
        form.setDialogRunner([&](QDialog& dialog) {
            // Queued with zero delay so it runs inside exec's own event loop, after the dialog is
            // open.
            QTimer::singleShot(0, &dialog, [&dialog, escape] {
                if (escape)
                    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
                else
                    dialog.close();
            });
            return result = dialog.exec();
        });
        const int messages = int(w.desktop.messages.size());
        form.BitBtn8Click();
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(int(w.desktop.messages.size()), messages);
        QCOMPARE(fileNow(), before);
    }

    // A refused entry (a digit that is not one digit, a number twice): a message, and the dialog
    // comes back with everything typed; cancelling it then leaves the file as it was.
    QStringList seen;
    // Called anew each time the dialog comes back. seen records the Super 6 field SS_3 and the
    // spin box UpDown2 on each showing.
    form.setDialogRunner([&](QDialog& dialog) {
        auto* digit = dialog.findChild<QLineEdit*>("SS_3");
        seen << digit->text() + "/" + dialog.findChild<QSpinBox*>("UpDown2")->text();
        // First showing: "12" is two characters in a one-digit field, refused with a message that
        // quotes it.
        if (seen.size() == 1) {
            digit->setText("12");
            dialog.findChild<QSpinBox*>("UpDown2")->setValue(44);
            return int(QDialog::Accepted);
        }
        // Second showing: 9 repeats a number already in the draw, refused as not distinct.
        if (seen.size() == 2) {
            digit->setText("");                                  // unknown again, as the draw had it
            dialog.findChild<QSpinBox*>("UpDown2")->setValue(9); // 9 stands in the draw already
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    form.BitBtn8Click();
    // The stored draw's Super 6 digits are unknown: the dialog shows them empty, never as 0.
    QCOMPARE(seen, (QStringList{"/8", "12/44", "/9"}));
    QCOMPARE(w.desktop.messages.size(), 2);
    QVERIFY(w.desktop.messages[0].contains("\"12\""));
    QCOMPARE(w.desktop.messages[1], QString("Die sechs Gewinnzahlen müssen verschieden sein."));
    QCOMPARE(fileNow(), before);

    // Replacing a stored draw is asked first, naming both draws; No goes back to the dialog with
    // everything typed, and "Abbrechen" there stores nothing.
    const QByteArray storedBytes = [&] {
        QFile file(w.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    int shown = 0;
    int superzahlShownAgain = -1;
    // Accepts with Superzahl 9 the first time. After No to the replace question, the dialog
    // returns (second showing) still holding 9 and is cancelled.
    form.setDialogRunner([&](QDialog& dialog) {
        if (++shown == 2) {
            superzahlShownAgain = dialog.findChild<QSpinBox*>("UpDown8")->value();
            return int(QDialog::Rejected);
        }
        dialog.findChild<QSpinBox*>("UpDown8")->setValue(9);
        return int(QDialog::Accepted);
    });
    w.desktop.yesNoAnswers = {false};
    form.BitBtn8Click();
    QCOMPARE(shown, 2);
    QCOMPARE(superzahlShownAgain, 9);
    // The log records questions as "question: title | text". The text shows the stored draw and,
    // after the arrow, the draw that would replace it.
    QVERIFY2(w.desktop.log.last().startsWith(
                 "question: Ziehung ersetzen? | Für diesen Tag ist schon eine Ziehung "
                 "gespeichert. Soll sie ersetzt werden?\n\nSa 18.04.15: 7 8 9 10 11 12,"),
             qPrintable(w.desktop.log.last()));
    QVERIFY2(w.desktop.log.last().contains(
                 "\n→ Sa 18.04.15: 7 8 9 10 11 12, Zusatzzahl –, Superzahl 9, Spiel 77 –, "
                 "Super 6 –"),
             qPrintable(w.desktop.log.last()));
    {
        QFile file(w.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), storedBytes);
    }

    // Correcting a draw after the cut-over keeps its Zusatzzahl 0.
    form.setDialogRunner([](QDialog& dialog) {
        dialog.findChild<QSpinBox*>("UpDown8")->setValue(9);
        return int(QDialog::Accepted);
    });
    w.desktop.yesNoAnswers = {true};
    // Yes replaces both stored draws of that Saturday with the one corrected draw.
    form.BitBtn8Click();
    std::vector<DrawRecord> corrected = readAllDraws(w.path());
    QCOMPARE(int(corrected.size()), 2); // both draws of 18.04.2015 replaced by the corrected one
    QCOMPARE(corrected[1].numbers(), (std::array<int, 6>{7, 8, 9, 10, 11, 12}));
    QCOMPARE(corrected[1].zusatzzahl(), 0);
    QCOMPARE(corrected[1].superzahl(), 9);

    // Entering a new draw after the newest appends it, sorted.
    form.setDialogRunner([](QDialog& dialog) {
        dialog.findChild<DateField*>("DateTimePicker1")->setDate(QDate(2015, 4, 22));
        const int numbers[] = {45, 3, 27, 14, 33, 19};
        for (int n = 1; n <= 6; ++n)
            dialog.findChild<QSpinBox*>(QString("UpDown%1").arg(n))->setValue(numbers[n - 1]);
        return int(QDialog::Accepted);
    });
    form.BitBtn8Click();
    const std::vector<DrawRecord> draws = readAllDraws(w.path());
    QCOMPARE(int(draws.size()), 3);
    QCOMPARE(draws.back().numbers(), (std::array<int, 6>{3, 14, 19, 27, 33, 45}));
    // Each record takes 32 bytes, so 3 records make 96 bytes and nothing besides records was
    // written.
    QCOMPARE(QFileInfo(w.path()).size(), qint64(3 * 32));
    // The window shows the draw entered and says it was stored.
    QCOMPARE(form.currentDraw().Datum1, QDate(2015, 4, 22));
    QCOMPARE(form.statusPanelText(1), QString("Ziehung vom 22.04.2015 gespeichert."));
}

void TestForm1Update::entryDialogStaysOpenOnAProblem() {
    // Uses the entry dialog alone. showProblem collects the problems, and BitBtn2 closes the
    // dialog only when the entry is valid.
    TForm3 dialog;
    dialog.setDraw(recordFromRow({"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}));
    QStringList problems;
    dialog.showProblem = [&](const QString& problem) { problems << problem; };
    dialog.show();
    dialog.findChild<QLineEdit*>("S77_1")->setText("x");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(problems, QStringList{"\"x\" ist keine Ziffer von 0 bis 9."});
    QCOMPARE(dialog.findChild<QLineEdit*>("S77_1")->text(), QString("x"));
    // One digit of seven is no Spiel 77 number: all seven, or none (unknown).
    dialog.findChild<QLineEdit*>("S77_1")->setText("4");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(problems.last(),
             QString("Spiel 77: alle 7 Ziffern eingeben oder alle leer lassen (unbekannt)."));
    dialog.findChild<QLineEdit*>("S77_1")->clear();
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QString problem;
    const std::optional<DrawRecord> entered = dialog.enteredDraw(&problem);
    // knownSuperzahl yields 2, taken over from the draw the dialog was set from.
    QVERIFY(entered && !entered->knowsSpiel77() && !entered->knowsSuper6() && entered->knownSuperzahl() == 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.findChild<QSpinBox*>("UpDown7")->text(), QString("–")); // no Zusatzzahl
}

void TestForm1Update::deletion() {
    Window w;
    TForm1& form = *w.form;
    // Each SpeedButton6Click moves one draw back from the one shown.
    form.SpeedButton6Click(); // the first draw of 18.04.2015
    form.SpeedButton6Click(); // the draw of 15.04.2015
    QCOMPARE(form.currentDraw().Datum1, QDate(2015, 4, 15));
    // The question names the draw; No (the default) keeps it.
    QTest::mouseClick(w.child<QPushButton>("BitBtn6"), Qt::LeftButton);
    QCOMPARE(w.desktop.log.last(),
             QString("question: Ziehung löschen | Soll die Ziehung vom Mi 15.04.15 (15.04.2015) "
                     "aus der Datenbank gelöscht werden? Das kann nicht rückgängig gemacht werden."));
    QCOMPARE(int(readAllDraws(w.path()).size()), 3);
    // Two Yes answers: one for the Wednesday, one for the Saturday, whose two draws go with a
    // single question.
    w.desktop.yesNoAnswers = {true, true};
    QTest::mouseClick(w.child<QPushButton>("BitBtn6"), Qt::LeftButton);
    QCOMPARE(int(readAllDraws(w.path()).size()), 2);
    QCOMPARE(form.statusPanelText(1), QString("Ziehung vom 15.04.2015 gelöscht."));
    QCOMPARE(form.currentDraw().Datum1, QDate(2015, 4, 18));            // the draw that followed
    QTest::mouseClick(w.child<QPushButton>("BitBtn6"), Qt::LeftButton); // both draws of 18.04.2015
    QCOMPARE(int(readAllDraws(w.path()).size()), 0);

    // Hovering over BitBtn8 on TabSheet4 puts its hint text on panel 1.
    w.child<QTabWidget>("PageControl1")->setCurrentWidget(w.child("TabSheet4"));
    QTest::mouseMove(w.child<QPushButton>("BitBtn8"), QPoint(5, 5));
    QCOMPARE(form.statusPanelText(1), QString("manuelle eingaben der Ziehungsdaten."));
}

void TestForm1Update::entryAndDeletionWithoutDraws() {
    Window w;
    TForm1& form = *w.form;
    const QDate shown = w.child<DateField>("DateTimePicker1")->date();
    // With an empty draw file, entry has no draw to start from. It says so, naming the file,
    // without moving the date picker.
    writeDrawFile(w.path(), {});
    form.BitBtn8Click();
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY(w.desktop.messages.first().contains("Zahlen08.dat"));
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), shown);

    w.desktop.yesNoAnswers = {true, true};
    form.BitBtn4Click();
    QCOMPARE(w.desktop.messages.size(), 2);
    QFile::remove(w.path());
    // With the file gone, the call fails with a message and does not create the file again.
    form.BitBtn4Click();
    QCOMPARE(w.desktop.messages.size(), 3);
    QVERIFY(!QFileInfo::exists(w.path())); // nothing is created by a failed deletion
}

void TestForm1Update::noRewriteWhileAnUpdateAppends() {
    Window w;
    TForm1& form = *w.form;
    w.server.replies["20150422"] =
        ScriptedHttpServer::Reply::ok("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    // The Saturday reply is held 2 s so the poll can act while the run waits for it.
    w.server.replies["20150425"] =
        ScriptedHttpServer::Reply::delayed("x,2,13,20,28,34,46,0,5;7654321;654321;\r\n", 2000);
    // An entry that would rewrite the file with a draw in the middle of it.
    bool dialogShown = false;
    form.setDialogRunner([&](QDialog& dialog) {
        dialogShown = true;
        dialog.findChild<DateField*>("DateTimePicker1")->setDate(QDate(2015, 4, 11));
        return int(QDialog::Accepted);
    });

    // While the second request waits, the entry and the deletion are disabled and refused.
    bool tried = false, disabled = false;
    QTimer poll;
    // Acts only once, as soon as the Saturday request has been seen.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (tried || !w.server.requestedDates.contains("20150425"))
            return;
        tried = true;
        disabled =
            !w.child<QPushButton>("BitBtn8")->isEnabled() && !w.child<QPushButton>("BitBtn6")->isEnabled();
        form.BitBtn8Click();
        form.BitBtn4Click();
    });
    poll.start(10);
    QTest::mouseClick(w.child<QPushButton>("BitBtn1"), Qt::LeftButton);
    poll.stop();

    QVERIFY(tried);
    QVERIFY(disabled);
    QVERIFY(!dialogShown);
    // Both calls are refused with the same message, and the dialog is never opened.
    QCOMPARE(w.desktop.messages, QStringList({UpdateRunningMessage, UpdateRunningMessage}));
    // Every draw the update stored is there, and none was removed.
    const std::vector<DrawRecord> draws = readAllDraws(w.path());
    // Three seeded draws plus the Wednesday and Saturday from the update; the delayed Saturday
    // reply carries Superzahl 5.
    QCOMPARE(int(draws.size()), 5);
    QCOMPARE(draws[3].date(), QDate(2015, 4, 22));
    QCOMPARE(draws[4].date(), QDate(2015, 4, 25));
    QCOMPARE(draws[4].superzahl(), 5);
    QVERIFY(w.child<QPushButton>("BitBtn8")->isEnabled() && w.child<QPushButton>("BitBtn6")->isEnabled());

    // Afterwards the entry works again.
    form.BitBtn8Click();
    QVERIFY(dialogShown);
    QCOMPARE(int(readAllDraws(w.path()).size()), 6);
}

QTEST_MAIN(TestForm1Update)
#include "tst_form1_update.moc"
