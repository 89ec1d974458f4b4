/*
 * Builds the weighted number pool that tips are drawn from, and converts it to and from the number
 * list. buildNumberPool collects entries through a PoolBuilder: for each enabled rule it asks the
 * host for a statistic, shows the band in the status bar, and appends a bar's numbers whenever the
 * bar's value lies in that band. The base entries 1..49 follow unless only preferred numbers
 * count. Removal steps then turn entries into holes (0) inside positions 0..end, and compactPool
 * closes those holes before the vector is cut to end+1.
 */
#include "calc/number_pool.h"

#include "stats/chart_data.h"

#include <algorithm>

NumberPoolHost::~NumberPoolHost() = default;

// Only positions 0..end are tallied, and an entry above 49 is counted under 49. Slot 0 collects
// the holes and is cleared, so only the numbers 1..49 carry counts.
std::array<int, 50> NumberPool::counts() const {
    std::array<int, 50> counts{};
    for (int i = 0; i <= end; ++i)
        ++counts[std::size_t(std::min<int>(at(i), 49))];
    counts[0] = 0;
    return counts;
}

int NumberPool::distinctNumbers() const {
    const std::array<int, 50> c = counts();
    return int(std::count_if(c.begin() + 1, c.end(), [](int n) { return n > 0; }));
}

namespace {

struct Bars {
    std::vector<double> values;
    double a = 0; // largest value (the axis maximum)
    double b = 0; // smallest value (the axis minimum)
};

// Bar values are copied in chart order, so bar k stands for the number, or the run start, k+1. A
// fixed axis takes the chart's bounds; an automatic one spans 0 to the largest bar.
Bars barsOf(const ChartData& chart) {
    Bars bars;
    for (const ChartPoint& point : chart.points)
        bars.values.push_back(point.value);
    if (!chart.axisAuto) {
        bars.a = chart.axisMax;
        bars.b = chart.axisMin;
    } else {
        // An automatic axis spans 0 to the largest value.
        bars.a = bars.values.empty() ? 0 : *std::max_element(bars.values.begin(), bars.values.end());
        bars.b = 0;
    }
    return bars;
}

class PoolBuilder {
public:
    PoolBuilder(NumberPoolHost& host, const MessageCatalogue& texts) : host_(host), texts_(texts) {}

    void add(int number, int times) {
        for (int i = 0; i < times; ++i)
            entries_.push_back(quint8(number));
    }
    int count() const { return int(entries_.size()); }

    Bars statistic(PoolStatistic kind, int textEntry) {
        host_.status(texts_.text(17) + QLatin1Char(' ') + texts_.text(textEntry));
        return barsOf(host_.statistic(kind));
    }
    void showBand(long long lo, long long hi, const char* maxLabel = "  Max: ") {
        host_.status(QStringLiteral("Min: ") + QString::number(lo) + QLatin1String(maxLabel) +
                     QString::number(hi) + QStringLiteral("  ") + QString::number(count()));
    }

    // Runs of `length`: bars 0..count-length; a bar in the band adds its numbers once each.
    void addRuns(const Bars& bars, int length, long long lo, long long hi, const char* maxLabel = "  Max: ") {
        showBand(lo, hi, maxLabel);
        // The lower bound is exclusive here, unlike in addNumbers. For pairs with a = 100 and b =
        // 20, the frequent band is 76 < value <= 100, and a bar k in it adds k+1 and k+2 once
        // each.
        for (int k = 0; k <= int(bars.values.size()) - length; ++k) {
            const double value = bars.values[std::size_t(k)];
            if (lo < value && value <= hi) {
                for (int n = k + 1; n <= k + length; ++n)
                    add(n, 1);
            }
        }
    }

    // Numbers: every bar with lo <= value <= hi adds its number `times` times.
    void addNumbers(const Bars& bars, long long lo, long long hi, int times) {
        showBand(lo, hi);
        for (int k = 0; k < int(bars.values.size()); ++k) {
            const double value = bars.values[std::size_t(k)];
            if (lo <= value && value <= hi)
                add(k + 1, times);
        }
    }

    std::vector<quint8> entries_;

private:
    NumberPoolHost& host_;
    const MessageCatalogue& texts_;
};

long long bound(double value) {
    return roundHalfEven(value);
}

// Only indices 1..7 of a draw's nine values are compared. Matching entries in 0..end become holes,
// and end stays unchanged, so compaction must follow.
void removeDrawValues(NumberPool& pool, const std::array<int, 9>& values) {
    for (int i = 0; i <= pool.end; ++i) {
        for (int k = 1; k <= 7; ++k) {
            if (pool.entries[std::size_t(i)] == values[std::size_t(k)])
                pool.entries[std::size_t(i)] = 0;
        }
    }
}

} // namespace

