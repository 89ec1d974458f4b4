#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The days on which "6 aus 49" has been drawn: Sundays from the first draw on 09.10.1955 to 29.08.1965,
// Saturdays from 04.09.1965, Wednesdays from 04.06.1986, and the few draws moved to another day by a
// holiday (the public draw archive lists them). A draw dated on any other day is none.
namespace DrawCalendar {

QDate firstDraw();          // 09.10.1955, a Sunday
QDate lastSundayDraw();     // 29.08.1965
QDate firstSaturdayDraw();  // 04.09.1965
QDate firstWednesdayDraw(); // 04.06.1986

bool isDrawDay(const QDate& date);

// "28.07.2026 ist ein Dienstag: an diesem Tag gibt es keine Ziehung." for a date without a draw, nullopt
// for a draw day.
std::optional<QString> noDrawReason(const QDate& date);

} // namespace DrawCalendar
