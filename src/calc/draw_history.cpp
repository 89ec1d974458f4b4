#include "calc/draw_history.h"

#include <algorithm>
#include <bit>
#include <mutex>

quint64 numberMask(const int* numbers, int count) {
    quint64 mask = 0;
    for (int i = 0; i < count; ++i) {
        if (numbers[i] >= 1 && numbers[i] <= 63)
            mask |= quint64(1) << numbers[i];
    }
    return mask;
}

namespace {

// The weekday classes of the index: another weekday, Saturday or Sunday, Wednesday.
constexpr int Classes = 3;
// A draw holds at most seven numbers (six and the Zusatzzahl).
constexpr int MostNumbers = 7;

// Calls `visit` with every `x`-number subset of `mask` (at most seven numbers) as a mask, until it
// returns false; false then.
template <class Visit> bool everySubset(quint64 mask, int x, Visit&& visit) {
    std::array<int, 64> numbers{};
    int n = 0;
    for (quint64 rest = mask; rest; rest &= rest - 1)
        numbers[std::size_t(n++)] = std::countr_zero(rest);
    if (x > n || x < 1)
        return true;
    std::array<int, MostNumbers> chosen{};
    for (int i = 0; i < x; ++i)
        chosen[std::size_t(i)] = i;
    for (;;) {
        quint64 subset = 0;
        for (int i = 0; i < x; ++i)
            subset |= quint64(1) << numbers[std::size_t(chosen[std::size_t(i)])];
        if (!visit(subset))
            return false;
        int i = x - 1;
        while (i >= 0 && chosen[std::size_t(i)] == n - x + i)
            --i;
        if (i < 0)
            return true;
        ++chosen[std::size_t(i)];
        for (int j = i + 1; j < x; ++j)
            chosen[std::size_t(j)] = chosen[std::size_t(j - 1)] + 1;
    }
}

// How many draws side by side are read in the time of one lookup in the index.
constexpr long ScanPerLookup = 16;

// C(n, k), the lookups for a tip of n numbers and the threshold k.
long subsetCount(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    long count = 1;
    for (int i = 1; i <= k; ++i)
        count = count * (n - k + i) / i;
    return count;
}

std::size_t hashOf(quint64 key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return std::size_t(key);
}

} // namespace

// For one X: each X-number subset that some draw holds, with the days of those draws per weekday class
// (ascending), in an open-addressed table.
struct DrawHistory::SubsetIndex {
    struct Slot {
        quint64 key = 0; // the subset; 0 marks a free slot (a subset is never empty)
        quint32 begin = 0;
        std::array<quint32, Classes>
            end{}; // class c's days are days[end[c - 1] .. end[c]), class 0's from begin
    };
    std::vector<Slot> table;
    std::size_t slotMask = 0;
    std::vector<double> days;

    const Slot* find(quint64 key) const {
        if (table.empty())
            return nullptr;
        for (std::size_t i = hashOf(key) & slotMask;; i = (i + 1) & slotMask) {
            if (table[i].key == key)
                return &table[i];
            if (table[i].key == 0)
                return nullptr;
        }
    }
};

struct DrawHistory::Indexes {
    std::array<std::array<std::once_flag, MostNumbers + 1>, 2> once;
    std::array<std::array<SubsetIndex, MostNumbers + 1>, 2> built;
};

DrawHistory::DrawHistory() : indexes_(std::make_shared<Indexes>()) {
}

