/*
 * Answers every request for the current day from one file-local date, which, while valid, replaces
 * the system date.
 */
#include "platform/clock.h"

namespace {
QDate fixedToday;
}

namespace Clock {

QDate today() {
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

QDateTime now() {
    QDateTime current = QDateTime::currentDateTime();
    // now() keeps the system's time of day and swaps only its date.
    if (fixedToday.isValid())
        current.setDate(fixedToday);
    return current;
}

void setToday(const QDate& day) {
    fixedToday = day;
}

} // namespace Clock
