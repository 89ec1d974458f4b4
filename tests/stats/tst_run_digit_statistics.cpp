/*
 * Checks the run, Superzahl and digit statistics as plain functions on small draw lists, with no
 * window. Each test builds rows, chooses a period, calls one statistic and compares its points,
 * title and axis. One test cross-checks the run statistic against the tip check on 400 seeded
 * random draws, some of them damaged.
 */
#include "check/tip_check.h"
#include "stats/digit_statistics.h"
#include "stats/run_statistics.h"
#include "support/draw_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

const MessageCatalogue texts;

QDate day(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), "dd.MM.yyyy");
}

// The third flag is always on; weekend and wednesday choose which draw days count.
DrawWindow period(const char* start, const char* end, bool weekend = true, bool wednesday = true) {
    return {day(start), day(end), true, weekend, wednesday};
}

// Looks a point up by category, since charts start at different numbers; -1 marks a category the
// chart lacks, unlike a count of 0.
double valueAt(const ChartData& chart, int x) {
    for (const ChartPoint& point : chart.points) {
        if (point.x == x)
            return point.value;
    }
    return -1;
}

} // namespace

class TestRunDigitStatistics : public QObject {
    Q_OBJECT

private slots:
    void runsOfConsecutiveNumbers();
    void runTestGivesTheTipCheckAnswer();
    void superzahlFrequencyDates();
    void superzahlOverdueStartsAfterAugust1995();
    void digitStatistics();
    void endBeforeStartShowsTheYearBeforeTheEnd();
};

void TestRunDigitStatistics::runsOfConsecutiveNumbers() {
    const std::vector<DrawRecord> draws = recordsFromRows({
        {"02.05.2013", {20, 21, 22, 23, 40, 41}, 1}, // on the start date: not counted
        {"04.05.2013", {3, 4, 5, 6, 30, 44}, 0},
        {"08.05.2013", {9, 15, 20, 33, 46, 48}, 0},
        {"01.05.2013", {9, 15, 20, 33, 46, 48}, 10}, // 9 and the Zusatzzahl 10: no pair
    });
    // Only 04.05 (3 4 5 6 30 44) and 08.05 count. Pairs 3-4, 4-5 and 5-6 give 3, triples 3-4-5 and
    // 4-5-6 give 2, and the quad 3 to 6 gives the 1 checked last.
    const DrawWindow window = period("02.05.2013", "31.12.2013");

    const ChartData pairs = runStatistic(RunLength::Pairs, draws, window, texts);
    QCOMPARE(int(pairs.points.size()), 48);
    QCOMPARE(valueAt(pairs, 3), 1.0);
    QCOMPARE(valueAt(pairs, 4), 1.0);
    QCOMPARE(valueAt(pairs, 5), 1.0);
    QCOMPARE(valueAt(pairs, 6), 0.0);
    QCOMPARE(valueAt(pairs, 9), 0.0);
    QCOMPARE(valueAt(pairs, 20), 0.0);
    QCOMPARE(pairs.title.value_or(""), QString("Ziehungen: 2     Paare gefunden : 3"));
    // Pairs get a fixed axis ending at the largest count, here 1.
    QVERIFY(!pairs.axisAuto);
    QCOMPARE(pairs.axisMax, 1.0);

    const ChartData triples = runStatistic(RunLength::Triples, draws, window, texts);
    QCOMPARE(int(triples.points.size()), 47);
    QCOMPARE(valueAt(triples, 3), 1.0);
    QCOMPARE(valueAt(triples, 4), 1.0);
    QCOMPARE(valueAt(triples, 5), 0.0);
    QCOMPARE(triples.title.value_or(""), QString("Ziehungen: 2     Dreier gefunden : 2"));

    // Quads: 49 points, automatic axis; 47, 48 and 49 are always 0.
    const std::vector<DrawRecord> high = recordsFromRows({{"04.05.2013", {1, 46, 47, 48, 49, 30}}});
    // 1, 46, 47, 48, 49, 30 hold one quad, 46 to 49, counted under its first number.
    const ChartData quads = runStatistic(RunLength::Quads, high, window, texts);
    QCOMPARE(int(quads.points.size()), 49);
    QVERIFY(quads.axisAuto);
    QCOMPARE(valueAt(quads, 46), 1.0);
    QCOMPARE(valueAt(quads, 47), 0.0);
    QCOMPARE(valueAt(quads, 48), 0.0);
    QCOMPARE(valueAt(quads, 49), 0.0);
    QCOMPARE(valueAt(runStatistic(RunLength::Quads, draws, window, texts), 3), 1.0);
}