DrawHistory::DrawHistory(const std::vector<DrawRecord>& draws) : indexes_(std::make_shared<Indexes>()) {
    const QDate cutover = zusatzzahlCutover();
    days_.reserve(draws.size());
    masks_.reserve(draws.size());
    flags_.reserve(draws.size());
    zusatzzahlen_.reserve(draws.size());
    for (const DrawRecord& record : draws) {
        const QDate date = record.date();
        const double day = dayCountFromDate(date); // the whole day, as the reading rule compares dates
        if (!days_.empty() && day < days_.back())
            ascending_ = false;
        // The different winning numbers 1..49: a damaged record's repeated or stray values add nothing.
        quint64 mask = 0;
        for (int k = 1; k <= 6; ++k) {
            if (record.byte(k) >= 1 && record.byte(k) <= 49)
                mask |= quint64(1) << record.byte(k);
        }
        const WeekdayClass weekday = weekdayClass(date);
        const quint8 flags =
            weekday == WeekdayClass::Weekend ? Weekend : (weekday == WeekdayClass::Wednesday ? Wednesday : 0);
        const quint8 zusatzzahl =
            date < cutover && record.knowsZusatzzahl() && record.zusatzzahl() <= 49 ? record.zusatzzahl() : 0;
        if (zusatzzahl != 0 && (mask >> zusatzzahl & 1))
            zusatzzahlTwice_.push_back(int(days_.size()));
        days_.push_back(day);
        masks_.push_back(mask);
        flags_.push_back(flags);
        zusatzzahlen_.push_back(zusatzzahl);
    }
}

DrawHistory::SubsetIndex DrawHistory::buildIndex(int x, bool countZusatzzahl) const {
    struct Entry {
        quint64 key;
        double day;
        int weekdayClass;
        bool operator<(const Entry& other) const {
            return std::tie(key, weekdayClass, day) < std::tie(other.key, other.weekdayClass, other.day);
        }
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < days_.size(); ++i) {
        quint64 numbers = masks_[i];
        if (countZusatzzahl && zusatzzahlen_[i] != 0) {
            if (numbers >> zusatzzahlen_[i] & 1)
                continue; // counted twice: scanned apart
            numbers |= quint64(1) << zusatzzahlen_[i];
        }
        const int weekdayClass = flags_[i] & Weekend ? 1 : (flags_[i] & Wednesday ? 2 : 0);
        everySubset(numbers, x, [&](quint64 subset) {
            entries.push_back({subset, days_[i], weekdayClass});
            return true;
        });
    }
    std::sort(entries.begin(), entries.end());

    SubsetIndex index;
    std::size_t keys = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys += i == 0 || entries[i].key != entries[i - 1].key;
    std::size_t capacity = 16;
    while (capacity < keys * 2)
        capacity *= 2;
    index.table.resize(capacity);
    index.slotMask = capacity - 1;
    index.days.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size();) {
        const quint64 key = entries[i].key;
        SubsetIndex::Slot slot;
        slot.key = key;
        slot.begin = quint32(index.days.size());
        for (int c = 0; c < Classes; ++c) {
            for (; i < entries.size() && entries[i].key == key && entries[i].weekdayClass == c; ++i)
                index.days.push_back(entries[i].day);
            slot.end[std::size_t(c)] = quint32(index.days.size());
        }
        std::size_t at = hashOf(key) & index.slotMask;
        while (index.table[at].key != 0)
            at = (at + 1) & index.slotMask;
        index.table[at] = slot;
    }
    return index;
}

const DrawHistory::SubsetIndex& DrawHistory::subsetIndex(int x, bool countZusatzzahl) const {
    Indexes& all = *indexes_;
    std::call_once(all.once[countZusatzzahl][std::size_t(x)],
                   [&] { all.built[countZusatzzahl][std::size_t(x)] = buildIndex(x, countZusatzzahl); });
    return all.built[countZusatzzahl][std::size_t(x)];
}

