#include "core/formats.h"
#include "draws/bundled_history.h"
#include "stats/chart_presentation.h"
#include "stats/statistics.h"

#include <QtTest>

#include <cmath>

class TestChartPresentation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Formats::applyProcessWide(); } // German numbers, as in the program
    void frequencyOnTheRealHistory();
    void automaticAxisStartsAtZero();
    void emptyCharts_data();
    void emptyCharts();
    void fractionsKeepTheirDigits();
};

void TestChartPresentation::frequencyOnTheRealHistory() {
    const std::vector<DrawRecord> draws = bundledHistory();
    const DrawWindow window{QDate(1955, 10, 9), QDate(2026, 7, 22), true, true, true};
    const MessageCatalogue texts;
    const ChartData data = frequencyStatistic(draws, window, texts);
    const ChartPresentation view = presentChart(data);

    // Every number has its own label and its own tooltip text.
    QCOMPARE(view.categories.size(), 49);
    QCOMPARE(view.categories.first(), QString("1"));
    QCOMPARE(view.categories.last(), QString("49"));
    QCOMPARE(view.pointTexts[16], QString("Zahl 17: %1-mal gezogen").arg(qint64(data.points[16].value)));

    // The statistic keeps its axis (the calculation reads it); the drawing goes a margin lower, so
    // the rarest number's bar has a height, and says where the axis starts.
    QVERIFY(!data.axisAuto);
    QVERIFY(data.axisMin > 100);
    const double margin = std::max(1.0, std::ceil((data.axisMax - data.axisMin) / 20));
    QCOMPARE(view.low, data.axisMin - margin);
    QCOMPARE(view.high, data.axisMax);
    QVERIFY(view.raisedFloor);
    QCOMPARE(view.valueAxisTitle, QString("Achse ab %1").arg(qint64(view.low)));

    // Whole-number ticks, 1, 2 or 5 times a power of ten, at most eight over the axis.
    QVERIFY(view.wholeNumbers);
    QCOMPARE(view.tickInterval, std::round(view.tickInterval));
    const double mantissa = view.tickInterval / std::pow(10.0, std::floor(std::log10(view.tickInterval)));
    QVERIFY(mantissa == 1 || mantissa == 2 || mantissa == 5);
    QVERIFY((view.high - view.low) / view.tickInterval <= 8);
    QVERIFY((view.high - view.low) / view.tickInterval >= 3);

    QVERIFY(view.hasPrimeColours);
    QVERIFY(!view.empty);
    QVERIFY(view.summary.startsWith("Zahlenverteilung Ziehungen: 5031"));
    QVERIFY(view.summary.contains("Zahl 49: "));
}

void TestChartPresentation::automaticAxisStartsAtZero() {
    ChartData data;
    data.points = {{150, 3, BarColour::Series}, {151, 7, BarColour::Series}, {152, 5, BarColour::Series}};
    const ChartPresentation view = presentChart(data);
    QCOMPARE(view.low, 0.0);
    QCOMPARE(view.high, 7.0);
    QCOMPARE(view.tickInterval, 1.0);
    QVERIFY(!view.raisedFloor);
    QVERIFY(view.valueAxisTitle.isEmpty());
    QVERIFY(!view.hasPrimeColours);
    QCOMPARE(view.pointTexts[1], QString("151: 7"));
    // Green bars alone (the Super 6 and Spiel 77 digits) carry no prime legend either.
    ChartData digits;
    digits.points = {{0, 3, BarColour::Green}, {1, 2, BarColour::Green}};
    QVERIFY(!presentChart(digits).hasPrimeColours);

    // A fixed axis that already starts at 0 stays there.
    data.fixAxisToValues();
    data.points[0].value = 0;
    data.axisMin = 0;
    QCOMPARE(presentChart(data).low, 0.0);
}

void TestChartPresentation::emptyCharts_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("no bars") << 0;
    QTest::newRow("only zeros") << 10;
}

void TestChartPresentation::emptyCharts() {
    QFETCH(int, points);
    ChartData data;
    for (int x = 0; x < points; ++x)
        data.points.push_back({x, 0, BarColour::Green});
    data.fixAxisToValues();
    data.title = QStringLiteral("Super 6");
    const ChartPresentation view = presentChart(data);
    QVERIFY(view.empty);
    QCOMPARE(view.summary, QString("Super 6. keine Daten im Zeitraum"));
    QVERIFY(view.high > view.low);
}

void TestChartPresentation::fractionsKeepTheirDigits() {
    ChartData data;
    data.points = {{1, 0.25, BarColour::Series}, {2, 0.5, BarColour::Series}};
    const ChartPresentation view = presentChart(data);
    QVERIFY(!view.wholeNumbers);
    QVERIFY(view.tickInterval < 1);
    QCOMPARE(view.pointTexts[0], QString("1: 0,25"));
}

QTEST_GUILESS_MAIN(TestChartPresentation)
#include "tst_chart_presentation.moc"
