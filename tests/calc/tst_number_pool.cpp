#include "calc/number_pool.h"
#include "core/control_settings.h"

#include <QtTest>

namespace {

// Statistics as the test gives them; records what was asked for.
class FakeStatistics : public NumberPoolHost {
public:
    std::map<PoolStatistic, ChartData> charts;
    QList<PoolStatistic> asked;
    QStringList statusTexts;
    ChartData statistic(PoolStatistic kind) override {
        asked << kind;
        return charts[kind];
    }
    void status(const QString& text) override { statusTexts << text; }
};

ChartData bars(const std::vector<double>& values, bool automatic = false) {
    ChartData chart;
    for (std::size_t i = 0; i < values.size(); ++i)
        chart.points.push_back({int(i) + 1, values[i], BarColour::Series});
    if (automatic)
        chart.axisAuto = true;
    else
        chart.fixAxisToValues();
    return chart;
}

// Every preference and removal off: the base entries only.
CalcSettings plainSettings() {
    ControlSettings controls;
    for (const char* box : {"Chekcbox4", "Chekcbox5", "Chekcbox10", "Chekcbox14", "Chekcbox23"})
        controls.set(box, "0");
    return CalcSettings::fromControls(controls, QDate(2015, 4, 25));
}

LastDraws lastDraw(std::array<int, 9> values) {
    LastDraws last;
    last.values[0] = values;
    return last;
}

const MessageCatalogue texts;

} // namespace

class TestNumberPool : public QObject {
    Q_OBJECT

private slots:
    void baseEntriesHoldOneTwice();
    void onlyPreferredNumbersWithoutPreferenceIsEmpty();
    void lastDrawsAtLimitZeroLeaveThePool();
    void lowerOneToThirtyOne();
    void avoidOneToTwelve();
    void neighboursOfTheLastDraw();
    void compaction();
    void numberBandsWithTies();
    void runBands();
    void numberList();
};

void TestNumberPool::baseEntriesHoldOneTwice() {
    FakeStatistics host;
    const NumberPool pool = buildNumberPool(plainSettings(), LastDraws{}, host, texts);
    QCOMPARE(pool.end, 49);
    const std::array<int, 50> counts = pool.counts();
    QCOMPARE(counts[1], 2);
    for (int n = 2; n <= 49; ++n)
        QCOMPARE(counts[std::size_t(n)], 1);
    QVERIFY(host.asked.isEmpty());
    // The hole before the base entries was filled from the end: 1, 1, 2, 3, ...
    QCOMPARE(pool.at(0), 1);
    QCOMPARE(pool.at(1), 1);
    QCOMPARE(pool.at(49), 49);
}

void TestNumberPool::onlyPreferredNumbersWithoutPreferenceIsEmpty() {
    CalcSettings settings = plainSettings();
    settings.rules.onlyPreferred = true;
    FakeStatistics host;
    const NumberPool pool = buildNumberPool(settings, LastDraws{}, host, texts);
    QCOMPARE(pool.end, -1);
    QCOMPARE(pool.distinctNumbers(), 0);
}

void TestNumberPool::lastDrawsAtLimitZeroLeaveThePool() {
    CalcSettings settings = plainSettings();
    settings.rules.limitLastDraw = true;
    settings.rules.lastDrawLimit = 0;
    const LastDraws last = lastDraw({0, 3, 5, 10, 14, 25, 49, 7, 9});
    FakeStatistics host;
    NumberPool pool = buildNumberPool(settings, last, host, texts);
    std::array<int, 50> counts = pool.counts();
    for (int n : {3, 5, 10, 14, 25, 49, 7})
        QCOMPARE(counts[std::size_t(n)], 0);
    QCOMPARE(counts[9], 1); // the Superzahl is not removed
    QCOMPARE(pool.end, 49 - 7);

    settings.rules.lastDrawLimit = 1;
    QCOMPARE(buildNumberPool(settings, last, host, texts).end, 49);
}

