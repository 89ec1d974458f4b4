#include "draws/draw_browser.h"

#include "draws/draw_window.h"

#include <algorithm>

bool browserSkips(const QDate& date, bool weekendDraws, bool wednesdayDraws) {
    const WeekdayClass kind = weekdayClass(date);
    return (!weekendDraws && kind == WeekdayClass::Weekend) ||
           (!wednesdayDraws && kind == WeekdayClass::Wednesday);
}

BrowseStep browseStep(const std::vector<DrawRecord>& draws, int position, StepDirection direction,
                      bool weekendDraws, bool wednesdayDraws) {
    const int newest = static_cast<int>(draws.size()) - 1;
    const auto skips = [&](int index) {
        return browserSkips(draws[static_cast<std::size_t>(index)].date(), weekendDraws, wednesdayDraws);
    };
    const int start = std::clamp(position, 0, newest);

    int index = start;
    if (direction == StepDirection::Forward) {
        index = std::min(index + 1, newest);
        while (skips(index) && index < newest)
            ++index;
        if (!skips(index))
            return {index, true, StepDirection::Forward};
        // The newest draw is filtered out: turn round towards the nearest earlier draw that passes.
    }
    index = std::max(index - 1, 0);
    while (skips(index) && index > 0)
        --index;
    if (!skips(index))
        return {index, true, StepDirection::Back};
    return {start, false, direction};
}

namespace {

// Whether a record is dated on or after the target, as comparing its date would say, from its day
// count (a record without a date is before every valid date; every date is on or after an invalid one).
struct OnOrAfter {
    explicit OnOrAfter(const QDate& target)
        : any(!target.isValid()), day(target.isValid() ? qint64(dayCountFromDate(target)) : 0) {}
    bool operator()(const DrawRecord& record) const {
        if (any)
            return true;
        const std::optional<qint64> recordDay = DayCounts::wholeDay(record.dayCount);
        return recordDay && *recordDay >= day;
    }
    bool any;
    qint64 day;
};

std::optional<DrawChoice> chooseFrom(const std::vector<DrawRecord>& draws, std::size_t from,
                                     const QDate& target, std::size_t* found) {
    if (draws.empty())
        return std::nullopt;
    const OnOrAfter onOrAfter(target);
    for (std::size_t i = from; i < draws.size(); ++i) {
        if (onOrAfter(draws[i])) {
            *found = i;
            return DrawChoice{static_cast<int>(i), draws[i], i == 0};
        }
    }
    *found = draws.size();
    const int newest = static_cast<int>(draws.size()) - 1;
    return DrawChoice{newest, draws.back(), newest == 0};
}

} // namespace

std::optional<DrawChoice> chooseDrawOnOrAfter(const std::vector<DrawRecord>& draws, const QDate& target) {
    std::size_t found = 0;
    return chooseFrom(draws, 0, target, &found);
}

std::optional<DrawChoice> DrawChooser::choose(const QDate& target) {
    if (!target.isValid() || !last_.isValid() || target < last_)
        next_ = 0;
    last_ = target;
    return chooseFrom(draws_, next_, target, &next_);
}
