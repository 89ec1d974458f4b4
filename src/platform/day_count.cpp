/*
 * Converts between dates and a day count that is measured from a fixed day zero.
 */
#include "platform/day_count.h"

#include <cmath>

namespace {

const QDate dayZero(1899, 12, 30);

} // namespace

double dayCountFromDate(const QDate& day) {
    return static_cast<double>(dayZero.daysTo(day));
}

QDate dateFromDayCount(double dayCount) {
    if (!std::isfinite(dayCount) || std::fabs(dayCount) > MaximumDayCount)
        return {};
    // Truncation goes toward zero: 1.75 gives 31.12.1899 and -1.75 gives 29.12.1899.
    return dayZero.addDays(static_cast<qint64>(std::trunc(dayCount)));
}
