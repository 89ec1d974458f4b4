/*
 * Checks the chart statistics (frequency, overdue, primes/odd/even per draw, cross sums and the
 * tip-sheet distribution) against small draw lists whose bar values can be counted by hand. Each
 * test builds DrawRow values and turns them into records through the fixture's recordsFromRows. It
 * hands them, with a DrawWindow from period and the shared catalogue, to one statistic, and
 * valueOf then reads a bar by its number. The last test compares the day-count form of a window
 * with its date form on seeded random input, so any failure repeats with the same values.
 */
#include "stats/statistics.h"
#include "support/draw_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Default-constructed and shared by every statistic call; the titles compared below come from it.
const MessageCatalogue texts;

// Parses both dates as dd.MM.yyyy and sets the third field true in every window; both weekday
// flags default to true, so every Saturday and Wednesday draw counts unless a test clears one.
DrawWindow period(const char* start, const char* end, bool weekend = true, bool wednesday = true) {
    return {QDate::fromString(start, "dd.MM.yyyy"), QDate::fromString(end, "dd.MM.yyyy"), true, weekend,
            wednesday};
}

// Bars are stored in number order from 1, so number n sits at index n-1: valueOf(chart, 1) reads
// points[0].
double valueOf(const ChartData& chart, int number) {
    return chart.points[std::size_t(number - 1)].value;
}

// Ten Saturday draws from 06.04.2013 on (the last six from the cut-over on, without Zusatzzahl):
// draw i has the numbers i+1 .. i+6 and Zusatzzahl 40+i before the cut-over.
std::vector<DrawRecord> tenDraws() {
    std::vector<DrawRow> rows;
    // Starts on Saturday 06.04.2013 and steps seven days per draw, so the tenth draw falls on
    // 08.06.2013.
    QDate day(2013, 4, 6);
    for (int i = 0; i < 10; ++i, day = day.addDays(7)) {
        DrawRow row{day.toString("dd.MM.yyyy"), {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}};
        // hasZusatzzahl decides by date and 0 is written where the draw has none, so only draws
        // 0..3 (06.04 to 27.04) carry 40..43.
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
    void oneTwoThreeFourFiveSix();
    void crossSumsFillTheGaps();
    void primeShareOfTenDraws();
    void tipDistributionStopsAtTheFirstEmptyCell();
    void windowDaysAcceptAsTheDates();
};

void TestStatistics::frequencyCountsNumbersAndZusatzzahl() {
    const ChartData chart = frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts);
    QCOMPARE(int(chart.points.size()), 49);
    for (int n = 1; n <= 49; ++n)
        QCOMPARE(chart.points[std::size_t(n - 1)].x, n);
    // Number 1 is only in draw 0 (1..6), number 6 in draws 0..5, and number 15 only in draw 9
    // (10..15).
    QCOMPARE(valueOf(chart, 1), 1.0);
    QCOMPARE(valueOf(chart, 6), 6.0);
    QCOMPARE(valueOf(chart, 15), 1.0);
    // Zusatzzahlen 40..43 of the four draws before 04.05.2013; the six later draws count six numbers.
    QCOMPARE(valueOf(chart, 40), 1.0);
    QCOMPARE(valueOf(chart, 43), 1.0);
    // 44 lies above the highest main number 15 and past the last Zusatzzahl 43.
    QCOMPARE(valueOf(chart, 44), 0.0);
    double total = 0;
    for (const ChartPoint& point : chart.points)
        total += point.value;
    // Ten draws of six numbers give 60, plus the four Zusatzzahlen.
    QCOMPARE(total, 10 * 6 + 4.0);
    QVERIFY(!chart.axisAuto);
    QCOMPARE(chart.axisMin, 0.0);
    // Numbers 6 to 10 each appear in six draws, the highest count, and the fixed axis reaches
    // exactly that.
    QCOMPARE(chart.axisMax, 6.0);
}

