#pragma once

#include <QDate>

// The day count of the draw file and the settings store: days since 30.12.1899 (day 0) as a double.
double dayCountFromDate(const QDate& day);
// The date of a day count; an invalid date for a count that is no finite day within reach.
QDate dateFromDayCount(double dayCount);
