#include "draws/draw_window.h"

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
