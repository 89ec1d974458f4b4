/*
 * Computes the lotto statistics over numbers 1..49: how often and how long since each number was
 * drawn, the cross sums, how many primes, odd or even numbers each draw held, and how often each
 * number stands on the tip sheet. Frequency and overdue keep their tallies in count structs fed
 * one accepted draw at a time, and separate functions turn those into charts. The other statistics
 * count and chart in one function. numberBars gives each per-number chart its 49 bars, red for
 * primes and green otherwise, with the axis fixed to the values.
 */
#include "stats/statistics.h"
#include "platform/own_text.h"

#include <algorithm>
#include <array>

namespace {

// Slot 0 of the counters never becomes a bar.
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
    // Only the primes up to 47 are listed, so any other value, including 0, 1 and anything above
    // 49, is not prime.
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

void FrequencyCounts::add(const DrawRecord& record) {
    for (int k = 1; k <= 7; ++k) {
        // Values above 49 are skipped, and a 0 lands in slot 0, which no chart shows.
        if (record.byte(k) <= 49)
            ++counters[record.byte(k)];
    }
    // The cross sum uses only the first six bytes and leaves out the seventh number.
    for (int k = 1; k <= 6; ++k)
        crossSumTotal += record.byte(k); // whole numbers: no rounding, no chain of slow additions
    ++draws;
}

ChartData frequencyChart(const FrequencyCounts& counts, const MessageCatalogue& texts) {
    ChartData chart = numberBars(counts.counters);
    chart.pointText = OwnText::tr("Zahl %1: %2-mal gezogen");
    // A total of 1505 over 10 draws averages 150.5, which rounds to the even 150, while 1515 gives
    // 151.5, which rounds to 152. Without draws no title is set.
    if (counts.draws > 0) {
        chart.title = texts.text(0) + QStringLiteral("     ") + texts.text(1) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(counts.draws))) + QStringLiteral("    ") +
                      texts.text(2) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(counts.crossSumTotal) / double(counts.draws)));
    }
    return chart;
}

ChartData frequencyStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts) {
    const DrawWindow::Days period = window.withStartInclusive(true).days();
    FrequencyCounts counts;
    for (const DrawRecord& record : draws) {
        if (period.accepts(record.dayCount))
            counts.add(record);
    }
    return frequencyChart(counts, texts);
}

void OverdueCounts::add(const DrawRecord& record) {
    // Numbering draws from 1 leaves 0 in lastSeen for a number never drawn.
    ++seen;
    for (int k = 1; k <= 7; ++k) {
        if (record.byte(k) <= 49)
            lastSeen[record.byte(k)] = seen;
    }
}

// A number is overdue by the draws since it was last drawn (1 in the draw that drew it), or by all of
// them and one more when it was not drawn.
ChartData overdueChart(const OverdueCounts& counts, const MessageCatalogue& texts) {
    std::array<int, 50> counters;
    for (std::size_t n = 0; n < counters.size(); ++n)
        counters[n] = counts.seen - counts.lastSeen[n] + 1;
    ChartData chart = numberBars(counters);
    chart.title = texts.text(28);
    chart.pointText = OwnText::tr("Zahl %1: seit %2 Ziehungen ausstehend");
    return chart;
}

ChartData overdueStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts) {
    const DrawWindow::Days period = window.withStartInclusive(false).days();
    OverdueCounts counts;
    for (const DrawRecord& record : draws) {
        if (period.accepts(record.dayCount))
            counts.add(record);
    }
    return overdueChart(counts, texts);
}

int primzahlen(int Zahl1, int zahl2, int zahl3, int zahl4, int zahl5, int Zahl6) {
    int count = 0;
    for (const int number : {Zahl1, zahl2, zahl3, zahl4, zahl5, Zahl6})
        count += isPrime(number) ? 1 : 0;
    return count;
}