// The while loop re-checks a position after filling it, because the entry moved in from the end
// may itself be a hole. Example: entries 0,5,0 with end 2 become 5 with end 0. Order is not kept,
// and a pool made only of holes ends with end -1.
void compactPool(NumberPool& pool) {
    for (int i = 0; i <= pool.end; ++i) {
        while (i <= pool.end && pool.entries[std::size_t(i)] == 0) {
            pool.entries[std::size_t(i)] = pool.entries[std::size_t(pool.end)];
            --pool.end;
        }
    }
}

NumberPool buildNumberPool(const CalcSettings& settings, const LastDraws& last, NumberPoolHost& host,
                           const MessageCatalogue& texts) {
    PoolBuilder builder(host, texts);

    // Runs of two, three and four numbers: frequent ones (top 30 %), then the rarest (bottom 30 %).
    struct RunFamily {
        bool frequent, rarest;
        int textEntry, length;
        PoolStatistic statistic;
        const char* rareMaxLabel;
    };
    const CalcRules& rules = settings.rules;
    const RunFamily families[] = {
        {rules.preferPairs, rules.rarestPairs, 18, 2, PoolStatistic::Pairs, "  Max: "},
        {rules.preferTriples, rules.rarestTriples, 19, 3, PoolStatistic::Triples, "  Max: "},
        {rules.preferQuads, rules.rarestQuads, 20, 4, PoolStatistic::Quads, " Max: "}};
    for (const RunFamily& family : families) {
        Bars bars;
        if (family.frequent || family.rarest)
            bars = builder.statistic(family.statistic, family.textEntry);
        if (family.frequent)
            builder.addRuns(bars, family.length, bound(bars.a - 0.3 * (bars.a - bars.b)), bound(bars.a));
        if (family.rarest)
            builder.addRuns(bars, family.length, 0, bound(bars.b + 0.3 * (bars.a - bars.b)),
                            family.rareMaxLabel);
    }

    // Frequent and rare numbers from the frequency statistic.
    if (rules.preferFrequent || rules.preferRare) {
        const Bars bars = builder.statistic(PoolStatistic::Frequency, 0);
        const double spread = bars.a - bars.b;
        // Two passes weight the core of the band. With p = 20, a = 80 and b = 40, the first pass
        // adds bars from 72 to 80 twice and the second adds bars from 76 to 80 once more, so a bar
        // at 78 gets three entries and a bar at 74 gets two.
        if (rules.preferFrequent) {
            const double p = rules.frequentPercent;
            builder.addNumbers(bars, bound(bars.a - p / 100 * spread), bound(bars.a), 2);
            builder.addNumbers(bars, bound(bars.a - p / 200 * spread), bound(bars.a), 1);
        }
        if (rules.preferRare) {
            const double p = rules.rarePercent;
            builder.addNumbers(bars, bound(bars.b), bound(bars.b + p / 100 * spread), 2);
            builder.addNumbers(bars, bound(bars.b), bound(bars.b + p / 200 * spread), 1);
        }
    }

    // Overdue numbers.
    if (rules.preferOverdue) {
        const Bars bars = builder.statistic(PoolStatistic::Overdue, 21);
        const double p = rules.overduePercent;
        builder.addNumbers(bars, bound(bars.a - p / 100 * (bars.a - bars.b)), bound(bars.a), 2);
        builder.addNumbers(bars, bound(bars.a - p / 200 * (bars.a - bars.b)), bound(bars.a), 1);
    }

    // Neighbours of the last draw's eight values.
    if (rules.preferNeighboursOfLastDraw) {
        // Each neighbour adds four entries, and neighbours stay inside 1..49: a value of 1 adds
        // only 2, and a value of 49 adds only 48.
        host.status(texts.text(17) + QLatin1Char(' ') + texts.text(22));
        for (int k = 1; k <= 8; ++k) {
            const int v = last.values[0][std::size_t(k)];
            if (v >= 2)
                builder.add(v - 1, 4);
            if (v < 49)
                builder.add(v + 1, 4);
        }
    }

    // Base entries: a hole, then 1..49 and 1 once more.
    NumberPool pool;
    pool.entries = std::move(builder.entries_);
    // The leading hole and the trailing extra 1 both lie inside 0..end. Compaction fills the
    // leading hole from the end, which is this extra 1 unless a later step removed it, so 1 keeps
    // a second entry.
    if (!rules.onlyPreferred) {
        pool.entries.push_back(0);
        for (int n = 1; n <= 49; ++n)
            pool.entries.push_back(quint8(n));
        pool.entries.push_back(1);
        pool.end = int(pool.entries.size()) - 1;
    } else {
        // Here end is set to the index the appended hole takes, so the hole lies inside 0..end and
        // compaction drops it. With no preferred entries at all, the pool ends empty.
        pool.end = int(pool.entries.size());
        pool.entries.push_back(0);
    }

    // The numbers of the last draws whose limit is 0.
    const std::array<std::pair<bool, int>, 3> limits = {
        {{rules.limitLastDraw, rules.lastDrawLimit},
         {rules.limitSecondLastDraw, rules.secondLastDrawLimit},
         {rules.limitThirdLastDraw, rules.thirdLastDrawLimit}}};
    // Only a draw whose limit is enabled and set to 0 has its numbers removed from the pool
    // entirely.
    for (std::size_t d = 0; d < 3; ++d) {
        if (limits[d].first && limits[d].second == 0)
            removeDrawValues(pool, last.values[d]);
    }
    if (rules.avoidMonths) {
        // Entries below 13, holes included, become holes, so the numbers 1..12 leave the pool
        // completely.
        for (int i = 0; i <= pool.end; ++i) {
            if (pool.entries[std::size_t(i)] < 13)
                pool.entries[std::size_t(i)] = 0;
        }
    }
    if (rules.fewerDates) {
        // One entry each of 1..31 is removed, the first found in 0..end. A number with a single
        // entry disappears, while one with three entries keeps two.
        for (int n = 1; n <= 31; ++n) {
            const auto first =
                std::find(pool.entries.begin(), pool.entries.begin() + pool.end + 1, quint8(n));
            if (first != pool.entries.begin() + pool.end + 1)
                *first = 0;
        }
    }
    // After compaction, the entries beyond end are leftovers that were already copied forward, so
    // cutting the vector to end+1 leaves exactly the pool.
    compactPool(pool);
    pool.entries.resize(std::size_t(pool.end + 1));
    return pool;
}