void TestNumberPool::lowerOneToThirtyOne() {
    CalcSettings settings = plainSettings();
    settings.rules.fewerDates = true;
    FakeStatistics host;
    const std::array<int, 50> counts = buildNumberPool(settings, LastDraws{}, host, texts).counts();
    QCOMPARE(counts[1], 1);
    for (int n = 2; n <= 31; ++n)
        QCOMPARE(counts[std::size_t(n)], 0);
    for (int n = 32; n <= 49; ++n)
        QCOMPARE(counts[std::size_t(n)], 1);
}

void TestNumberPool::avoidOneToTwelve() {
    CalcSettings settings = plainSettings();
    settings.rules.avoidMonths = true;
    FakeStatistics host;
    const NumberPool pool = buildNumberPool(settings, LastDraws{}, host, texts);
    QCOMPARE(pool.end, 49 - 13);
    QCOMPARE(pool.counts()[12], 0);
    QCOMPARE(pool.counts()[13], 1);
}

void TestNumberPool::neighboursOfTheLastDraw() {
    CalcSettings settings = plainSettings();
    settings.rules.preferNeighboursOfLastDraw = true;
    // After the cut-over: Zusatzzahl 0; Superzahl 5.
    const LastDraws last = lastDraw({0, 10, 20, 30, 40, 45, 49, 0, 5});
    FakeStatistics host;
    const std::array<int, 50> counts = buildNumberPool(settings, last, host, texts).counts();
    for (int n : {9, 11, 19, 21, 29, 31, 39, 41, 44, 46, 48})
        QCOMPARE(counts[std::size_t(n)], 5);
    QCOMPARE(counts[1], 2 + 4); // from the Zusatzzahl 0
    QCOMPARE(counts[4], 5);     // Superzahl 5
    QCOMPARE(counts[6], 5);
    QCOMPARE(counts[49], 1); // 49 gives only its left neighbour
    QCOMPARE(host.statusTexts.value(0), QString("Berechnung der  benachbarten Zahlen der letzten Ziehung"));
}

void TestNumberPool::compaction() {
    NumberPool pool{{7, 0, 9, 0}, 3};
    compactPool(pool);
    QCOMPARE(pool.end, 1);
    QCOMPARE(pool.at(0), 7);
    QCOMPARE(pool.at(1), 9);

    NumberPool holes{{0, 0, 0}, 2};
    compactPool(holes);
    QCOMPARE(holes.end, -1);
    NumberPool front{{0, 5, 0, 6}, 3};
    compactPool(front);
    QCOMPARE(front.end, 1);
    QCOMPARE(front.at(0), 6);
    QCOMPARE(front.at(1), 5);
}

void TestNumberPool::numberBandsWithTies() {
    // Frequencies: A = 10, B = 0. Top 30 %: 7..10 twice; top 15 %: round(8.5) = 8 (halves to even)..10 once.
    std::vector<double> values(49, 3.0);
    values[0] = 10;
    values[4] = 7;
    values[20] = 7; // a tie on the lower bound, elsewhere in the chart
    values[30] = 8;
    values[40] = 0;
    CalcSettings settings = plainSettings();
    settings.rules.onlyPreferred = true; // only preferred numbers, so the counts show the bands alone
    settings.rules.preferFrequent = true;
    settings.rules.frequentPercent = 30;
    FakeStatistics host;
    host.charts[PoolStatistic::Frequency] = bars(values);
    std::array<int, 50> counts = buildNumberPool(settings, LastDraws{}, host, texts).counts();
    QCOMPARE(counts[1], 3);
    QCOMPARE(counts[5], 2);
    QCOMPARE(counts[21], 2);
    QCOMPARE(counts[31], 3);
    QCOMPARE(counts[2], 0);
    QVERIFY(host.statusTexts.contains("Min: 7  Max: 10  0"));
    QVERIFY(host.statusTexts.contains("Min: 8  Max: 10  8"));

    // Rare numbers from the same statistic (asked for once): bottom 20 % is 0..2, bottom 10 % is 0..1.
    settings.rules.preferRare = true;
    settings.rules.rarePercent = 20;
    host.asked.clear();
    counts = buildNumberPool(settings, LastDraws{}, host, texts).counts();
    QCOMPARE(host.asked, QList<PoolStatistic>{PoolStatistic::Frequency});
    QCOMPARE(counts[41], 3);
    QCOMPARE(counts[2], 0);
}

