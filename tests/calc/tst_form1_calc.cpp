/*
 * Checks the main window's tip calculation from the user's side: start values and couplings of the
 * spin boxes, the lucky-number prompt, stopping a running calculation, its progress display, the
 * partial-result question, and the number-list dialog with its weights and files. Each test builds
 * a fresh Window on a 400-draw synthetic history and drives it by clicks. Answers to prompts are
 * queued on the scripted desktop before the click that asks for them. Results are read back as
 * cell rows and status-panel texts. The last test runs the command-line companion on the same home
 * directory and compares its tips with the window's.
 */
#include "draws/draw_file.h"
#include "platform/clock.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "support/synthetic_history.h"
#include "ui/form1.h"
#include "ui/tform6.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Test window with a fixed today of 01.01.2040 and 400 synthetic draws, so every test starts from
// the same history.
struct Window : MainWindow {
    Window() : MainWindow(QDate(2040, 1, 1), syntheticHistory(400)) {}

    QSpinBox* upDown(int n) const { return child<QSpinBox>(QStringLiteral("UpDown%1").arg(n)); }
    // Always returns 14 lists, one per tip row, keeping empty rows so row positions stay
    // comparable. Blank cells are skipped, so a row holding 1 to 6 gives six numbers and a cleared
    // row gives an empty list.
    QList<QList<int>> rows() const {
        QList<QList<int>> rows;
        for (int row = 1; row <= 14; ++row) {
            QList<int> numbers;
            for (const QString& cell : form->rowCells(row)) {
                if (!cell.isEmpty())
                    numbers << cell.toInt();
            }
            rows << numbers;
        }
        return rows;
    }
    void calculateWithLuckyNumber(const QString& number) {
        // The answer must be queued before the first click, because that click opens the prompt
        // that consumes it. The second click then calculates with the number just set.
        desktop.inputAnswers = {number};
        QTest::mouseClick(named<QToolButton>("Glückszahl setzen"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>("Tipps berechnen"), Qt::LeftButton);
    }
};

} // namespace

class TestForm1Calc : public QObject {
    Q_OBJECT

private slots:
    void calculationPagesAtStart();
    void luckyNumberAndCalculation();
    void secondClickStops();
    void aLongCalculationShowsItsProgress();
    void aCalculationThatGivesUpSaysSo();
    void numberListDialog();
    void couplings();
    void weightsInTheNumberDialog();
    void numberListFiles();
    void windowAndCommandLineCalculateAlike();
};