void TestRunDigitStatistics::runTestGivesTheTipCheckAnswer() {
    // Sound draws and damaged ones (a winning number 0, a number twice): the statistic must count what
    // the tip check says of the run with "0" in the other places.
    QRandomGenerator random(7);
    std::vector<DrawRecord> draws;
    QDate date(2014, 1, 4);
    // Seed 7 gives the same draws on every run. Every fourth draw is damaged: six bytes from 1 to
    // 11, or from 0 to 11 when i is a multiple of 8, so repeats and a 0 can occur; the others are
    // six distinct numbers from 1 to 49.
    for (int i = 0; i < 400; ++i, date = date.addDays(7)) {
        DrawRecord record;
        record.setDate(date);
        if (i % 4 == 0) {
            for (int k = 1; k <= 6; ++k)
                record.setByte(k, quint8(random.bounded(i % 8 == 0 ? 0 : 1, 12)));
        } else {
            QList<int> numbers;
            while (numbers.size() < 6) {
                const int n = random.bounded(1, 50);
                if (!numbers.contains(n))
                    numbers << n;
            }
            for (int k = 1; k <= 6; ++k)
                record.setByte(k, quint8(numbers[k - 1]));
        }
        draws.push_back(record);
    }
    // Opens before the first draw on 04.01.2014 and ends after the last, so all 400 count.
    const DrawWindow window = period("01.01.2014", "31.12.2030");
    for (const RunLength length : {RunLength::Pairs, RunLength::Triples, RunLength::Quads}) {
        // The enum's integer value is used both as the number of tip places filled and as the win
        // count that marks a hit.
        const int runLength = int(length);
        std::array<int, 50> expected{};
        for (const DrawRecord& record : draws) {
            const CurrentDraw draw = CurrentDraw::fromRecord(record, 0);
            // Pairs try first numbers 1 to 48, triples and quads 1 to 47, so the expected quad
            // counts for 48 and 49 stay 0.
            for (int first = 1; first <= (length == RunLength::Pairs ? 48 : 47); ++first) {
                std::array<QString, 6> tip;
                for (int place = 0; place < 6; ++place)
                    tip[std::size_t(place)] = QString::number(place < runLength ? first + place : 0);
                if (Zettelcheck(tip, draw, QString()).Gewinn == runLength)
                    ++expected[std::size_t(first)];
                // runHits is checked only up to 47, the range all three lengths share.
                if (first <= 47)
                    QCOMPARE(runHits(record, first, runLength), Zettelcheck(tip, draw, QString()).Gewinn);
            }
        }
        const ChartData chart = runStatistic(length, draws, window, texts);
        for (const ChartPoint& point : chart.points)
            QCOMPARE(point.value, double(expected[std::size_t(point.x)]));
    }
}

