#pragma once

#include "stats/chart_data.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QChartView;

// Shows a ChartData on a chart view as bars in x order, each in its colour (red, green or the
// series colour), with the value axis fixed or automatic and the title under the category axis.
class BarChart {
public:
    // `heading` lines are shown above the chart (none by default).
    explicit BarChart(QChartView* view, const QStringList& heading = {},
                      const QColor& seriesColour = QColor(0, 128, 0));
    void show(const ChartData& data);
    QString title() const { return title_; }

private:
    QChartView* view_;
    QColor seriesColour_;
    QString title_;
};