ChartData crossSumStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                            const MessageCatalogue& texts) {
    const DrawWindow::Days period = window.withStartInclusive(false).days();
    std::array<int, 280> counters{};
    int smallest = 500, largest = 0;
    long long drawCount = 0, total = 0;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.dayCount))
            continue;
        int sum = 0;
        for (int k = 1; k <= 6; ++k)
            sum += record.byte(k);
        // Clamping to 279 keeps the index in range.
        sum = std::min(sum, 279);
        ++counters[std::size_t(sum)];
        smallest = std::min(smallest, sum);
        largest = std::max(largest, sum);
        ++drawCount;
        total += sum;
    }
    // There is no fixAxisToValues here, so the axis stays automatic.
    ChartData chart;
    chart.pointText = OwnText::tr("Quersumme %1: %2-mal");
    // smallest starts above any clamped sum, so with no accepted draw it stays above largest and
    // the chart gets no points.
    for (int x = smallest; x <= largest; ++x)
        chart.points.push_back({x, double(counters[std::size_t(x)]), BarColour::Series});
    if (drawCount > 0) {
        chart.title = texts.text(13) + QStringLiteral("     ") + texts.text(1) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(drawCount))) + QStringLiteral("    ") +
                      texts.text(14) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(total) / double(drawCount)));
    }
    return chart;
}

ChartData perDrawStatistic(NumberKind kind, const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts) {
    const DrawWindow::Days period = window.withStartInclusive(false).days();
    // Which byte values the statistic counts, each of the six numbers on its own.
    std::array<int, 256> counted{};
    // A lookup table over every value 0..255; for Even, 0 counts as even.
    for (int v = 0; v < 256; ++v)
        counted[std::size_t(v)] =
            kind == NumberKind::Primes ? isPrime(v) : (v % 2 == 1) == (kind == NumberKind::Odd);
    std::array<int, 7> counters{};
    int drawCount = 0;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.dayCount))
            continue;
        ++drawCount;
        int k = 0;
        for (int position = 1; position <= 6; ++position)
            k += counted[record.byte(position)];
        // k is how many of the six numbers were counted, 0..6, so it indexes the seven counters.
        ++counters[std::size_t(k)];
    }
    ChartData chart;
    chart.pointText = kind == NumberKind::Primes ? OwnText::tr("%1 Primzahlen: in %2 Ziehungen")
                      : kind == NumberKind::Odd  ? OwnText::tr("%1 ungerade Zahlen: in %2 Ziehungen")
                                                 : OwnText::tr("%1 gerade Zahlen: in %2 Ziehungen");
    long long total = 0;
    for (int k = 0; k <= 6; ++k) {
        chart.points.push_back({k, double(counters[std::size_t(k)]), BarColour::Series});
        // total sums the counted numbers over all draws; two draws with 1 and 3 primes give 4.
        total += static_cast<long long>(k) * counters[std::size_t(k)];
    }
    chart.fixAxisToValues();
    if (drawCount > 0) {
        // This is the share of counted numbers among all numbers: 18 primes in 10 draws of six
        // give 30%. Without draws the title stays unset.
        const QString share = QString::number(roundHalfEven(double(total) * 100.0 / (6.0 * drawCount)));
        const QString n = QString::number(drawCount);
        switch (kind) {
        case NumberKind::Primes:
            chart.title =
                texts.text(44) + " " + n + " " + texts.text(1) + ". " + share + "% " + texts.text(45) + ".";
            break;
        case NumberKind::Odd:
            chart.title =
                texts.text(46) + " " + n + " " + texts.text(1) + ".  " + share + "% " + texts.text(47) + ".";
            break;
        case NumberKind::Even:
            chart.title =
                texts.text(48) + " " + n + " " + texts.text(1) + ".  " + share + "% " + texts.text(49) + ".";
            break;
        }
    }
    return chart;
}

ChartData tipDistributionStatistic(const std::vector<QString>& cells, const MessageCatalogue& texts) {
    std::array<int, 50> counters{};
    for (const QString& cell : cells) {
        bool ok = false;
        const int number = cell.toInt(&ok);
        // The first cell that does not parse ends the count, so cells 5, 12, x, 7 count only 5 and
        // 12.
        if (!ok)
            break;
        // Numbers outside 0..49 are skipped without ending the count.
        if (number >= 0 && number <= 49)
            ++counters[std::size_t(number)];
    }
    ChartData chart = numberBars(counters);
    chart.title = texts.text(29);
    chart.pointText = OwnText::tr("Zahl %1: %2-mal in den Tipps");
    return chart;
}
