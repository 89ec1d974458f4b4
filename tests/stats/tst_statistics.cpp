#include "stats/statistics.h"
#include "support/draw_fixture.h"

#include <QtTest>

namespace {

const MessageCatalogue texts;

DrawWindow period(const char* start, const char* end, bool weekend = true, bool wednesday = true) {
    return {QDate::fromString(start, "dd.MM.yyyy"), QDate::fromString(end, "dd.MM.yyyy"), true, weekend,
            wednesday};
}

double valueOf(const ChartData& chart, int number) {
    return chart.points[std::size_t(number - 1)].value;
}

// Ten Saturday draws from 06.04.2013 on (the last six from the cut-over on, without Zusatzzahl):
// draw i has the numbers i+1 .. i+6 and Zusatzzahl 40+i before the cut-over.
std::vector<DrawRecord> tenDraws() {
    std::vector<DrawRow> rows;
    QDate day(2013, 4, 6);
    for (int i = 0; i < 10; ++i, day = day.addDays(7)) {
        DrawRow row{day.toString("dd.MM.yyyy"), {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}};
        row.zusatzzahl = hasZusatzzahl(day) ? 40 + i : 0;
        rows.push_back(row);
    }
    return recordsFromRows(rows);
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    void frequencyCountsNumbersAndZusatzzahl();
    void startDateCountsForFrequencyOnly();
    void noWeekdayBoxCountsNothing();
    void overdueValues();
    void barsOfPrimesAreRed();
    void titleRoundsHalfToEven_data();
    void titleRoundsHalfToEven();
};

void TestStatistics::frequencyCountsNumbersAndZusatzzahl() {
    const ChartData chart = frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts);
    QCOMPARE(int(chart.points.size()), 49);
    for (int n = 1; n <= 49; ++n)
        QCOMPARE(chart.points[std::size_t(n - 1)].x, n);
    QCOMPARE(valueOf(chart, 1), 1.0);
    QCOMPARE(valueOf(chart, 6), 6.0);
    QCOMPARE(valueOf(chart, 15), 1.0);
    // Zusatzzahlen 40..43 of the four draws before 04.05.2013; the six later draws count six numbers.
    QCOMPARE(valueOf(chart, 40), 1.0);
    QCOMPARE(valueOf(chart, 43), 1.0);
    QCOMPARE(valueOf(chart, 44), 0.0);
    double total = 0;
    for (const ChartPoint& point : chart.points)
        total += point.value;
    QCOMPARE(total, 10 * 6 + 4.0);
    QVERIFY(!chart.axisAuto);
    QCOMPARE(chart.axisMin, 0.0);
    QCOMPARE(chart.axisMax, 6.0);
}

void TestStatistics::startDateCountsForFrequencyOnly() {
    // The first draw (06.04.2013: 1..6, Zusatzzahl 40) lies on the start date.
    const DrawWindow window = period("06.04.2013", "31.12.2013");
    QCOMPARE(valueOf(frequencyStatistic(tenDraws(), window, texts), 1), 1.0);
    QCOMPARE(valueOf(frequencyStatistic(tenDraws(), window, texts), 40), 1.0);
    const ChartData overdue = overdueStatistic(tenDraws(), window, texts);
    QCOMPARE(valueOf(overdue, 1), 10.0); // never drawn in the nine counted draws
    QCOMPARE(valueOf(overdue, 40), 10.0);
}

void TestStatistics::noWeekdayBoxCountsNothing() {
    const ChartData frequency =
        frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013", false, false), texts);
    for (const ChartPoint& point : frequency.points)
        QCOMPARE(point.value, 0.0);
    QVERIFY(!frequency.title); // the average cannot be formed: the chart keeps its title
    const ChartData overdue =
        overdueStatistic(tenDraws(), period("09.10.1955", "31.12.2013", false, false), texts);
    for (const ChartPoint& point : overdue.points)
        QCOMPARE(point.value, 1.0);
    // Only Wednesdays: these Saturday draws do not count either.
    QCOMPARE(
        valueOf(frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013", false, true), texts), 6),
        0.0);
}

void TestStatistics::overdueValues() {
    const ChartData chart = overdueStatistic(tenDraws(), period("01.01.2013", "31.12.2013"), texts);
    QCOMPARE(chart.title, std::optional<QString>(texts.text(28)));
    QCOMPARE(valueOf(chart, 15), 1.0); // in the latest counted draw
    QCOMPARE(valueOf(chart, 10), 1.0);
    QCOMPARE(valueOf(chart, 9), 2.0);
    QCOMPARE(valueOf(chart, 1), 10.0);  // drawn in the first of the ten draws only
    QCOMPARE(valueOf(chart, 30), 11.0); // never drawn in ten counted draws
    QCOMPARE(chart.axisMin, 1.0);
    QCOMPARE(chart.axisMax, 11.0);
    // The end date is inclusive and limits the period.
    QCOMPARE(valueOf(overdueStatistic(tenDraws(), period("01.01.2013", "13.04.2013"), texts), 7), 1.0);
}

void TestStatistics::barsOfPrimesAreRed() {
    const QList<int> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (const ChartData& chart : {frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts),
                                   overdueStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts)}) {
        for (const ChartPoint& point : chart.points)
            QCOMPARE(point.colour, primes.contains(point.x) ? BarColour::Red : BarColour::Green);
    }
}

void TestStatistics::titleRoundsHalfToEven_data() {
    QTest::addColumn<int>("lastNumber");
    QTest::addColumn<QString>("crossSum");
    // Two draws: 1..6 (cross sum 21) and 1..5 with lastNumber.
    QTest::newRow("21.5 -> 22") << 7 << "22";
    QTest::newRow("22.5 -> 22") << 9 << "22";
    QTest::newRow("23.5 -> 24") << 11 << "24";
    QTest::newRow("22 stays") << 8 << "22";
}

void TestStatistics::titleRoundsHalfToEven() {
    QFETCH(int, lastNumber);
    QFETCH(QString, crossSum);
    const std::vector<DrawRecord> draws =
        recordsFromRows({{"04.05.2013", {1, 2, 3, 4, 5, 6}}, {"08.05.2013", {1, 2, 3, 4, 5, lastNumber}}});
    const ChartData chart = frequencyStatistic(draws, period("09.10.1955", "31.12.2013"), texts);
    QCOMPARE(chart.title.value_or("none"), "Zahlenverteilung     Ziehungen: 2    Quersumme: " + crossSum);
    QCOMPARE(roundHalfEven(0.5), 0LL);
    QCOMPARE(roundHalfEven(1.5), 2LL);
    QCOMPARE(roundHalfEven(2.4999), 2LL);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
