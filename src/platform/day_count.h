#pragma once

#include <QDate>

// The day count of the draw file and the settings store: days since 30.12.1899 (day 0) as a double.
double dayCountFromDate(const QDate& day);
// The largest day count (either way) that is a date.
inline constexpr double MaximumDayCount = 1.0e7;
// The date of a day count; an invalid date for a count that is no finite day within reach.
QDate dateFromDayCount(double dayCount);