void TestStatistics::startDateCountsForFrequencyOnly() {
    // The first draw (06.04.2013: 1..6, Zusatzzahl 40) lies on the start date.
    const DrawWindow window = period("06.04.2013", "31.12.2013");
    QCOMPARE(valueOf(frequencyStatistic(tenDraws(), window, texts), 1), 1.0);
    QCOMPARE(valueOf(frequencyStatistic(tenDraws(), window, texts), 40), 1.0);
    const ChartData overdue = overdueStatistic(tenDraws(), window, texts);
    // An overdue value counts draws back from the newest (newest = 1); a number never drawn gets
    // the number of counted draws plus one, here 9 + 1.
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
    // With zero counted draws every number is never drawn, worth 0 + 1 = 1.
    for (const ChartPoint& point : overdue.points)
        QCOMPARE(point.value, 1.0);
    // Only Wednesdays: these Saturday draws do not count either.
    QCOMPARE(
        valueOf(frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013", false, true), texts), 6),
        0.0);
}

void TestStatistics::overdueValues() {
    // The window from 01.01.2013 holds all ten draws, so the newest counted draw is the tenth
    // (10..15).
    const ChartData chart = overdueStatistic(tenDraws(), period("01.01.2013", "31.12.2013"), texts);
    QCOMPARE(chart.title, std::optional<QString>(texts.text(28)));
    QCOMPARE(valueOf(chart, 15), 1.0); // in the latest counted draw
    QCOMPARE(valueOf(chart, 10), 1.0);
    // Number 9 last appears in draw 8 (9..14), one draw before the newest, hence 2.
    QCOMPARE(valueOf(chart, 9), 2.0);
    QCOMPARE(valueOf(chart, 1), 10.0);  // drawn in the first of the ten draws only
    QCOMPARE(valueOf(chart, 30), 11.0); // never drawn in ten counted draws
    QCOMPARE(chart.axisMin, 1.0);
    // The axis runs from 1, the smallest overdue value, to 11, the never-drawn value; with an end
    // of 13.04.2013 only the draws of 06.04 and 13.04 count, and 7 is in the newer one.
    QCOMPARE(chart.axisMax, 11.0);
    // The end date is inclusive and limits the period.
    QCOMPARE(valueOf(overdueStatistic(tenDraws(), period("01.01.2013", "13.04.2013"), texts), 7), 1.0);
}

void TestStatistics::barsOfPrimesAreRed() {
    // Every prime up to 49; 1 is not prime and must be green.
    const QList<int> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (const ChartData& chart : {frequencyStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts),
                                   overdueStatistic(tenDraws(), period("09.10.1955", "31.12.2013"), texts)}) {
        for (const ChartPoint& point : chart.points)
            QCOMPARE(point.colour, primes.contains(point.x) ? BarColour::Red : BarColour::Green);
    }
}

// Each row gives the second draw's last number and the expected rounded average cross sum: the
// first draw sums to 21 and the second to 15 plus lastNumber, so 7 gives (21 + 22) / 2 = 21.5 ->
// 22, 9 gives 22.5 -> 22, 11 gives 23.5 -> 24, and 8 gives exactly 22.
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
    // 2.4999 lies below the half and rounds down; only exact halves go to the even neighbour.
    QCOMPARE(roundHalfEven(2.4999), 2LL);
}

void TestStatistics::oneTwoThreeFourFiveSix() {
    // Among 1..6 only 2, 3 and 5 are prime.
    QCOMPARE(primzahlen(1, 2, 3, 4, 5, 6), 3);
    const std::vector<DrawRecord> draws = recordsFromRows({{"01.05.2013", {1, 2, 3, 4, 5, 6}, 7}});
    const DrawWindow window = period("09.10.1955", "31.12.2013");
    for (const NumberKind kind : {NumberKind::Primes, NumberKind::Odd, NumberKind::Even}) {
        const ChartData chart = perDrawStatistic(kind, draws, window, texts);
        // Seven bars, one per count 0..6 within a draw; index 3 holds the draws with three.
        QCOMPARE(int(chart.points.size()), 7);
        QCOMPARE(chart.points[3].value, 1.0); // three of each; the Zusatzzahl 7 never counts
        QCOMPARE(chart.points[3].colour, BarColour::Series);
    }
    const ChartData sums = crossSumStatistic(draws, window, texts);
    QCOMPARE(int(sums.points.size()), 1);
    QCOMPARE(sums.points[0].x, 21);
    QCOMPARE(sums.title.value_or(""), QString("Quersummenverteilung     Ziehungen: 1    Quersumme: 21"));
    // Cross sums get an automatic axis, unlike the frequency chart.
    QVERIFY(sums.axisAuto);
    // A draw on the start date does not count; with no draw the title is kept.
    const ChartData none = crossSumStatistic(draws, period("01.05.2013", "31.12.2013"), texts);
    QVERIFY(none.points.empty());
    QVERIFY(!none.title);
    QVERIFY(!perDrawStatistic(NumberKind::Odd, draws, period("01.05.2013", "31.12.2013"), texts).title);
}

void TestStatistics::crossSumsFillTheGaps() {
    // The sums are 10+15+20+25+10+20 = 100 and, with 14 in place of the second 10, 104.
    const std::vector<DrawRecord> draws =
        recordsFromRows({{"04.05.2013", {10, 15, 20, 25, 10, 20}}, {"08.05.2013", {10, 15, 20, 25, 14, 20}}});
    const ChartData chart = crossSumStatistic(draws, period("09.10.1955", "31.12.2013"), texts);
    // The chart has a bar for each sum from the lowest to the highest, 100..104, with zero for the
    // three sums no draw has.
    QCOMPARE(int(chart.points.size()), 5);
    const QList<double> values = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(chart.points[std::size_t(i)].x, 100 + i);
        QCOMPARE(chart.points[std::size_t(i)].value, values[i]);
    }
}

