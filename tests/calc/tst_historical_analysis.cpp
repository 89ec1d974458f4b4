#include "check/historical_analysis.h"
#include "core/formats.h"
#include "draws/draw_file.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/synthetic_history.h"
#include "ui/form1.h"

#include "ui/date_field.h"
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <numeric>

namespace {

// Records what the analyses report; answers the draw study's questions from a list (then Yes).
struct RecordingHost : AnalysisHost {
    QList<QDate> shown;      // the draw of each progress report
    QList<QDate> calculated; // the end date of each calculation
    QList<QDate> questions;  // the dates the draw study asked about
    QList<bool> answers;
    int stopAfter = -1; // progress reports before a stop is requested (-1: never)

    void progress(int done, int total, const QDate& date) override {
        if (done < total)
            shown << date;
    }
    void calculating(const QDate& end) override { calculated << end; }
    bool stopRequested() override { return stopAfter >= 0 && shown.size() > stopAfter; }
    bool continueAfterMatch(const QDate& date) override {
        questions << date;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
};

// Wednesday and Saturday draws from 04.01.2014 on, all different.
std::vector<DrawRecord> wednesdaysAndSaturdays(int count) {
    std::vector<DrawRecord> draws = syntheticHistory(count, 7);
    QDate day(2014, 1, 4);
    for (DrawRecord& draw : draws) {
        draw.setDate(day);
        day = day.addDays(day.dayOfWeek() == Qt::Saturday ? 4 : 3);
    }
    return draws;
}

ParameterTestInput designInput(const QDate& start) {
    ParameterTestInput input;
    input.start = start;
    input.today = QDate(2040, 1, 1);
    input.luckyNumber = 4711;
    return input;
}

// Five Saturdays; the fourth draw repeats the first.
const std::vector<DrawRow> handMade = {{"04.01.2014", {1, 2, 3, 4, 5, 6}},
                                       {"11.01.2014", {1, 2, 3, 10, 11, 12}},
                                       {"18.01.2014", {1, 2, 20, 21, 22, 23}},
                                       {"25.01.2014", {1, 2, 3, 4, 5, 6}},
                                       {"01.02.2014", {30, 31, 32, 33, 34, 35}}};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistoricalAnalysis : public QObject {
    Q_OBJECT

private slots:
    void parameterTestOnTheLastDraw();
    void parameterTestEvaluatesTheLastDrawTwice();
    void onlySaturdaysStepSixDays();
    void keepingTheTipsUntilTheyWin();
    void parameterTestStops();
    void drawStudyHistograms();
    void drawStudyAsksAboutARepeatedDraw();
    void drawStudyTallyCountsAsTheScan();
    void richText();
    void windowParameterTest();
    void windowLuckyNumberNotAnInteger();
    void windowStopsWithEscapeAndWritesNothing();
    void windowDrawStudy();
};

void TestHistoricalAnalysis::parameterTestOnTheLastDraw() {
    const std::vector<DrawRecord> draws = wednesdaysAndSaturdays(60);
    const MessageCatalogue texts;
    RecordingHost host;
    const ParameterTestResult result = runParameterTest(draws, designInput(draws.back().date()), host, texts);
    QVERIFY(!result.stopped);
    QCOMPARE(result.draws, 1);
    QCOMPARE(host.shown, QList<QDate>{draws.back().date()});
    QCOMPARE(host.calculated, QList<QDate>{draws.back().date()});
    QCOMPARE(result.lastDate, draws.back().date());

    // "Test.txt": the title, 13 count lines (none "6x + ZZ"), an empty line, the draws.
    const QStringList report = parameterTestReport(result, texts);
    QCOMPARE(report.size(), 16);
    QCOMPARE(report.first(), QString("Aktuelle Einstellung brachten für Sa. bzw. Mi."));
    QCOMPARE(report[1].left(6), QString("0x\t=>\t"));
    QCOMPARE(report[2].left(10), QString("0x + ZZ\t=>"));
    QCOMPARE(report[13], QString("6x\t=>\t%1\t=>\t%2").arg(result.weekend[6][0]).arg(result.other[6][0]));
    QVERIFY(!report.join('\n').contains("6x + ZZ"));
    QCOMPARE(report[14], QString());
    QCOMPARE(report[15], QString("1 Ziehungen"));
    // The last draw is a Wednesday: its 12 tips are counted with the other days.
    int rows = 0;
    for (std::size_t hits = 0; hits <= 6; ++hits) {
        QCOMPARE(result.weekend[hits][0] + result.weekend[hits][1], 0);
        rows += result.other[hits][0] + result.other[hits][1];
    }
    QCOMPARE(rows, 12);
}

void TestHistoricalAnalysis::parameterTestEvaluatesTheLastDrawTwice() {
    const std::vector<DrawRecord> draws = wednesdaysAndSaturdays(60);
    const MessageCatalogue texts;
    RecordingHost host;
    const QDate start = draws[55].date();
    const ParameterTestResult result = runParameterTest(draws, designInput(start), host, texts);
    // Both weekday boxes: 3-day steps reach every later draw; the last one comes twice.
    QCOMPARE(result.draws, 5);
    QCOMPARE(host.shown, (QList<QDate>{draws[56].date(), draws[57].date(), draws[58].date(), draws[59].date(),
                                       draws[59].date()}));
    // Each calculation ends with the draw before the one it is checked against.
    QCOMPARE(host.calculated,
             (QList<QDate>{start, draws[56].date(), draws[57].date(), draws[58].date(), draws[59].date()}));

    // The same seed and settings give the same counts and report again.
    RecordingHost again;
    const ParameterTestResult second = runParameterTest(draws, designInput(start), again, texts);
    QCOMPARE(parameterTestReport(second, texts), parameterTestReport(result, texts));
    QCOMPARE(second.lastTips, result.lastTips);
}

void TestHistoricalAnalysis::onlySaturdaysStepSixDays() {
    const std::vector<DrawRecord> draws = wednesdaysAndSaturdays(60);
    const MessageCatalogue texts;
    ParameterTestInput input = designInput(draws[50].date()); // a Saturday
    QCOMPARE(draws[50].date().dayOfWeek(), int(Qt::Saturday));
    input.controls.set("Chekcbox17", "0");
    RecordingHost host;
    const ParameterTestResult result = runParameterTest(draws, input, host, texts);
    QCOMPARE(host.shown, (QList<QDate>{draws[52].date(), draws[54].date(), draws[56].date(), draws[58].date(),
                                       draws[59].date(), draws[59].date()}));
    // From the Saturday 58 six days lead past the last draw (a Wednesday), which is shown instead.
    QCOMPARE(result.draws, 6);
    int weekendRows = 0;
    for (const auto& pair : result.weekend)
        weekendRows += pair[0] + pair[1];
    QCOMPARE(weekendRows, 4 * 12);
}

void TestHistoricalAnalysis::keepingTheTipsUntilTheyWin() {
    const std::vector<DrawRecord> draws = wednesdaysAndSaturdays(80);
    const MessageCatalogue texts;
    ParameterTestInput input = designInput(draws[60].date());
    // Without the box every step calculates.
    RecordingHost every;
    QCOMPARE(runParameterTest(draws, input, every, texts).draws, 20);
    QCOMPARE(every.calculated.size(), 20);

    // With the box, a draw without a 3 keeps the tips: the one after it is checked against the same tips.
    // Locking all 14 rows with numbers no draw has three of makes every draw such a draw.
    input.controls.set("Chekcbox31", "1");
    for (std::size_t row = 0; row < 14; ++row)
        input.locked[row] = std::array<QString, 6>{"1", "2", "3", "4", "5", "6"};
    std::vector<DrawRecord> noThree = draws;
    for (DrawRecord& draw : noThree)
        draw.setNumbers({7 + int(&draw - noThree.data()) % 30, 40, 41, 42, 43, 44});
    RecordingHost kept;
    const ParameterTestResult keptResult = runParameterTest(noThree, input, kept, texts);
    QCOMPARE(kept.calculated, QList<QDate>{draws[60].date()});
    QCOMPARE(keptResult.draws, 20);
    QCOMPARE(keptResult.other[0][0] + keptResult.weekend[0][0], 20 * 14);
}

void TestHistoricalAnalysis::parameterTestStops() {
    const std::vector<DrawRecord> draws = wednesdaysAndSaturdays(60);
    const MessageCatalogue texts;
    RecordingHost host;
    host.stopAfter = 2;
    const ParameterTestResult result = runParameterTest(draws, designInput(draws[40].date()), host, texts);
    QVERIFY(result.stopped);
    QCOMPARE(result.draws, 2);
}

void TestHistoricalAnalysis::drawStudyHistograms() {
    const std::vector<DrawRecord> draws = recordsFromRows(handMade);
    DrawStudyInput input;
    input.start = QDate(2014, 1, 4);
    input.windowStart = QDate(1955, 10, 9);
    input.threshold = 7; // never asks
    RecordingHost host;
    const DrawStudyResult result = runDrawStudy(draws, input, host);
    QVERIFY(!result.stopped);
    // Rounds for the draws 1 to 4 (the last draw has none); the first compares with no earlier draw.
    QCOMPARE(result.draws, 4);
    // Earlier: draw 2 with 1 (3); draw 3 with 1 and 2 (2, 2); draw 4 with 1, 2, 3 (6, 3, 2).
    QCOMPARE(result.earlier, (std::array<int, 7>{0, 0, 3, 2, 0, 0, 1}));
    // Next: 1-2 (3), 2-3 (2), 3-4 (2), 4-5 (0).
    QCOMPARE(result.next1, (std::array<int, 7>{1, 0, 2, 1, 0, 0, 0}));
    // The one after: 1-3 (2), 2-4 (3), 3-5 (0); draw 4 has none.
    QCOMPARE(result.next2, (std::array<int, 7>{1, 0, 1, 1, 0, 0, 0}));
    // The third after: 1-4 (6), 2-5 (0).
    QCOMPARE(result.next3, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 1}));

