/*
 * Draws a ChartData as stacked bars in a QChartView, with one bar set per colour. The constructor
 * sets up the chart once, with its heading, margins and hidden legend. Each call to `show` removes
 * the previous series and axes and builds them again from the data. An axis title given in the
 * data is remembered for later calls that bring none.
 */
#include "stats/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

BarChart::BarChart(QChartView* view, const QStringList& heading, const QColor& seriesColour)
    : view_(view), seriesColour_(seriesColour) {
    // QChartView::setChart below passes ownership of the chart to the view.
    auto* chart = new QChart;
    if (!heading.isEmpty()) {
        QStringList lines;
        // The title is rich text, so each heading line is escaped and the lines are joined with
        // <br>.
        for (const QString& line : heading)
            lines << line.toHtmlEscaped();
        chart->setTitle(lines.join(QStringLiteral("<br>")));
    }
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    view_->setChart(chart);
    view_->setRenderHint(QPainter::Antialiasing);
}

void BarChart::show(const ChartData& data) {
    QChart* chart = view_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    // One stacked set per colour: every category has its value in exactly one of them.
    auto* red = new QBarSet(QString());
    auto* green = new QBarSet(QString());
    auto* series = new QBarSet(QString());
    red->setColor(QColor(255, 0, 0));
    green->setColor(QColor(0, 192, 0));
    series->setColor(seriesColour_);
    QStringList categories;
    // Starting both at 0 keeps zero on an automatic axis: values 3 to 7 give 0 to 7, and values −4
    // to −1 give −4 to 0.
    double smallest = 0, largest = 0;
    for (const ChartPoint& point : data.points) {
        categories << QString::number(point.x);
        red->append(point.colour == BarColour::Red ? point.value : 0.0);
        green->append(point.colour == BarColour::Green ? point.value : 0.0);
        series->append(point.colour == BarColour::Series ? point.value : 0.0);
        smallest = std::min(smallest, point.value);
        largest = std::max(largest, point.value);
    }
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(0.8);
    bars->append({red, green, series});
    chart->addSeries(bars);

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // Without a title in the data, the one from the previous call stays.
    if (data.title)
        title_ = *data.title;
    // The axis title is rich text: keep every blank of the statistic's title.
    categoryAxis->setTitleText(title_.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    QFont font = view_->font();
    font.setBold(true);
    categoryAxis->setTitleFont(font);
    font.setBold(false);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    categoryAxis->setLabelsFont(font);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    bars->attachAxis(categoryAxis);

    auto* valueAxis = new QValueAxis;
    if (data.axisAuto) {
        // If every value is 0, the range becomes 0 to 1, since an empty range cannot be drawn.
        valueAxis->setRange(smallest, largest > smallest ? largest : smallest + 1);
        valueAxis->applyNiceNumbers();
    } else {
        // A fixed axis whose maximum is not above its minimum is widened to min..min+1.
        valueAxis->setRange(data.axisMin, data.axisMax > data.axisMin ? data.axisMax : data.axisMin + 1);
    }
    valueAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);
}
