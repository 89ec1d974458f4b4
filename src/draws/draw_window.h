#pragma once

#include "platform/day_count.h"

#include <QDate>

#include <cmath>
#include <optional>

enum class WeekdayClass { Weekend, Wednesday, Other };

// Saturday and Sunday are weekend draws ("Samstag Ziehungen"), Wednesday is a Wednesday draw.
WeekdayClass weekdayClass(const QDate& day);

// Which draws an operation uses: a period and the weekday filter of the two check boxes
// "Samstag Ziehungen" and "Mittwoch Ziehungen".
struct DrawWindow {
    QDate start;                // oldest date that may be used
    QDate end;                  // newest date that may be used (always inclusive)
    bool startInclusive = true; // whether a draw dated exactly on the start date is used
    bool weekendDraws = true;
    bool wednesdayDraws = true;

    bool accepts(const QDate& drawDate) const;
    DrawWindow withStartInclusive(bool inclusive) const {
        DrawWindow copy = *this;
        copy.startInclusive = inclusive;
        return copy;
    }
    bool acceptsWeekday(const QDate& drawDate) const;

    // The window as whole day counts: answers accepts(record.date()) from the record's day count
    // without making a date, for the loops over every draw.
    struct Days {
        qint64 first = 0, last = -1; // the whole days accepted (none when last < first)
        bool weekendDraws = true, wednesdayDraws = true;
        bool acceptsNoDate = false; // as an invalid date compares with an invalid start
        bool accepts(double dayCount) const;
    };
    Days days() const;
};

// The day of the week (Qt::Monday 1 .. Qt::Sunday 7) of a record's day count without making its
// date; 0 when the count is no date.
int dayOfWeekOfDayCount(double dayCount);

namespace DayCounts {
// A record's date as its whole day count (toward zero, as its date is made); none for a count that is
// no date.
inline std::optional<qint64> wholeDay(double dayCount) {
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > MaximumDayCount)
        return std::nullopt;
    return qint64(std::trunc(dayCount));
}
// Qt::Monday 1 .. Qt::Sunday 7; day 0 (30.12.1899) is a Saturday.
inline int dayOfWeek(qint64 day) {
    return int(((day % 7) + 7 + 5) % 7) + 1;
}
} // namespace DayCounts

inline bool DrawWindow::Days::accepts(double dayCount) const {
    const std::optional<qint64> day = DayCounts::wholeDay(dayCount);
    if (!day)
        return acceptsNoDate;
    if (*day < first || *day > last)
        return false;
    if (weekendDraws && wednesdayDraws)
        return true;
    const int weekday = DayCounts::dayOfWeek(*day);
    return (weekendDraws && (weekday == Qt::Saturday || weekday == Qt::Sunday)) ||
           (wednesdayDraws && weekday == Qt::Wednesday);
}