void TestForm1Calc::calculationPagesAtStart() {
    Window w;
    auto* box35 = w.child<QCheckBox>("CheckBox35");
    QVERIFY(box35->isHidden());
    QVERIFY(!box35->isChecked());
    QCOMPARE(w.upDown(12)->value(), 30);
    QCOMPARE(w.upDown(12)->maximum(), 75);
    QCOMPARE(w.upDown(7)->value(), 50);
    QCOMPARE(w.upDown(8)->value(), 12);
    QCOMPARE(w.child<QLineEdit>("Edit85")->parentWidget(), w.upDown(12));
    QCOMPARE(w.child<QLineEdit>("Edit80")->parentWidget(), w.upDown(8));
    QCOMPARE(w.child<QLineEdit>("Edit85")->toolTip(),
             QString("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"));
    QVERIFY(w.child<QCheckBox>("CheckBox14")->isChecked());
    QVERIFY(!w.child<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(w.child<QPushButton>("BitBtn4")->text(), QString("Tipps &berechnen"));
    // The spin box counts in thousands: 200 on the box becomes a budget of 200 × 1000 = 200000 in
    // the shell fields.
    w.upDown(7)->setValue(200);
    QCOMPARE(w.form->shellFields().LaufMax, 200000);
}

void TestForm1Calc::luckyNumberAndCalculation() {
    Window w;
    w.calculateWithLuckyNumber("4711");
    QVERIFY(w.desktop.log.first().startsWith(
        "input: Ihre Glückszahl (1-99999999)? | Geben Sie Ihre Glückszahl für den Zufallsgenerator ein! | "));
    const QList<QList<int>> rows = w.rows();
    // Only the first 12 rows are filled by a calculation, each with six ascending numbers and its
    // hit and cross-sum labels. Rows 13 and 14 stay empty.
    for (int row = 0; row < 12; ++row) {
        QCOMPARE(rows[row].size(), 6);
        QVERIFY(std::is_sorted(rows[row].begin(), rows[row].end()));
        QVERIFY(!w.form->hitLabel(row + 1)->text().isEmpty());
        QVERIFY(!w.form->crossSumLabel(row + 1)->text().isEmpty());
    }
    QVERIFY(rows[12].isEmpty() && rows[13].isEmpty());
    QCOMPARE(w.form->statusPanelText(1), QString("Tipps wurden neu berechnet"));
    QCOMPARE(w.child<QPushButton>("BitBtn4")->text(), QString("Tipps &berechnen"));
    QVERIFY(w.form->shellFields().sortieren);
    QVERIFY(w.form->lastChart().points.empty()); // the history tests emptied the chart's series

    // The same lucky number gives the same tips; a lucky number that is not a number is refused.
    w.calculateWithLuckyNumber("4711");
    // Calculating twice with 4711 must give identical rows, so the generator is seeded only from
    // the lucky number.
    QCOMPARE(w.rows(), rows);
    w.desktop.inputAnswers = {QString("abc")};
    // SpeedButton13 asks for the lucky number without calculating, so only the refusal message is
    // checked here.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton13"), Qt::LeftButton);
    QCOMPARE(w.desktop.messages.last(), QString("Fehler bei Eingabe der Zufallszahl"));
}

void TestForm1Calc::secondClickStops() {
    Window w;
    // No cross sum is allowed: the calculation would run through its whole budget.
    w.upDown(1)->setValue(279);
    w.upDown(2)->setValue(21);
    w.upDown(7)->setValue(30000);
    // A zero-delay single shot fires only once the event loop runs again, which here is during the
    // calculation started by the next line. It is therefore a second click on the running button,
    // which must stop the calculation.
    QTimer::singleShot(0, w.form.get(),
                       [&] { QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton); });
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    // The budget is 30000 × 1000 = 30000000 attempts. Fewer than that proves the second click
    // ended the loop early rather than letting it exhaust the budget.
    QVERIFY(w.form->lastAttempts() < 30000000);
    for (const QList<int>& row : w.rows())
        QVERIFY(row.isEmpty());
    QCOMPARE(w.form->statusPanelText(1), QString("Tipps wurden neu berechnet"));
    QCOMPARE(w.child<QPushButton>("BitBtn4")->text(), QString("Tipps &berechnen"));
    // After a stop, UpDown6 reads 5 and CheckBox8 is unchecked, as the form leaves them.
    QCOMPARE(w.upDown(6)->value(), 5);
    QVERIFY(!w.child<QCheckBox>("CheckBox8")->isChecked());
}

void TestForm1Calc::aLongCalculationShowsItsProgress() {
    Window w;
    // No cross sum is allowed: the calculation would run through 30 million attempts.
    w.upDown(1)->setValue(279);
    w.upDown(2)->setValue(21);
    w.upDown(7)->setValue(30000);
    QString progress, progressInWords;
    int doneWhenSeen = 0, ticks = 0;
    QTimer watch;
    // Polls every 10 ms while the calculation runs. 3000 ticks bound the wait to about 30 seconds
    // if panel 0 never shows progress.
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, w.form.get(), [&] {
        const QString panel = w.form->statusPanelText(0);
        // Stopped once the progress was seen (or, should it never show, after many looks).
        if (!panel.isEmpty() || ++ticks == 3000) {
            progress = panel;
            progressInWords = w.child<QLabel>("StatusPanel0")->toolTip();
            // Captured inside the timer, because after the stop the progress panel is cleared
            // again.
            doneWhenSeen = w.form->activity().done(ActivityState::Activity::Calculating);
            if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty())
                w.form->grab().save(shots + "/calculation-running.png");
            watch.stop();
            // Stops the calculation from within the poll so the test does not wait through 30
            // million attempts.
            QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
        }
    });
    watch.start();
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    // Short in the narrow panel, in words in its hint.
    QVERIFY2(progress.contains(QRegularExpression("^\\d+ % · [\\d.]+/s$")), qPrintable(progress));
    QVERIFY2(progressInWords.contains(
                 QRegularExpression("^[\\d.]+ von 30.000.000 Versuchen, [\\d.]+ je Sekunde$")),
             qPrintable(progressInWords));
    QVERIFY(doneWhenSeen > 0);
    QVERIFY(w.form->lastAttempts() < 30000000);      // the stop took at once
    QCOMPARE(w.form->statusPanelText(0), QString()); // the progress went with its work
}