    // A later start of the draw window leaves the earlier draws before it out.
    input.windowStart = QDate(2014, 1, 11);
    const DrawStudyResult later = runDrawStudy(draws, input, host);
    QCOMPARE(later.earlier, (std::array<int, 7>{0, 0, 2, 1, 0, 0, 0})); // 3-2; 4-2, 4-3
    QCOMPARE(later.next1, result.next1);

    const QStringList lines = drawStudyReportLines(result, MessageCatalogue());
    QCOMPARE(lines.size(), 35);
    QCOMPARE(lines[0], QString("Treffer von Ziehungen in der Datenbank"));
    QCOMPARE(lines[7], QString("6x    =>1"));
    QCOMPARE(lines[8], QString(" "));
    QCOMPARE(lines[9], QString("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"));
    QCOMPARE(lines[13], QString("3x    =>1"));
    QCOMPARE(lines[26], QString(" "));
    QCOMPARE(lines[27], QString("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"));
}

void TestHistoricalAnalysis::drawStudyAsksAboutARepeatedDraw() {
    const std::vector<DrawRecord> draws = recordsFromRows(handMade);
    DrawStudyInput input;
    input.start = QDate(2014, 1, 4);
    input.windowStart = QDate(1955, 10, 9);
    RecordingHost host;
    host.answers = {false};
    const DrawStudyResult result = runDrawStudy(draws, input, host);
    QCOMPARE(host.questions, QList<QDate>{QDate(2014, 1, 4)}); // the earlier draw the fourth repeats
    QVERIFY(result.stopped);
}