void TestRunDigitStatistics::superzahlFrequencyDates() {
    const std::vector<DrawRecord> draws = recordsFromRows({
        {"30.11.1991", {1, 2, 3, 4, 5, 6}, 7, 1}, // Saturday before 07.12.1991
        {"07.12.1991", {1, 2, 3, 4, 5, 6}, 7, 2}, // Saturday, counted
        {"29.11.1995", {1, 2, 3, 4, 5, 6}, 7, 3}, // Wednesday before 01.12.1995
        {"06.12.1995", {1, 2, 3, 4, 5, 6}, 7, 4}, // Wednesday, counted
        {"10.12.1995", {1, 2, 3, 4, 5, 6}, 7, 5}, // Sunday, never
        {"14.12.1995", {1, 2, 3, 4, 5, 6}, 7, 6}, // Thursday, never
        {"16.12.1995", {1, 2, 3, 4, 5, 6}, 7, 2}, // Saturday, counted
    });
    ChartData chart = superzahlFrequency(draws, period("01.01.1980", "31.12.1995"), texts);
    QCOMPARE(int(chart.points.size()), 10);
    // 2 counts on 07.12.1991 and 16.12.1995, and 4 on 06.12.1995; the other rows fall before a
    // start or on a day never counted.
    const QList<double> expected = {0, 0, 2, 0, 1, 0, 0, 0, 0, 0};
    for (int k = 0; k <= 9; ++k)
        QCOMPARE(chart.points[std::size_t(k)].value, expected[k]);
    QCOMPARE(chart.title.value_or(""), QString("Wie oft wurden die einzelnen Superzahlen gezogen?"));
    QCOMPARE(chart.axisMin, 0.0);
    QCOMPARE(chart.axisMax, 2.0);
    // Without Wednesday draws; and a start date after the fixed dates moves both starts.
    QCOMPARE(
        superzahlFrequency(draws, period("01.01.1980", "31.12.1995", true, false), texts).points[4].value,
        0.0);
    // Starting on 08.12.1995 leaves only 16.12.1995, so 2 drops to 1.
    QCOMPARE(superzahlFrequency(draws, period("08.12.1995", "31.12.1995"), texts).points[2].value, 1.0);
}

void TestRunDigitStatistics::superzahlOverdueStartsAfterAugust1995() {
    const std::vector<DrawRecord> draws = recordsFromRows({
        {"29.07.1995", {1, 2, 3, 4, 5, 6}, 7, 9}, // before 01.08.1995
        {"05.08.1995", {1, 2, 3, 4, 5, 6}, 7, 1},
        {"12.08.1995", {1, 2, 3, 4, 5, 6}, 7, 2},
        {"19.08.1995", {1, 2, 3, 4, 5, 6}, 7, 1},
    });
    // Only the three August draws count: 1 is in the latest, 2 one draw earlier, and 9 only in the
    // ignored July draw, so it gets 3, the counted draws.
    const ChartData chart = superzahlOverdue(draws, period("01.01.1990", "31.12.1995"), texts);
    QCOMPARE(chart.points[1].value, 1.0); // in the latest counted draw
    QCOMPARE(chart.points[2].value, 2.0);
    QCOMPARE(chart.points[9].value, 3.0); // never in the three counted draws
    QCOMPARE(chart.title.value_or(""), QString("Welche Superzahl wurde am längsten nicht gezogen?"));
}