void TestForm1Calc::aCalculationThatGivesUpSaysSo() {
    Window w;
    w.form->setRowCells(1, {"1", "2", "3", "4", "5", "6"});
    w.form->setRowCells(3, {"7", "8", "9", "10", "11", "12"});
    const QList<QList<int>> before = w.rows();
    // No cross sum is allowed and the budget is the smallest: no row can be filled.
    w.upDown(1)->setValue(279);
    w.upDown(2)->setValue(21);
    // A budget of 1 × 1000 attempts gives the "nach 1.000 Versuchen" wording checked below.
    w.upDown(7)->setValue(1);

    // Asked whether to take the partial result; No keeps the tips from before.
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    QVERIFY2(
        w.desktop.log.last().startsWith("question: Tipps berechnen | Die Berechnung hat nach 1.000 Versuchen "
                                        "aufgegeben: nur 0 von 12 Tipps erfüllen alle Bedingungen."),
        qPrintable(w.desktop.log.last()));
    QVERIFY(w.desktop.log.last().endsWith("Mit \"Nein\" bleiben die Tipps von vorher."));
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.form->statusPanelText(1), QString("Die Tipps von vorher sind geblieben."));
    // Keeping the old tips records nothing, so there is nothing to undo.
    QVERIFY(!w.form->tipSheet().canUndo());

    // Yes takes the partial result (here none at all), and one undo brings the tips back.
    w.desktop.yesNoAnswers = {true};
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    for (const QList<int>& row : w.rows())
        QVERIFY(row.isEmpty());
    QCOMPARE(w.form->statusPanelText(1), QString("Das Teilergebnis wurde übernommen; Bearbeiten → Rückgängig "
                                                 "(Strg+Z) holt die Tipps von vorher zurück."));
    w.form->undoTips();
    QCOMPARE(w.rows(), before);
}

void TestForm1Calc::numberListDialog() {
    Window w;
    w.child<QCheckBox>("CheckBox20")->setChecked(true);
    w.child<QCheckBox>("CheckBox28")->setChecked(false);
    int shownCount = 0;
    // Replaces the modal execution of the number-list dialog. The runner first totals the weights
    // of the checked boxes as the calculation built them, then checks only 1 to 9 with weight 1.
    // Retry makes the calculation go on with that pool.
    w.form->setDialogRunner([&](QDialog& dialog) {
        auto& list = static_cast<TForm6&>(dialog);
        for (int n = 1; n <= 49; ++n)
            shownCount += list.box(n)->isChecked() ? list.weight(n).toInt() : 0;
        for (int n = 1; n <= 49; ++n) {
            list.box(n)->setChecked(n <= 9);
            list.setWeight(n, "1");
        }
        // Returning Retry makes the calculation continue with the edited list, so every tip must
        // come from 1 to 9.
        return int(TForm6::Retry);
    });
    w.upDown(1)->setValue(21);
    w.child<QCheckBox>("CheckBox3")->setChecked(false);
    w.child<QCheckBox>("CheckBox4")->setChecked(false);
    w.child<QCheckBox>("CheckBox5")->setChecked(false);
    w.child<QCheckBox>("CheckBox23")->setChecked(false);
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    QVERIFY(shownCount > 50); // the pool as built: base entries and preferences
    for (int row = 0; row < 12; ++row) {
        QCOMPARE(w.rows()[row].size(), 6);
        // Rows are sorted, so a last number of at most 9 means all six numbers lie in 1 to 9.
        QVERIFY(w.rows()[row].last() <= 9);
    }

    // Aborting the dialog ends the calculation without tips; the rows are as they were before.
    const QList<QList<int>> before = w.rows();
    // Abort must leave the rows, the button caption and the sort flag as they were before the
    // click.
    w.form->setDialogRunner([](QDialog&) { return int(TForm6::Abort); });
    QTest::mouseClick(w.child<QPushButton>("BitBtn4"), Qt::LeftButton);
    QCOMPARE(w.rows(), before);
    QCOMPARE(w.form->statusPanelText(1), QString("Berechnung abgebrochen: die Tipps sind unverändert."));
    QCOMPARE(w.child<QPushButton>("BitBtn4")->text(), QString("Tipps &berechnen"));
    QVERIFY(w.form->shellFields().sortieren);
}

