#pragma once

#include <QDate>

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
