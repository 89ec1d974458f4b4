#pragma once

#include <QDate>
#include <QDateTime>

// The one place the program asks for "today". Tests set a fixed day; the program uses the system clock.
namespace Clock {

QDate today();
QDateTime now();

// Fixes "today" (and the date part of now()) for tests; an invalid date returns to the system clock.
void setToday(const QDate& day);

} // namespace Clock
