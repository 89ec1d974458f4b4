#pragma once

#include "stats/chart_data.h"

#include <QString>
#include <QStringList>

// How a ChartData is drawn so that a reader can read it. The statistic's own axis bounds (what the
// calculation reads back) stay as they are; only the drawing differs from them where noted.
struct ChartPresentation {
    bool empty = false; // no bar with a value: the chart says so instead
    double low = 0.0;   // the value axis as drawn
    double high = 1.0;
    double tickInterval = 1.0;
    bool wholeNumbers = true;     // every value is a count: whole-number ticks
    bool raisedFloor = false;     // the axis starts above 0 (a fixed axis); its title says where
    QString valueAxisTitle;       // empty unless the floor is raised
    QStringList categories;       // one label per bar (drawn as densely as they fit)
    QStringList pointTexts;       // per bar, for its tooltip: "Zahl 17: 612-mal gezogen"
    bool hasPrimeColours = false; // red and green bars: the legend explains them
    QString summary;              // the chart as text, for a screen reader
};

inline const QString NoDataText = QStringLiteral("keine Daten im Zeitraum");

// The drawn value axis:
// - automatic: from 0 (or the smallest value, when negative) to the largest value;
// - fixed to [axisMin, axisMax] by the statistic: the floor goes down by a margin (a twentieth of the
//   span, at least one) so the smallest bar keeps a visible height, never below 0; when it stays
//   above 0 the axis title says "Achse ab <floor>".
// Ticks at a step of 1, 2 or 5 times a power of ten (whole for counts), at most eight of them.
ChartPresentation presentChart(const ChartData& data);