void TestForm1Calc::couplings() {
    Window w;
    w.upDown(16)->setValue(4);
    // The coupling is applied on mouse press: UpDown16 at 4 caps UpDown15 at 2 and pulls its value
    // down to that cap.
    QTest::mousePress(w.upDown(15), Qt::LeftButton);
    QCOMPARE(w.upDown(15)->maximum(), 2);
    QCOMPARE(w.upDown(15)->value(), 2);

    w.upDown(3)->setValue(4);
    w.upDown(9)->setValue(3);
    // Pressing UpDown3 ties the pair together: UpDown3's minimum becomes UpDown9's value of 3, and
    // UpDown9's maximum becomes UpDown3's value of 4. A later value of 1 is then clamped up to 3.
    QTest::mousePress(w.upDown(3), Qt::LeftButton);
    QCOMPARE(w.upDown(3)->minimum(), 3);
    QCOMPARE(w.upDown(9)->maximum(), 4);
    w.upDown(3)->setValue(1);
    QCOMPARE(w.upDown(3)->value(), 3);

    // With the minimum lifted and UpDown3 at 1, a new press caps UpDown9 at 1 and clamps its value
    // from 3 to 1.
    w.upDown(3)->setMinimum(0);
    w.upDown(3)->setValue(1);
    QTest::mousePress(w.upDown(3), Qt::LeftButton);
    QCOMPARE(w.upDown(9)->maximum(), 1);
    QCOMPARE(w.upDown(9)->value(), 1);
}

