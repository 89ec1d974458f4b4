/*
 * Finds runs of consecutive numbers among a draw's six winning numbers using bit masks.
 * winningMask sets bit n for each winning number n. RunCounts::add ANDs shifted copies of that
 * mask to mark where runs start and tallies them per first number. runChart turns the tallies into
 * ChartData, and runStatistic feeds add with the draws the window accepts, leaving out the start
 * date.
 */
#include "stats/run_statistics.h"
#include "platform/own_text.h"

#include <array>
#include <bit>

namespace {

// The different winning numbers 1..49 of a draw as bits.
quint64 winningMask(const DrawRecord& record) {
    quint64 mask = 0;
    for (int k = 1; k <= 6; ++k)
        mask |= record.byte(k) >= 1 && record.byte(k) <= 49 ? quint64(1) << record.byte(k) : 0;
    return mask;
}

quint64 runMask(int first, int length) {
    // runMask(3, 2) has bits 3 and 4 set.
    return ((quint64(1) << length) - 1) << first;
}

} // namespace

int runHits(const DrawRecord& record, int first, int length) {
    return std::popcount(winningMask(record) & runMask(first, length));
}

void RunCounts::add(const DrawRecord& record) {
    const int runLength = static_cast<int>(length);
    const int lastFirst = length == RunLength::Pairs ? 48 : 47;
    ++draws;
    // A run is drawn when all its numbers are among the winning numbers, as the tip check counts. Bit
    // n of `starts` stands for a run from n: n and the numbers after it are all drawn.
    const quint64 mask = winningMask(record);
    quint64 starts = mask;
    for (int i = 1; i < runLength; ++i)
        starts &= mask >> i;
    // This keeps first numbers 1..48 for pairs and 1..47 for the other lengths.
    starts &= runMask(1, lastFirst);
    runTotal += std::popcount(starts);
    // Each pass counts the position of the lowest set bit and then clears it.
    for (; starts; starts &= starts - 1)
        ++counters[std::size_t(std::countr_zero(starts))];
}

ChartData runChart(const RunCounts& counts, const MessageCatalogue& texts) {
    const RunLength length = counts.length;
    const int lastFirst = length == RunLength::Pairs ? 48 : 47;
    ChartData chart;
    chart.pointText = length == RunLength::Pairs     ? OwnText::tr("Paar ab %1: %2-mal gezogen")
                      : length == RunLength::Triples ? OwnText::tr("Dreier ab %1: %2-mal gezogen")
                                                     : OwnText::tr("Vierer ab %1: %2-mal gezogen");
    const int points = length == RunLength::Quads ? 49 : lastFirst;
    for (int x = 1; x <= points; ++x)
        chart.points.push_back({x, double(counts.counters[std::size_t(x)]), BarColour::Series});
    if (length == RunLength::Quads)
        chart.axisAuto = true;
    else
        chart.fixAxisToValues();

    const int word = length == RunLength::Pairs ? 9 : (length == RunLength::Triples ? 11 : 15);
    chart.title = texts.text(1) + QStringLiteral(": ") + QString::number(counts.draws) +
                  QStringLiteral("     ") + texts.text(word) + QLatin1Char(' ') + texts.text(10) +
                  QStringLiteral(" : ") + QString::number(counts.runTotal);
    return chart;
}

ChartData runStatistic(RunLength length, const std::vector<DrawRecord>& draws, const DrawWindow& window,
                       const MessageCatalogue& texts) {
    const DrawWindow::Days period = window.withStartInclusive(false).days();
    RunCounts counts;
    counts.length = length;
    for (const DrawRecord& record : draws) {
        if (period.accepts(record.dayCount))
            counts.add(record);
    }
    return runChart(counts, texts);
}
