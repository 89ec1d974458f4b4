#pragma once

#include <QString>

#include <optional>
#include <vector>

enum class BarColour { Red, Green, Series };

struct ChartPoint {
    int x = 0;
    double value = 0.0;
    BarColour colour = BarColour::Series;
    bool operator==(const ChartPoint&) const = default;
};

// What a statistic shows: bars in x order, the value axis, the category-axis title. The chart renders
// it, and the calculation reads the very same data back.
struct ChartData {
    std::vector<ChartPoint> points;
    bool axisAuto = true; // otherwise fixed to [axisMin, axisMax]
    double axisMin = 0.0;
    double axisMax = 0.0;
    std::optional<QString> title; // nullopt: the chart keeps its previous title
    // What one bar says, for its tooltip and the text a screen reader reads: %1 the bar's x, %2 its
    // value ("Zahl %1: %2-mal gezogen"); empty: "%1: %2".
    QString pointText;

    // Fixes the value axis to the smallest and the largest value.
    void fixAxisToValues();
};

// Rounds halves to the even neighbour.
long long roundHalfEven(double value);