void TestNumberPool::runBands() {
    // Pair bars (48): A = 10, B = 0. Frequent band: 7 < value <= 10. Rare band: 0 < value <= 3.
    std::vector<double> pairs(48, 5.0);
    pairs[2] = 10;  // pair 3-4
    pairs[9] = 7;   // pair 10-11: on the lower bound, not in the band
    pairs[19] = 3;  // pair 20-21: rare
    pairs[29] = 0;  // pair 30-31: never, not rare enough to count
    pairs[47] = 10; // pair 48-49: the last bar is never examined
    CalcSettings settings = plainSettings();
    settings.rules.onlyPreferred = true;
    settings.rules.preferPairs = true;
    settings.rules.rarestPairs = true;
    FakeStatistics host;
    host.charts[PoolStatistic::Pairs] = bars(pairs);
    const std::array<int, 50> counts = buildNumberPool(settings, LastDraws{}, host, texts).counts();
    QCOMPARE(counts[3], 1);
    QCOMPARE(counts[4], 1);
    QCOMPARE(counts[10], 0);
    QCOMPARE(counts[20], 1);
    QCOMPARE(counts[21], 1);
    QCOMPARE(counts[30], 0);
    QCOMPARE(counts[48], 0);
    QCOMPARE(host.asked, QList<PoolStatistic>{PoolStatistic::Pairs});

    // Quads: the axis is automatic, A is the largest count, B is 0; the rare status text has " Max: ".
    std::vector<double> quads(49, 0.0);
    quads[0] = 4;
    quads[5] = 1;
    settings = plainSettings();
    settings.rules.onlyPreferred = true;
    settings.rules.rarestQuads = true;
    host.charts[PoolStatistic::Quads] = bars(quads, true);
    host.statusTexts.clear();
    const std::array<int, 50> quadCounts = buildNumberPool(settings, LastDraws{}, host, texts).counts();
    QCOMPARE(quadCounts[6], 1); // bar of 6-7-8-9 with 1 <= round(1.2)
    QCOMPARE(quadCounts[9], 1);
    QCOMPARE(quadCounts[1], 0);
    QVERIFY(host.statusTexts.contains("Min: 0 Max: 1  0"));
}

void TestNumberPool::numberList() {
    std::array<NumberListEntry, 50> list;
    list[3] = {true, "2"};
    list[7] = {true, "0"};
    list[9] = {true, "abc"};
    list[11] = {true, "-2"};
    list[13] = {false, "5"};
    const NumberPool pool = poolFromNumberList(list);
    QCOMPARE(pool.at(0), 0); // position 0 stays a hole
    QCOMPARE(pool.end, 4);
    QCOMPARE(pool.counts()[3], 2);
    QCOMPARE(pool.counts()[7], 1);
    QCOMPARE(pool.counts()[9], 1);
    QCOMPARE(pool.counts()[11], 0);
    QCOMPARE(pool.counts()[13], 0);

    // An unchanged list gives the same numbers as the pool it shows.
    FakeStatistics host;
    const NumberPool built = buildNumberPool(plainSettings(), LastDraws{}, host, texts);
    QCOMPARE(poolFromNumberList(numberListFromPool(built)).counts(), built.counts());
}

QTEST_GUILESS_MAIN(TestNumberPool)
#include "tst_number_pool.moc"
