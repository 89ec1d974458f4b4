/*
 * Fixes a chart's value axis to the span of its point values, and rounds doubles to whole numbers
 * with halves going to the even neighbour.
 */
#include "stats/chart_data.h"

#include <algorithm>
#include <cmath>

void ChartData::fixAxisToValues() {
    axisAuto = false;
    if (points.empty()) {
        axisMin = axisMax = 0.0;
        return;
    }
    const auto [smallest, largest] =
        std::minmax_element(points.begin(), points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
    axisMin = smallest->value;
    axisMax = largest->value;
}

long long roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    long long result = static_cast<long long>(floor);
    // 2.5 stays 2 because 2 is even, 3.5 becomes 4, and 2.6 becomes 3.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}
