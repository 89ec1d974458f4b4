#include "stats/run_statistics.h"

#include <array>
#include <bit>

namespace {

// How often each value stands among the six winning numbers of a draw.
std::array<int, 256> winningCounts(const DrawRecord& record) {
    std::array<int, 256> counts{};
    for (int k = 1; k <= 6; ++k)
        ++counts[record.byte(k)];
    return counts;
}

int hitsFromCounts(const std::array<int, 256>& counts, int first, int length) {
    // Every tip place adds the number of winning numbers equal to it; the "0" places match a
    // winning number 0, which only a damaged record holds.
    int hits = (6 - length) * counts[0];
    for (int n = first; n < first + length; ++n)
        hits += n < 256 ? counts[std::size_t(n)] : 0;
    return hits;
}

} // namespace

int runHits(const DrawRecord& record, int first, int length) {
    return hitsFromCounts(winningCounts(record), first, length);
}

ChartData runStatistic(RunLength length, const std::vector<DrawRecord>& draws, const DrawWindow& window,
                       const MessageCatalogue& texts) {
    const int runLength = static_cast<int>(length);
    const int lastFirst = length == RunLength::Pairs ? 48 : 47;
    const DrawWindow period = window.withStartInclusive(false);
    std::array<int, 50> counters{};
    int drawCount = 0;
    int runTotal = 0;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.date()))
            continue;
        ++drawCount;
        // Six different numbers from 1 to 49 (every sound record): a run is drawn when all its bits are
        // set. Anything else goes the long way, which counts as the tip check does.
        quint64 mask = 0;
        for (int k = 1; k <= 6; ++k)
            mask |= record.byte(k) >= 1 && record.byte(k) <= 49 ? quint64(1) << record.byte(k) : 0;
        if (std::popcount(mask) == 6) {
            const quint64 run = (quint64(1) << runLength) - 1;
            for (int n = 1; n <= lastFirst; ++n) {
                if (((mask >> n) & run) == run) {
                    ++counters[std::size_t(n)];
                    ++runTotal;
                }
            }
            continue;
        }
        const std::array<int, 256> counts = winningCounts(record);
        for (int n = 1; n <= lastFirst; ++n) {
            if (hitsFromCounts(counts, n, runLength) == runLength) {
                ++counters[std::size_t(n)];
                ++runTotal;
            }
        }
    }

    ChartData chart;
    const int points = length == RunLength::Quads ? 49 : lastFirst;
    for (int x = 1; x <= points; ++x)
        chart.points.push_back({x, double(counters[std::size_t(x)]), BarColour::Series});
    if (length == RunLength::Quads)
        chart.axisAuto = true;
    else
        chart.fixAxisToValues();

    const int word = length == RunLength::Pairs ? 9 : (length == RunLength::Triples ? 11 : 15);
    chart.title = texts.text(1) + QStringLiteral(": ") + QString::number(drawCount) +
                  QStringLiteral("     ") + texts.text(word) + QLatin1Char(' ') + texts.text(10) +
                  QStringLiteral(" : ") + QString::number(runTotal);
    return chart;
}