void TestHistoricalAnalysis::richText() {
    const QByteArray rtf =
        richTextDocument({"Wie oft gab es bei der überübernächsten Ziehung", " ", "{a\\b}\tœ€Ω"});
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(rtf.trimmed().endsWith('}'));
    QVERIFY(rtf.contains("der \\'fcber\\'fcbern\\'e4chsten Ziehung\\par"));
    QVERIFY(rtf.contains("\\par\r\n \\par\r\n"));
    // Braces and backslashes escaped, the ANSI code page's own characters as bytes, others as Unicode.
    QVERIFY(rtf.contains("\\{a\\\\b\\}\\tab \\'9c\\'80\\u937?\\par"));
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        QVERIFY(depth >= 0);
    }
    QCOMPARE(depth, 0);
}

void TestHistoricalAnalysis::windowParameterTest() {
    MainWindow w(QDate(2040, 1, 1), wednesdaysAndSaturdays(120));
    const std::vector<DrawRecord> draws = readAllDraws(w.drawPath());
    auto* listBox = w.child<QCheckBox>("CheckBox20");
    listBox->setChecked(true);
    QVERIFY(w.named<QCheckBox>("Neuberechnung  nur wenn ein 3er erzielt wurde") ==
            w.child<QCheckBox>("CheckBox31"));
    w.child<DateField>("DateTimePicker1")->setDate(draws[100].date());
    w.form->setRowCells(4, {"1", "2", "3", "4", "5", "6"});
    const std::array<QString, 6> usersRow = w.form->rowCells(4);
    w.desktop.inputAnswers = {"4711"};
    QTest::mouseClick(
        w.named<QPushButton>("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
        Qt::LeftButton);
    QVERIFY(listBox->isChecked()); // restored
    // The replay's last tips replaced the user's: said at the end, and one undo brings them back.
    QVERIFY(w.form->rowCells(4) != usersRow);
    QCOMPARE(w.form->statusPanelText(1), QString("Die Analyse hat die Tipps ersetzt. Bearbeiten → Rückgängig "
                                                 "(Strg+Z) holt Ihre Tipps zurück."));
    w.form->undoTips();
    QCOMPARE(w.form->rowCells(4), usersRow);
    w.form->redoTips();
    QCOMPARE(w.desktop.log.filter("open: ").size(), 1);
    QCOMPARE(w.desktop.log.filter("open: ").first(), "open: " + w.form->shellFields().Home + "Test.txt");
    const QStringList report = TextFile::read(w.form->shellFields().Home + "Test.txt");
    QCOMPARE(report.size(), 16);
    QCOMPARE(report.last(), QString("20 Ziehungen"));
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), draws.back().date());
    QVERIFY(w.form->activity().isIdle());

    // The command-line companion runs the same replay: the same report.
    const QByteArray windowReport = fileBytes(w.form->shellFields().Home + "Test.txt");
    QFile::remove(w.form->shellFields().Home + "Test.txt");
    QProcess cli;
    cli.start(QStringLiteral(QUINTORA_CLI),
              QStringList{"--home", w.dir.path(), "--end", Formats::date(draws[100].date()), "analyse",
                          "parameters", "--seed", "4711"});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(fileBytes(w.form->shellFields().Home + "Test.txt"), windowReport);
    const QByteArray json = cli.readAllStandardOutput();
    QVERIFY2(json.contains("\"draws\":20"), json.constData());
}

