#pragma once

#include "stats/chart_data.h"
#include "stats/chart_presentation.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLabel;

// Shows a ChartData on a chart view as bars in x order, each in its colour (red, green or the
// series colour), with the title under the category axis, drawn as presentChart says: as many category
// labels as fit without touching (every 2nd, 5th, 10th ... on whole steps, upright where that helps),
// whole-number ticks, the smallest bar visible, the prime colours explained in a legend
// (red bars also hatched, so they differ without colour), a tooltip per bar, "keine Daten im Zeitraum"
// over an empty chart, and the chart's title and bars as its accessible name and description.
class BarChart {
public:
    // `heading` lines are shown above the chart (none by default).
    explicit BarChart(QChartView* view, const QStringList& heading = {},
                      const QColor& seriesColour = QColor(0, 128, 0));
    void show(const ChartData& data);
    // Replaces the lines above the chart.
    void setHeading(const QStringList& heading);
    QString title() const { return title_; }
    const ChartPresentation& presentation() const { return presentation_; }

private:
    static constexpr int LabelSteps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000};
    void placeCategoryLabels();
    void showHeading(QChart* chart) const;

    QChartView* view_;
    std::vector<QGraphicsSimpleTextItem*> categoryLabels_; // one per bar, drawn under it
    int reservedLines_ = 1; // the lines the axis keeps free under the bars for them (more when upright)
    void reserveLabelLines(int lines);
    QColor seriesColour_;
    QString title_;
    QStringList heading_;
    QLabel* emptyNote_ = nullptr;
    ChartPresentation presentation_;
    std::optional<ChartData> shown_; // drawn again when the view's font or width changes
};
