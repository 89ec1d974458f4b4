#include "calc/draw_history.h"

#include <algorithm>
#include <bit>

quint64 numberMask(const int* numbers, int count) {
    quint64 mask = 0;
    for (int i = 0; i < count; ++i) {
        if (numbers[i] >= 1 && numbers[i] <= 63)
            mask |= quint64(1) << numbers[i];
    }
    return mask;
}

DrawHistory::DrawHistory(const std::vector<DrawRecord>& draws) {
    entries_.reserve(draws.size());
    const QDate cutover = zusatzzahlCutover();
    for (const DrawRecord& record : draws) {
        Entry entry{};
        const QDate date = record.date();
        entry.day = dayCountFromDate(date); // the whole day, as the reading rule compares dates
        entry.weekday = weekdayClass(date);
        for (int k = 1; k <= 6; ++k) {
            entry.numbers[std::size_t(k - 1)] = record.byte(k);
            if (record.byte(k) >= 1 && record.byte(k) <= 49)
                entry.mask |= quint64(1) << record.byte(k);
        }
        entry.sound = std::popcount(entry.mask) == 6;
        entry.zusatzzahl = date < cutover && record.zusatzzahl() <= 49 ? record.zusatzzahl() : 0;
        if (!entries_.empty() && entry.day < entries_.back().day)
            ascending_ = false;
        entries_.push_back(entry);
    }
}

int DrawHistory::hits(const Entry& entry, quint64 tipMask, bool countZusatzzahl) const {
    int hits = 0;
    if (entry.sound) {
        hits = std::popcount(entry.mask & tipMask);
    } else {
        // As the tip check counts: every winning value that stands in the tip, a value drawn twice twice.
        for (const quint8 value : entry.numbers)
            hits += value >= 1 && value <= 49 && (tipMask >> value & 1) ? 1 : 0;
    }
    if (countZusatzzahl && entry.zusatzzahl != 0 && (tipMask >> entry.zusatzzahl & 1))
        ++hits;
    return hits;
}

bool DrawHistory::fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                                bool wednesdayDraws, bool countZusatzzahl) const {
    auto first = entries_.begin();
    auto last = entries_.end();
    if (ascending_) {
        first = std::upper_bound(entries_.begin(), entries_.end(), startDay,
                                 [](double day, const Entry& entry) { return day < entry.day; });
        last = std::upper_bound(first, entries_.end(), endDay,
                                [](double day, const Entry& entry) { return day < entry.day; });
    }
    const bool bothBoxes = weekendDraws && wednesdayDraws;
    for (auto it = first; it != last; ++it) {
        const Entry& entry = *it;
        if (!(entry.day > startDay && entry.day <= endDay))
            continue;
        const bool passes = (weekendDraws && entry.weekday == WeekdayClass::Weekend) ||
                            (wednesdayDraws && entry.weekday == WeekdayClass::Wednesday) || bothBoxes;
        if (passes && hits(entry, tipMask, countZusatzzahl) >= x)
            return false;
    }
    return true;
}
