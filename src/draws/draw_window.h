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
};