void TestForm1Calc::weightsInTheNumberDialog() {
    Window w;
    TForm6& dialog = w.form->form6();
    QCheckBox* seven = dialog.box(7);
    // Clicks go to this fixed point near the top-left corner instead of the widget's centre.
    const QPoint inside(4, 4);

    seven->setChecked(true);
    dialog.setWeight(7, "1");
    // A right click clears the number: its weight becomes 0 and the box is unchecked.
    QTest::mouseClick(seven, Qt::RightButton, Qt::NoModifier, inside);
    QCOMPARE(dialog.weight(7), QString("0"));
    QVERIFY(!seven->isChecked());

    dialog.setWeight(7, "2");
    // A left click on an unchecked box checks it and raises the weight by one, 2 → 3. The status
    // bar names the resulting weight.
    QTest::mouseClick(seven, Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(seven->isChecked());
    QCOMPARE(dialog.weight(7), QString("3"));
    QCOMPARE(dialog.findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein"));
    // Unchecking keeps the weight, so re-checking later continues from 3.
    QTest::mouseClick(seven, Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(!seven->isChecked());
    QCOMPARE(dialog.weight(7), QString("3"));

    // A box without a weight yet gets the weight 1 when it is checked.
    dialog.setWeight(8, "");
    dialog.box(8)->setChecked(false);
    QTest::mouseClick(dialog.box(8), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(dialog.box(8)->isChecked());
    QCOMPARE(dialog.weight(8), QString("1"));
}

void TestForm1Calc::numberListFiles() {
    Window w;
    TForm6& dialog = w.form->form6();
    for (int n = 1; n <= 49; ++n) {
        // Only 7 and 9 are checked, and only 9 has a weight (4), so the save must fill in a weight
        // for 7.
        dialog.box(n)->setChecked(n == 7 || n == 9);
        dialog.setWeight(n, n == 9 ? "4" : "");
    }
    const QString file = w.dir.filePath("20400101.qvl");
    w.desktop.fileNameAnswers = {file};
    QTest::mouseClick(dialog.findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    // 49 lines ending in CR LF split on '\n' into 49 pieces plus an empty tail, 50 in all. The CR
    // stays on each piece.
    QCOMPARE(lines.size(), 50); // 49 lines, each ending in CR LF
    // Line index n−1 holds number n. Checked 7 with no weight is saved as "1", 9 as its weight
    // "4", and unchecked 1 as an empty line.
    QCOMPARE(lines[6], QByteArray("1\r"));
    QCOMPARE(lines[8], QByteArray("4\r"));
    QCOMPARE(lines[0], QByteArray("\r"));
    QCOMPARE(dialog.weight(7), QString("1"));

    QFile shortList(w.dir.filePath("kurz.qvl"));
    QVERIFY(shortList.open(QIODevice::WriteOnly));
    // Ten lines only: number 1 gets weight 2 and number 2 an empty line.
    shortList.write("2\r\n\r\n5\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    shortList.close();
    w.desktop.fileNameAnswers = {shortList.fileName()};
    QTest::mouseClick(dialog.findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    QVERIFY(dialog.box(1)->isChecked());
    QCOMPARE(dialog.weight(1), QString("2"));
    // An empty line loads as an unchecked box with weight 1.
    QVERIFY(!dialog.box(2)->isChecked());
    QCOMPARE(dialog.weight(2), QString("1"));
    // Numbers beyond the ten lines in the file are unchecked with weight 1.
    for (int n = 11; n <= 49; ++n) {
        QVERIFY(!dialog.box(n)->isChecked());
        QCOMPARE(dialog.weight(n), QString("1"));
    }
}

void TestForm1Calc::windowAndCommandLineCalculateAlike() {
    Window w;
    // Runs the companion executable whose path the build supplies as QUINTORA_CLI. It uses the
    // window's home directory, the end date 01.01.2040 and seed 4711, so the only differences are
    // the extra arguments. On a timeout or non-zero exit it only logs stderr. The output then
    // parses to no rows and the comparison fails with that log shown.
    const auto cliRows = [&](const QStringList& extra) {
        QProcess cli;
        cli.start(QStringLiteral(QUINTORA_CLI),
                  QStringList{"--home", w.dir.path(), "--end", "01.01.2040", "--seed", "4711"} + extra +
                      QStringList{"tips"});
        if (!cli.waitForFinished(120000) || cli.exitCode() != 0)
            qWarning() << cli.readAllStandardError();
        QList<QList<int>> rows;
        // Expects a JSON object whose "rows" array holds one array of numbers per tip row,
        // matching the 14 lists rows() returns.
        for (const QJsonValue& row : QJsonDocument::fromJson(cli.readAllStandardOutput())["rows"].toArray()) {
            QList<int> numbers;
            for (const QJsonValue& number : row.toArray())
                numbers << number.toInt();
            rows << numbers;
        }
        return rows;
    };

    w.calculateWithLuckyNumber("4711");
    const QList<QList<int>> windowRows = w.rows();
    // Compared as all 14 rows, so the command line must also leave rows 13 and 14 empty.
    QCOMPARE(cliRows({}), windowRows);

    // On this history the tests against earlier draws turn candidates away: without them the same
    // lucky number gives other tips.
    const QList<QList<int>> withoutHistoryTests = cliRows({"--set", "Chekcbox28=0"});
    QCOMPARE(withoutHistoryTests.size(), 14);
    QVERIFY(withoutHistoryTests != windowRows);
}

QTEST_MAIN(TestForm1Calc)
#include "tst_form1_calc.moc"
