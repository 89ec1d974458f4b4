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

namespace {

// The record's date as its whole day count (toward zero, as its date is made); none for a count that
// is no date.
std::optional<qint64> wholeDay(double dayCount) {
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > MaximumDayCount)
        return std::nullopt;
    return qint64(std::trunc(dayCount));
}

// Day 0 (30.12.1899) is a Saturday.
int dayOfWeekOfDay(qint64 day) {
    return int(((day % 7) + 7 + 5) % 7) + 1;
}

} // namespace

int dayOfWeekOfDayCount(double dayCount) {
    const std::optional<qint64> day = wholeDay(dayCount);
    return day ? dayOfWeekOfDay(*day) : 0;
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

bool DrawWindow::Days::accepts(double dayCount) const {
    const std::optional<qint64> day = wholeDay(dayCount);
    if (!day)
        return acceptsNoDate;
    if (*day < first || *day > last)
        return false;
    if (weekendDraws && wednesdayDraws)
        return true;
    const int weekday = dayOfWeekOfDay(*day);
    return (weekendDraws && (weekday == Qt::Saturday || weekday == Qt::Sunday)) ||
           (wednesdayDraws && weekday == Qt::Wednesday);
}
