/*
 * Checks the search of tip rows through stored draws, where HistorySearch::search walks the draws
 * of a date period that pass its weekday filter. It compares every sheet row with each draw and
 * asks a host whether to go on whenever a row reaches the hit threshold. The Answers host records
 * every question as "date/row/hits" and replays scripted yes/no answers, so each test can check
 * which stops were asked, how many draws were searched and the tally per hit count. The same
 * search is then driven through the window's button with scripted dialogs, and through the
 * command-line program, whose JSON output is parsed.
 */
#include "check/history_search.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "ui/form1.h"

#include "ui/date_field.h"
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

namespace {

// Against the two rows of twoRows these give 6 and 5 hits on 15.04., 5 and 6 on 18.04., 0 and 0 on
// 19.04. and 3 and 3 on 22.04. The Sunday draw is searched along with the Saturdays: with
// Wednesdays off, periodAndWeekdays still finds two draws, 18.04. and 19.04.
const std::vector<DrawRow> draws = {
    {"14.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},       // a Tuesday: never searched
    {"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},       // Wednesday
    {"18.04.2015", {1, 2, 3, 4, 5, 7}, 0, 2},       // Saturday
    {"19.04.2015", {10, 11, 12, 13, 14, 15}, 0, 3}, // Sunday
    {"22.04.2015", {1, 2, 3, 40, 41, 42}, 0, 4},    // Wednesday
};

// Fills only the first two of the fourteen rows; the other twelve stay empty, which is why a
// threshold of 0 asks 4 × 14 times.
SheetRows twoRows() {
    SheetRows rows;
    rows[0] = {"1", "2", "3", "4", "5", "6"};
    rows[1] = {"1", "2", "3", "4", "5", "7"};
    return rows;
}

// Answers as told and records every question.
struct Answers : HistorySearch::Host {
    std::vector<bool> answers; // used in order; then Yes
    QStringList asked;         // "dd.mm.yyyy/row/hits"
    int drawsShown = 0;
    // Indexed by row − 1, since rowChecked receives rows counted from 1.
    std::array<QString, 14> labels;
    void searching(const DrawRecord&, int) override { ++drawsShown; }
    void rowChecked(int row, const HistorySearch::HitLabel& label) override {
        labels[std::size_t(row - 1)] = label.text;
    }
    // Every stop is recorded before it is answered, so asked also holds the question whose No ends
    // the search.
    bool goOn(const HistorySearch::Stop& stop) override {
        asked << QString("%1/%2/%3")
                     .arg(stop.date.toString("dd.MM.yyyy"))
                     .arg(stop.row)
                     .arg(stop.result.Gewinn);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// Covers 14.04. to 22.04.2015 with both ends inside, so all five fixture draws fall in the period
// and only the weekday flags and the Tuesday rule decide.
HistorySearch::Period period(bool saturdays = true, bool wednesdays = true) {
    return {QDate(2015, 4, 14), QDate(2015, 4, 22), saturdays, wednesdays};
}

} // namespace

class TestHistorySearch : public QObject {
    Q_OBJECT

private slots:
    void thresholds();
    void periodAndWeekdays();
    void hitLabels();
    void windowSearch();
    void commandLine();
};

void TestHistorySearch::thresholds() {
    const std::vector<DrawRecord> records = recordsFromRows(draws);
    Answers host;
    HistorySearch::Result result = HistorySearch::search(records, twoRows(), QString(), 6, period(), host);
    // Threshold 6 stops only where a row has all six: row 1 on 15.04. and row 2 on 18.04. Both
    // stops are answered Yes because answers is empty.
    QCOMPARE(host.asked, (QStringList{"15.04.2015/1/6", "18.04.2015/2/6"}));
    QCOMPARE(result.searched, 4); // the Tuesday draw is left out
    // Comparisons of complete rows: 6 and 5, 5 and 6, 0 and 0, 3 and 3.
    QCOMPARE(result.tally, (std::array<int, 7>{2, 0, 0, 2, 0, 2, 2}));
    QVERIFY(!result.ended);

    // Two rows of one draw ask in row order; "No" ends the search at once.
    Answers stopping;
    stopping.answers = {true, false};
    // Threshold 5: on 15.04. row 1 (6 hits) asks and gets Yes, then row 2 (5 hits) asks and gets
    // No, so no later draw is searched.
    result = HistorySearch::search(records, twoRows(), QString(), 5, period(), stopping);
    QCOMPARE(stopping.asked, (QStringList{"15.04.2015/1/6", "15.04.2015/2/5"}));
    QVERIFY(result.ended);
    QCOMPARE(result.searched, 1);

    // Threshold 0: every row of every searched draw asks, the empty rows too.
    Answers all;
    result = HistorySearch::search(records, twoRows(), QString(), 0, period(), all);
    // The first searched draw is 15.04., not the Tuesday, so its rows 1 and 2 come first and entry
    // 2 is row 3 with 0 hits.
    QCOMPARE(all.asked.size(), 4 * 14);
    QCOMPARE(all.asked[2], QString("15.04.2015/3/0"));
}

void TestHistorySearch::periodAndWeekdays() {
    const std::vector<DrawRecord> records = recordsFromRows(draws);
    Answers host;
    // Both ends included.
    HistorySearch::Period both{QDate(2015, 4, 15), QDate(2015, 4, 18), true, true};
    // Threshold 7 is never reached, so no question is asked and the shared host's answers do not
    // matter; only the count of admitted draws is checked.
    QCOMPARE(HistorySearch::search(records, twoRows(), QString(), 7, both, host).searched, 2);
    // Saturdays off: 15.04. and 22.04. remain.
    QCOMPARE(HistorySearch::search(records, twoRows(), QString(), 7, period(false, true), host).searched, 2);
    // Wednesdays off: 18.04. and the Sunday 19.04. remain.
    QCOMPARE(HistorySearch::search(records, twoRows(), QString(), 7, period(true, false), host).searched, 2);
    QVERIFY(!HistorySearch::admits(period(), QDate(2015, 4, 14))); // a Tuesday, whatever is ticked
    QVERIFY(!HistorySearch::admits(period(), QDate(2015, 4, 20))); // a Monday
}

void TestHistorySearch::hitLabels() {
    CheckResult result;
    result.Gewinn = 2;
    result.Zusatz = true;
    result.Super = true;
    // The same result dated 01.05.2013 and 04.05.2013: only the later date shows the Superzahl and
    // turns the label red.
    const HistorySearch::HitLabel before = HistorySearch::hitLabel(result, QDate(2013, 5, 1));
    QCOMPARE(before.text, QString("2 + Z"));
    QVERIFY(!before.red);
    const HistorySearch::HitLabel after = HistorySearch::hitLabel(result, QDate(2013, 5, 4));
    QCOMPARE(after.text, QString("2 + Z + S"));
    QVERIFY(after.red);
}

void TestHistorySearch::windowSearch() {
    // The window is opened with 25.04.2015 as today and the fixture draws as its history.
    MainWindow w(QDate(2015, 4, 25), recordsFromRows(draws));
    TForm1& form = *w.form;
    const SheetRows rows = twoRows();
    form.setRowCells(1, rows[0]);
    form.setRowCells(2, rows[1]);
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2015, 4, 15));

    // A threshold that is no number: a message, nothing searched.
    w.desktop.inputAnswers = {QString("sechs")};
    QTest::mouseClick(w.named<QToolButton>("Tipps in DB suchen"), Qt::LeftButton);
    QCOMPARE(w.desktop.messages.last(), QString("\"sechs\" ist keine gültige ganze Zahl."));

    // Threshold 5 with Yes, then No: row 1 (6 hits) and row 2 (5 hits) of 15.04. both ask, and the
    // No ends the search before 18.04.
    w.desktop.inputAnswers = {QString("5")};
    w.desktop.yesNoAnswers = {true, false};
    QTest::mouseClick(w.named<QToolButton>("Tipps in DB suchen"), Qt::LeftButton);
    // The prompt is logged with its title and a 6 as its last field.
    QVERIFY(w.desktop.log.contains("input: Bei wievielen Zahlen Übereinstellung stoppen? | Tipp-Test | 6"));
    QCOMPARE(w.desktop.log.filter("question:"),
             (QStringList{"question: Ziehung gefunden | Ein Treffer gefunden am :15.04.2015   Weiter?",
                          "question: Ziehung gefunden | Ein Treffer gefunden am :15.04.2015   Weiter?"}));
    // The search ended on the first draw: it is the current draw, with the rows' hits shown.
    QCOMPARE(form.currentDraw().Datum1, QDate(2015, 4, 15));
    QCOMPARE(w.child<QLabel>("Label35")->text(), w.child<QLabel>("Label29")->text());
    // The hit labels come from the draw the search stopped on: 6 for row 1 and 5 for row 2 on
    // 15.04.
    QCOMPARE(form.hitLabel(1)->text(), QString("6"));
    QCOMPARE(form.hitLabel(2)->text(), QString("5"));
    // Ended with "No": the chart stays empty.
    QVERIFY(form.lastChart().points.empty());

    // Searched to the end: the tally of the hit counts.
    w.desktop.inputAnswers = {QString("6")};
    w.desktop.yesNoAnswers = {true, true};
    // Threshold 6 with two Yes answers: the stops on 15.04. and 18.04. are passed, all four draws
    // are searched, and so the chart is drawn.
    QTest::mouseClick(w.named<QToolButton>("Tipps in DB suchen"), Qt::LeftButton);
    // There is one point per hit count from 0 to 6; counts 6, 5 and 3 each got two rows, as in the
    // tally of thresholds.
    QCOMPARE(form.lastChart().points.size(), std::size_t(7));
    QCOMPARE(form.lastChart().points[6].value, 2.0);
    QCOMPARE(form.lastChart().points[5].value, 2.0);
    QCOMPARE(form.lastChart().points[3].value, 2.0);
    QCOMPARE(form.lastChart().title.value_or(""), QString("Treffer der Tipps in 4 Ziehungen"));
    // The six rows with 6, 5 or 3 hits fall into classes 2, 4 and 8. With no ticket number the
    // Superzahl never counts, so six correct numbers are class 2.
    QCOMPARE(form.statusPanelText(1), QString("4 Ziehungen durchsucht, 2-mal mindestens 6 Richtige. "
                                              "Gewinnklassen: 2 × GK 2, 2 × GK 4, 2 × GK 8."));
}

void TestHistorySearch::commandLine() {
    QTemporaryDir home;
    // The draw file is written into a fresh home, so the program reads only the fixture draws.
    writeDrawFile(home.filePath("Zahlen08.dat"), draws);
    // A tip file of 14 lines: its last row never becomes the ticket number.
    QStringList lines;
    // Rows 2 to 13 are empty lines of five commas; row 14 then holds 1,2,3,4,5,7.
    for (int row = 1; row <= 13; ++row)
        lines << ",,,,,";
    lines[0] = "1,2,3,4,5,6";
    lines << "1,2,3,4,5,7";
    TextFile::write(home.filePath("tips.qtf"), lines);
    const auto run = [&](const QStringList& arguments) {
        QProcess cli;
        // --end 22.04.2015 and DateTimePicker2=14.04.2015 match the program's period to period()
        // of the other tests. The program path comes from the QUINTORA_CLI macro.
        cli.start(QStringLiteral(QUINTORA_CLI), QStringList{"--home", home.path(), "--end", "22.04.2015",
                                                            "--set", "DateTimePicker2=14.04.2015"} +
                                                    arguments);
        // If the program prints no JSON object, fromJson yields a null document and object() is
        // empty, so the comparisons below fail.
        cli.waitForFinished(60000);
        return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    };
    QJsonObject result = run({"search", "--file", home.filePath("tips.qtf")});
    QCOMPARE(result["searched"].toInt(), 4);
    // Two stops, row 1 on 15.04. and row 14 on 18.04., both with six hits, show that six is the
    // threshold without --threshold; at five there would be four stops.
    QCOMPARE(result["stops"].toArray().size(), 2);
    QCOMPARE(result["stops"].toArray()[1].toObject()["row"].toInt(), 14);
    QCOMPARE(result["stops"].toArray()[1].toObject()["date"].toString(), QString("18.04.2015"));
    QCOMPARE(result["tally"].toArray()[6].toInt(), 2);
    // Per prize class 1..9 (no ticket number: six correct numbers are class 2, never 1).
    QCOMPARE(result["classes"].toArray(), QJsonArray({0, 2, 0, 2, 0, 0, 0, 2, 0}));
    QCOMPARE(result["classUnknown"].toInt(), 0);

    // Threshold 5 with this one row would stop on 15.04. (6 hits) and 18.04. (5 hits); a single
    // stop shows that --first ends the search at the first.
    result = run({"search", "--threshold", "5", "--first", "1,2,3,4,5,6"});
    QCOMPARE(result["stops"].toArray().size(), 1);

    result = run({"check", "--file", home.filePath("tips.qtf")});
    // The fourteenth line is read as a tip row, so check reports no ticket number.
    QCOMPARE(result["losnr"].toString(), QString());
    QCOMPARE(result["rows"].toArray().size(), 14);
    // Row 14, 1,2,3,4,5,7, matches 1, 2 and 3 of the 22.04. draw.
    QCOMPARE(result["rows"].toArray()[13].toObject()["hits"].toInt(), 3); // against 22.04.2015
}

QTEST_MAIN(TestHistorySearch)
#include "tst_history_search.moc"