// Built twice, with and without the processor's bit-count instruction; the loader picks one.
__attribute__((target_clones("popcnt", "default"))) bool
DrawHistory::fewerHitsThanByScan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                                 bool wednesdayDraws, bool countZusatzzahl) const {
    std::size_t first = 0, last = days_.size();
    if (ascending_) {
        first = std::size_t(std::upper_bound(days_.begin(), days_.end(), startDay) - days_.begin());
        last = std::size_t(std::upper_bound(days_.begin() + std::ptrdiff_t(first), days_.end(), endDay) -
                           days_.begin());
    }
    const bool anyWeekday = weekendDraws && wednesdayDraws;
    const quint8 passing = quint8((weekendDraws ? Weekend : 0) | (wednesdayDraws ? Wednesday : 0));
    for (std::size_t i = first; i < last; ++i) {
        if (!ascending_ && !(days_[i] > startDay && days_[i] <= endDay))
            continue;
        const quint8 flags = flags_[i];
        if (!anyWeekday && !(flags & passing))
            continue;
        int hits = std::popcount(masks_[i] & tipMask);
        if (countZusatzzahl && zusatzzahlen_[i] != 0 && (tipMask >> zusatzzahlen_[i] & 1))
            ++hits;
        if (hits >= x)
            return false;
    }
    return true;
}

bool DrawHistory::reaches(std::size_t i, quint64 tipMask, int x, double startDay, double endDay,
                          bool weekendDraws, bool wednesdayDraws, bool countZusatzzahl) const {
    if (!(days_[i] > startDay && days_[i] <= endDay))
        return false;
    const bool anyWeekday = weekendDraws && wednesdayDraws;
    const quint8 passing = quint8((weekendDraws ? Weekend : 0) | (wednesdayDraws ? Wednesday : 0));
    if (!anyWeekday && !(flags_[i] & passing))
        return false;
    int hits = std::popcount(masks_[i] & tipMask);
    if (countZusatzzahl && zusatzzahlen_[i] != 0 && (tipMask >> zusatzzahlen_[i] & 1))
        ++hits;
    return hits >= x;
}

bool DrawHistory::fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                                bool wednesdayDraws, bool countZusatzzahl) const {
    // A file out of date order, a threshold no draw's numbers can reach or every draw reaches, and a
    // tip of more than seven numbers are answered by the scan.
    if (!ascending_ || x < 1 || x > MostNumbers || std::popcount(tipMask) > MostNumbers)
        return fewerHitsThanByScan(tipMask, x, startDay, endDay, weekendDraws, wednesdayDraws,
                                   countZusatzzahl);
    // A window of a few draws (the recent draws' tests) is read faster than the index is looked up: its
    // draws lie side by side, a lookup lands anywhere in memory.
    const auto first = std::upper_bound(days_.begin(), days_.end(), startDay);
    const auto last = std::upper_bound(first, days_.end(), endDay);
    if (last - first <= ScanPerLookup * subsetCount(std::popcount(tipMask), x))
        return fewerHitsThanByScan(tipMask, x, startDay, endDay, weekendDraws, wednesdayDraws,
                                   countZusatzzahl);
    const SubsetIndex& index = subsetIndex(x, countZusatzzahl);
    // Class 0 (another weekday) passes only when both kinds of draw do, as in the scan.
    const std::array<bool, Classes> passes = {weekendDraws && wednesdayDraws, weekendDraws, wednesdayDraws};
    const bool noneReaches = everySubset(tipMask, x, [&](quint64 subset) {
        const SubsetIndex::Slot* slot = index.find(subset);
        if (!slot)
            return true;
        std::size_t begin = slot->begin;
        for (int c = 0; c < Classes; ++c) {
            const std::size_t end = slot->end[std::size_t(c)];
            if (passes[std::size_t(c)] && begin < end) {
                const auto first = index.days.begin() + std::ptrdiff_t(begin);
                const auto last = index.days.begin() + std::ptrdiff_t(end);
                const auto after = std::upper_bound(first, last, startDay);
                if (after != last && *after <= endDay)
                    return false;
            }
            begin = end;
        }
        return true;
    });
    if (!noneReaches)
        return false;
    if (countZusatzzahl) {
        for (const int i : zusatzzahlTwice_) {
            if (reaches(std::size_t(i), tipMask, x, startDay, endDay, weekendDraws, wednesdayDraws, true))
                return false;
        }
    }
    return true;
}