void TestHistoricalAnalysis::windowLuckyNumberNotAnInteger() {
    MainWindow w(QDate(2040, 1, 1), wednesdaysAndSaturdays(60));
    auto* listBox = w.child<QCheckBox>("CheckBox20");
    listBox->setChecked(true);
    w.desktop.inputAnswers = {"12x"};
    w.form->BitBtn9Click();
    QCOMPARE(w.desktop.messages, QStringList{"Fehler bei Eingabe der Zufallszahl"});
    QVERIFY(listBox->isChecked());
    QVERIFY(!QFile::exists(w.form->shellFields().Home + "Test.txt"));
}

void TestHistoricalAnalysis::windowStopsWithEscapeAndWritesNothing() {
    MainWindow w(QDate(2040, 1, 1), wednesdaysAndSaturdays(400));
    const std::vector<DrawRecord> draws = readAllDraws(w.drawPath());
    w.child<DateField>("DateTimePicker1")->setDate(draws[10].date());
    auto* listBox = w.child<QCheckBox>("CheckBox20");
    listBox->setChecked(true);
    w.desktop.inputAnswers = {"4711"};
    auto* otherButton = w.child<QPushButton>("BitBtn19");
    // While the replay runs, the rest of the window takes no input; Escape stops it.
    QTimer::singleShot(0, w.form.get(), [&] {
        QVERIFY(w.form->activity().isRunning(ActivityState::Activity::AnalysingParameters));
        QCOMPARE(w.child<QPushButton>("BitBtn9")->text(), QString("&Anhalten"));
        if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty())
            w.form->grab().save(shots + "/analysis-running.png");
        QTest::mouseClick(otherButton, Qt::LeftButton);
        QTest::keyClick(w.child<DateField>("DateTimePicker1"), Qt::Key_Escape);
    });
    w.form->BitBtn9Click();
    const ActivityState& activity = w.form->activity();
    const auto parameters = ActivityState::Activity::AnalysingParameters;
    QVERIFY(!activity.isRunning(parameters));
    QVERIFY(activity.stopRequested(parameters));
    QVERIFY2(activity.done(parameters) < activity.total(parameters),
             qPrintable(QString("%1 of %2").arg(activity.done(parameters)).arg(activity.total(parameters))));
    QVERIFY(!QFile::exists(w.form->shellFields().Home + "Test.txt"));
    QVERIFY(w.desktop.log.filter("open: ").isEmpty());
    QVERIFY(w.desktop.log.filter("input: Bei wievielen").isEmpty()); // the other analysis did not start
    QVERIFY(listBox->isChecked());
    QVERIFY(w.form->statusPanelText(1).startsWith("Analyse angehalten nach "));
    QVERIFY(w.form->statusPanelText(0).isEmpty()); // the progress is gone
    QCOMPARE(w.child<QPushButton>("BitBtn9")->text(),
             QString("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"));
}

