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

std::optional<DrawChoice> chooseDrawOnOrAfter(const std::vector<DrawRecord>& draws, const QDate& target) {
    if (draws.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].date() >= target)
            return DrawChoice{static_cast<int>(i), draws[i], i == 0};
    }
    const int newest = static_cast<int>(draws.size()) - 1;
    return DrawChoice{newest, draws.back(), newest == 0};
}