namespace {
// A weight from a list file can be any number; more entries than this cannot change a tip's odds
// noticeably and would only cost memory.
constexpr int MaxListWeight = 100000;
} // namespace

// Position 0 stays a hole inside 0..end, and this pool is not compacted. Example: weight "3" for 7
// and "" for 9 gives 0,7,7,7,9 with end 4.
NumberPool poolFromNumberList(const std::array<NumberListEntry, 50>& list) {
    NumberPool pool;
    pool.entries.push_back(0);
    for (int n = 1; n <= 49; ++n) {
        const NumberListEntry& entry = list[std::size_t(n)];
        if (!entry.checked)
            continue;
        bool ok = false;
        int weight = entry.weight.trimmed().toInt(&ok);
        if (!ok || weight == 0)
            weight = 1;
        weight = std::min(weight, MaxListWeight);
        for (int i = 0; i < weight; ++i)
            pool.entries.push_back(quint8(n));
    }
    pool.end = int(pool.entries.size()) - 1;
    return pool;
}

std::array<NumberListEntry, 50> numberListFromPool(const NumberPool& pool) {
    std::array<NumberListEntry, 50> list;
    const std::array<int, 50> counts = pool.counts();
    for (int n = 1; n <= 49; ++n)
        list[std::size_t(n)] = {counts[std::size_t(n)] > 0, QString::number(counts[std::size_t(n)])};
    return list;
}

// The default weight "1" is written back into the caller's list as well as into the lines.
QStringList numberListFileLines(std::array<NumberListEntry, 50>& list) {
    QStringList lines;
    for (int n = 1; n <= 49; ++n) {
        NumberListEntry& entry = list[std::size_t(n)];
        if (entry.checked && entry.weight.isEmpty())
            entry.weight = QStringLiteral("1");
        lines << (entry.checked ? entry.weight : QString());
    }
    return lines;
}

std::array<NumberListEntry, 50> numberListFromFileLines(const QStringList& lines) {
    std::array<NumberListEntry, 50> list;
    for (int n = 1; n <= 49; ++n) {
        const QString line = lines.value(n - 1);
        list[std::size_t(n)] =
            line.isEmpty() ? NumberListEntry{false, QStringLiteral("1")} : NumberListEntry{true, line};
    }
    return list;
}