void TestStatistics::primeShareOfTenDraws() {
    // Ten draws with 18 primes in all: eight with two primes, two with one.
    std::vector<DrawRow> rows;
    QDate day(2014, 1, 4);
    // Saturdays from 04.01.2014; the first eight draws hold primes 2 and 3, the last two only 2,
    // giving 8 * 2 + 2 = 18 primes of 60 numbers, 30%.
    for (int i = 0; i < 10; ++i, day = day.addDays(7))
        rows.push_back({day.toString("dd.MM.yyyy"), i < 8 ? std::array<int, 6>{2, 3, 4, 6, 8, 9}
                                                          : std::array<int, 6>{2, 4, 6, 8, 9, 10}});
    const ChartData chart = perDrawStatistic(NumberKind::Primes, recordsFromRows(rows),
                                             period("09.10.1955", "31.12.2014"), texts);
    QCOMPARE(chart.title.value_or(""),
             QString("Anzahl der Primzahlen pro Tipp bei 10 Ziehungen. 30% waren Primzahlen."));
    // Index 2 counts draws with two primes: the first eight.
    QCOMPARE(chart.points[2].value, 8.0);
    QCOMPARE(chart.axisMin, 0.0);
    QCOMPARE(chart.axisMax, 8.0);
    const ChartData odd =
        perDrawStatistic(NumberKind::Odd, recordsFromRows(rows), period("09.10.1955", "31.12.2014"), texts);
    // Odd numbers split the same way: 3 and 9 in the first eight rows, 9 alone in the last two,
    // again 18 of 60.
    QCOMPARE(odd.title.value_or(""),
             QString("Anzahl der ungeraden Zahlen pro Tipp bei 10 Ziehungen.  30% waren Ungerade."));
}

void TestStatistics::tipDistributionStopsAtTheFirstEmptyCell() {
    // Cells are read in rows of six: 1..6, then 3 9 17 22 30 41, then six empty cells, then
    // 10..15.
    std::vector<QString> cells = {"1", "2", "3", "4", "5", "6", "3", "9", "17", "22", "30", "41"};
    cells.insert(cells.end(), 6, QString()); // row 3 empty
    cells.insert(cells.end(), {"10", "11", "12", "13", "14", "15"});
    const ChartData chart = tipDistributionStatistic(cells, texts);
    QCOMPARE(chart.title.value_or(""), QString("Zahlenverteilung des Tippes"));
    QCOMPARE(valueOf(chart, 3), 2.0); // twice on the sheet
    QCOMPARE(valueOf(chart, 41), 1.0);
    QCOMPARE(valueOf(chart, 10), 0.0); // after the empty row
    // points[2] is number 3, a prime.
    QCOMPARE(chart.points[2].colour, BarColour::Red);
    // The first cell is already empty, so the 7 after it is never read.
    for (const ChartPoint& point : tipDistributionStatistic({"", "7"}, texts).points)
        QCOMPARE(point.value, 0.0);
}

void TestStatistics::windowDaysAcceptAsTheDates() {
    // The statistics read a window from day counts; it must accept exactly the draws its dates accept:
    // any weekday, half days, days before 1899, counts that are no date, and windows with an invalid
    // start or end.
    QRandomGenerator random(49);
    const QDate base(2000, 1, 1);
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          2.0e7,
                          -0.5,
                          -1.0,
                          -700000.25};
    for (int round = 0; round < 20000; ++round) {
        // bounded(-40, 40) yields -40..39, so start and end fall near 01.01.2000 and the start may
        // lie after the end.
        DrawWindow window{base.addDays(random.bounded(-40, 40)), base.addDays(random.bounded(-40, 40)),
                          random.bounded(2) == 1, random.bounded(2) == 1, random.bounded(2) == 1};
        // About one window in twenty gets an invalid start, and independently one in twenty an
        // invalid end.
        if (random.bounded(20) == 0)
            window.start = QDate();
        if (random.bounded(20) == 0)
            window.end = QDate();
        // About one count in thirty is taken from the odd values; the rest lie within -50..49 days
        // of the base, half of them with 0.75 of a day added.
        const double count = random.bounded(30) == 0 ? odd[random.bounded(int(std::size(odd)))]
                                                     : dayCountFromDate(base) + random.bounded(-50, 50) +
                                                           (random.bounded(2) ? 0.75 : 0.0);
        if (window.days().accepts(count) != window.accepts(dateFromDayCount(count)))
            QFAIL(
                qPrintable(QStringLiteral("day count %1, window %2..%3 (start %4, weekend %5, wednesday %6)")
                               .arg(count)
                               .arg(window.start.toString(), window.end.toString())
                               .arg(window.startInclusive)
                               .arg(window.weekendDraws)
                               .arg(window.wednesdayDraws)));
        // The weekday computed from the count must match that of the date it converts to, for
        // every count tried.
        QCOMPARE(dayOfWeekOfDayCount(count), dateFromDayCount(count).dayOfWeek());
    }
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
