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
        days_.push_back(day);
        masks_.push_back(mask);
        flags_.push_back(flags);
        zusatzzahlen_.push_back(date < cutover && record.zusatzzahl() <= 49 ? record.zusatzzahl() : 0);
    }
}

// Built twice, with and without the processor's bit-count instruction; the loader picks one.
__attribute__((target_clones("popcnt", "default"))) bool
DrawHistory::fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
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