void TestHistoricalAnalysis::drawStudyTallyCountsAsTheScan() {
    // A round without a draw that reaches the threshold counts from the tally of earlier draws; a round
    // with one reads every earlier draw in file order to ask about each. With threshold 0 (every draw
    // asks, every answer Yes) every round reads its draws; with 7 none does. Both must count alike, on
    // random files: damaged numbers, days twice, out of date order, other weekdays, window starts.
    QRandomGenerator random(77);
    for (int file = 0; file < 12; ++file) {
        std::vector<DrawRecord> draws;
        QDate day(2010, 1, 2);
        const int size = random.bounded(1, 400);
        for (int i = 0; i < size; ++i) {
            DrawRecord record;
            record.setDate(day);
            if (random.bounded(15) != 0)
                day = day.addDays(random.bounded(1, 5));
            const bool damaged = random.bounded(8) == 0;
            for (int k = 1; k <= 7; ++k)
                record.setByte(k, quint8(damaged ? random.bounded(0, 64) : random.bounded(1, 50)));
            draws.push_back(record);
        }
        if (file % 3 == 2 && draws.size() > 3)
            std::swap(draws[1], draws[draws.size() / 2]); // out of date order
        DrawStudyInput input;
        input.start = draws[std::size_t(random.bounded(int(draws.size())))].date();
        input.windowStart =
            random.bounded(4) == 0 ? QDate() : QDate(2010, 1, 2).addDays(random.bounded(0, 300));
        input.weekendDraws = random.bounded(3) != 0;
        input.wednesdayDraws = random.bounded(3) != 0;
        RecordingHost tallied, scanned;
        input.threshold = 7;
        const DrawStudyResult fromTally = runDrawStudy(draws, input, tallied);
        input.threshold = 0;
        const DrawStudyResult fromScan = runDrawStudy(draws, input, scanned);
        QVERIFY(tallied.questions.isEmpty());
        QCOMPARE(fromTally.draws, fromScan.draws);
        QCOMPARE(fromTally.earlier, fromScan.earlier);
        QCOMPARE(fromTally.next1, fromScan.next1);
        QCOMPARE(fromTally.next3, fromScan.next3);
        QCOMPARE(qlonglong(scanned.questions.size()),
                 std::accumulate(fromScan.earlier.begin(), fromScan.earlier.end(), qlonglong(0)));
    }
}

void TestHistoricalAnalysis::windowDrawStudy() {
    MainWindow w(QDate(2040, 1, 1), recordsFromRows(handMade));
    w.child<DateField>("DateTimePicker1")->setDate(QDate(2014, 1, 4));
    auto* button = w.named<QPushButton>("Historische Analyse beginnend mit dem oben gewähltem Datum");

    // No: the question names the earlier draw, and nothing is written.
    w.desktop.inputAnswers = {"6"};
    w.desktop.yesNoAnswers = {false};
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(w.desktop.log.contains(
        "input: Bei wievielen Zahlen Übereinstellung stoppen? | Ziehungsergebnis vergleichen | 6"));
    QVERIFY2(w.desktop.log.filter("question: ")
                 .join('\n')
                 .contains("Ziehung gefunden | Ein Treffer gefunden am :04.01.2014  Weiter?"),
             qPrintable(w.desktop.log.join('\n')));
    QVERIFY(!QFile::exists(w.form->shellFields().Home + "Test.rtf"));

    // Yes: the report, opened.
    w.desktop.inputAnswers = {"6"};
    w.desktop.yesNoAnswers = {true};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.desktop.log.filter("open: ").last(), "open: " + w.form->shellFields().Home + "Test.rtf");
    const QByteArray rtf = fileBytes(w.form->shellFields().Home + "Test.rtf");
    QVERIFY(rtf.contains("Treffer von Ziehungen in der Datenbank\\par\r\n0x    =>0\\par"));
    QVERIFY(rtf.contains("6x    =>1\\par"));

    // The command-line companion writes the same report.
    QFile::remove(w.form->shellFields().Home + "Test.rtf");
    QProcess cli;
    cli.start(QStringLiteral(QUINTORA_CLI), QStringList{"--home", w.dir.path(), "--end", "04.01.2014",
                                                        "analyse", "draws", "--threshold", "6"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(fileBytes(w.form->shellFields().Home + "Test.rtf"), rtf);
    QCOMPARE(cli.readAllStandardOutput().trimmed(),
             QByteArray(R"({"earlier":[0,0,3,2,0,0,1],"next1":[1,0,2,1,0,0,0],"next2":[1,0,1,1,0,0,0],)"
                        R"("next3":[1,0,0,0,0,0,1],"draws":4})"));

    // A threshold that is no integer ends it before anything runs.
    QFile::remove(w.form->shellFields().Home + "Test.rtf");
    w.desktop.inputAnswers = {"sechs"};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.desktop.messages.last(), QString("\"sechs\" ist keine gültige ganze Zahl."));
    QVERIFY(!QFile::exists(w.form->shellFields().Home + "Test.rtf"));
}

QTEST_MAIN(TestHistoricalAnalysis)
#include "tst_historical_analysis.moc"
