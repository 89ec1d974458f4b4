#include "draws/draw_window.h"
#include "platform/day_count.h"

#include <cmath>
#include <limits>
#include <optional>

WeekdayClass weekdayClass(const QDate& day) {
    switch (day.dayOfWeek()) {
    case Qt::Saturday:
    case Qt::Sunday:
        return WeekdayClass::Weekend;
    case Qt::Wednesday:
        return WeekdayClass::Wednesday;
    default:
        return WeekdayClass::Other;
    }
}

bool DrawWindow::acceptsWeekday(const QDate& drawDate) const {
    const WeekdayClass kind = weekdayClass(drawDate);
    if (weekendDraws && kind == WeekdayClass::Weekend)
        return true;
    if (wednesdayDraws && kind == WeekdayClass::Wednesday)
        return true;
    return weekendDraws && wednesdayDraws;
}

bool DrawWindow::accepts(const QDate& drawDate) const {
    if (drawDate < start || (!startInclusive && drawDate == start) || drawDate > end)
        return false;
    return acceptsWeekday(drawDate);
}

int dayOfWeekOfDayCount(double dayCount) {
    const std::optional<qint64> day = DayCounts::wholeDay(dayCount);
    return day ? DayCounts::dayOfWeek(*day) : 0;
}

DrawWindow::Days DrawWindow::days() const {
    Days days;
    days.weekendDraws = weekendDraws;
    days.wednesdayDraws = wednesdayDraws;
    // A record whose date is none is before every valid start and equal to an invalid one.
    days.acceptsNoDate = !start.isValid() && startInclusive && weekendDraws && wednesdayDraws;
    if (!end.isValid())
        return days; // no date is before an end that is none: nothing accepted
    // An invalid start is before every date.
    days.first = start.isValid() ? qint64(dayCountFromDate(start)) + (startInclusive ? 0 : 1)
                                 : std::numeric_limits<qint64>::min();
    days.last = qint64(dayCountFromDate(end));
    return days;
}
