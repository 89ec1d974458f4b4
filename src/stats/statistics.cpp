#include "stats/statistics.h"

#include <array>

namespace {

DrawWindow withStart(DrawWindow window, bool inclusive) {
    window.startInclusive = inclusive;
    return window;
}

ChartData numberBars(const std::array<int, 50>& counters) {
    ChartData chart;
    chart.points.reserve(49);
    for (int n = 1; n <= 49; ++n)
        chart.points.push_back(
            {n, double(counters[std::size_t(n)]), isPrime(n) ? BarColour::Red : BarColour::Green});
    chart.fixAxisToValues();
    return chart;
}

} // namespace

bool isPrime(int number) {
    switch (number) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 13:
    case 17:
    case 19:
    case 23:
    case 29:
    case 31:
    case 37:
    case 41:
    case 43:
    case 47:
        return true;
    default:
        return false;
    }
}

ChartData frequencyStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts) {
    const DrawWindow period = withStart(window, true);
    std::array<int, 50> counters{};
    double drawCount = 0;
    double crossSumTotal = 0;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.date()))
            continue;
        for (int k = 1; k <= 7; ++k) {
            if (record.byte(k) <= 49)
                ++counters[record.byte(k)];
        }
        for (int k = 1; k <= 6; ++k)
            crossSumTotal += record.byte(k);
        ++drawCount;
    }
    ChartData chart = numberBars(counters);
    if (drawCount > 0) {
        chart.title = texts.text(0) + QStringLiteral("     ") + texts.text(1) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(drawCount)) + QStringLiteral("    ") + texts.text(2) +
                      QStringLiteral(": ") + QString::number(roundHalfEven(crossSumTotal / drawCount));
    }
    return chart;
}

ChartData overdueStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts) {
    const DrawWindow period = withStart(window, false);
    std::array<int, 50> counters;
    counters.fill(1);
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.date()))
            continue;
        for (int& counter : counters)
            ++counter;
        for (int k = 1; k <= 7; ++k) {
            if (record.byte(k) <= 49)
                counters[record.byte(k)] = 1;
        }
    }
    ChartData chart = numberBars(counters);
    chart.title = texts.text(28);
    return chart;
}