void TestRunDigitStatistics::digitStatistics() {
    const std::vector<DrawRecord> draws = recordsFromRows({
        {"01.05.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "0000000", "000000"}, // no digits: skipped
        {"04.05.2013", {1, 2, 3, 4, 5, 6}, 0, 1, "1234567", "112233"},
        {"08.05.2013", {1, 2, 3, 4, 5, 6}, 0, 1, "7654321", "445566"},
    });
    const QDate start = day("01.05.2013"), end = day("31.12.2013");

    // Place 8 of Spiel 77 and place 7 of Super 6, one past each game's last place, take every
    // digit; 0 is in neither counted draw and gets 2.
    ChartData chart = digitStatistic(DigitGame::Spiel77, 8, DigitMode::Overdue, draws, start, end, texts);
    for (int digit = 1; digit <= 7; ++digit)
        QCOMPARE(chart.points[std::size_t(digit)].value, 1.0); // anywhere in the latest draw
    QCOMPARE(chart.points[0].value, 2.0);
    QCOMPARE(chart.points[0].colour, BarColour::Green);
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung  Ziehungen: 2    Quersumme: 28"));

    // Place 1 holds 1 on 04.05 and 7 on 08.05.
    chart = digitStatistic(DigitGame::Spiel77, 1, DigitMode::HowOften, draws, start, end, texts);
    QCOMPARE(chart.points[1].value, 1.0);
    QCOMPARE(chart.points[7].value, 1.0);
    QCOMPARE(chart.points[0].value, 0.0); // the draw without digits does not count even here
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung  Ziehungen: 2    Quersumme: 4"));

    chart = digitStatistic(DigitGame::Super6, 7, DigitMode::HowOften, draws, start, end, texts);
    QCOMPARE(chart.points[1].value, 2.0);
    QCOMPARE(chart.points[6].value, 2.0);
    QCOMPARE(chart.axisMin, 0.0);
    QCOMPARE(chart.axisMax, 2.0);

    // Place 6 is 3 on 04.05 and 6 on 08.05, the latest: 6 gets 1 and 3 gets 2.
    chart = digitStatistic(DigitGame::Super6, 6, DigitMode::Overdue, draws, start, end, texts);
    QCOMPARE(chart.points[6].value, 1.0);
    QCOMPARE(chart.points[3].value, 2.0);

    // A window ending 02.05.2013 holds no counted draw, and the title is then left empty.
    QVERIFY(!digitStatistic(DigitGame::Super6, 7, DigitMode::Overdue, draws, start, day("02.05.2013"), texts)
                 .title);

    // Each game on its own: in a file without flags a game whose digits are all 0 is unknown, even when
    // the other game's digits are known; a draw that says its Super 6 number is 000000 drew six zeros.
    std::vector<DrawRecord> withZeros = draws;
    withZeros.push_back(recordFromRow({"11.05.2013", {1, 2, 3, 4, 5, 6}, 0, 1, "1000000", "000000"}));
    // The new draw's 000000 counts as unknown, so 0 stays 0 and Super 6 counts two draws, while
    // its Spiel 77 digits still count for three.
    chart = digitStatistic(DigitGame::Super6, 7, DigitMode::HowOften, withZeros, start, end, texts);
    QCOMPARE(chart.points[0].value, 0.0);
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung  Ziehungen: 2    Quersumme: 21"));
    chart = digitStatistic(DigitGame::Spiel77, 7, DigitMode::HowOften, withZeros, start, end, texts);
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung  Ziehungen: 3    Quersumme: 3"));

    // Once set explicitly, the zeros are known and six of them are counted.
    withZeros.back().setSuper6(std::array<int, 6>{0, 0, 0, 0, 0, 0});
    chart = digitStatistic(DigitGame::Super6, 7, DigitMode::HowOften, withZeros, start, end, texts);
    QCOMPARE(chart.points[0].value, 6.0);
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung  Ziehungen: 3    Quersumme: 14"));
    // ... and the reverse: Spiel 77 unknown, Super 6 known: only Super 6 counts the draw.
    withZeros.back().setSpiel77(std::nullopt);
    // With Spiel 77 cleared, the extra draw adds nothing to that game.
    QCOMPARE(digitStatistic(DigitGame::Spiel77, 7, DigitMode::HowOften, withZeros, start, end, texts).title,
             digitStatistic(DigitGame::Spiel77, 7, DigitMode::HowOften, draws, start, end, texts).title);
}

void TestRunDigitStatistics::endBeforeStartShowsTheYearBeforeTheEnd() {
    // An end before the start moves the start to one year before the end; otherwise the start
    // stays.
    QCOMPARE(digitStatisticStart(day("01.01.2014"), day("01.06.2013")), day("01.06.2012"));
    QCOMPARE(digitStatisticStart(day("01.01.2012"), day("01.06.2013")), day("01.01.2012"));
}

QTEST_GUILESS_MAIN(TestRunDigitStatistics)
#include "tst_run_digit_statistics.moc"
