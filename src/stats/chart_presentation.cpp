/*
 * Turns a ChartData into what the chart widget draws: bar labels, tooltip texts, the drawn
 * value-axis range, its tick step and a text summary for a screen reader. presentChart walks the
 * points once to collect the texts and the value range. It then derives the axis from the
 * automatic or the fixed bounds, and niceStep picks the tick interval from the drawn span.
 */
#include "stats/chart_presentation.h"
#include "platform/own_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that divides the span into at most `ticks` parts.
double niceStep(double span, int ticks, bool wholeNumbers) {
    if (span <= 0)
        return 1.0;
    const double raw = span / ticks;
    // A span of 37 over 8 ticks gives raw 4.625 and power 1, and 5 is the first factor to reach
    // it; a raw of 7 passes every factor, so the step stays 10.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            step = factor * power;
            break;
        }
    }
    // For counts the step is rounded: a raw of 0.375 gives 0.5, which rounds to 1.
    return wholeNumbers ? std::max(1.0, std::round(step)) : step;
}

QString numberText(double value) {
    // Whole values print as plain integers, others with two locale decimals.
    return value == std::floor(value) ? QString::number(qint64(value)) : QLocale().toString(value, 'f', 2);
}

} // namespace

ChartPresentation presentChart(const ChartData& data) {
    ChartPresentation view;
    double smallest = 0, largest = 0;
    bool any = false;
    for (const ChartPoint& point : data.points) {
        view.categories << QString::number(point.x);
        const QString format = data.pointText.isEmpty() ? QStringLiteral("%1: %2") : data.pointText;
        view.pointTexts << format.arg(point.x).arg(numberText(point.value));
        view.wholeNumbers = view.wholeNumbers && point.value == std::floor(point.value);
        // Red marks a prime; a chart of green bars alone (the add-on digits) has nothing to explain.
        view.hasPrimeColours = view.hasPrimeColours || point.colour == BarColour::Red;
        smallest = any ? std::min(smallest, point.value) : point.value;
        largest = any ? std::max(largest, point.value) : point.value;
        any = true;
    }
    // A chart whose bars are all zero counts as empty, like one with no bars.
    view.empty = !any || std::all_of(data.points.begin(), data.points.end(),
                                     [](const ChartPoint& point) { return point.value == 0; });

    if (data.axisAuto) {
        view.low = std::min(0.0, smallest);
        view.high = std::max(largest, view.low + 1);
    } else {
        const double span = std::max(0.0, data.axisMax - data.axisMin);
        // A fixed axis of 100..160 has span 60 and margin 3, so it is drawn from 97 and
        // raisedFloor is set.
        const double margin = std::max(1.0, std::ceil(span / 20));
        view.low = data.axisMin > 0 ? std::max(0.0, data.axisMin - margin) : data.axisMin;
        // A fixed axis whose axisMax is not above axisMin still gets a span of one.
        view.high = data.axisMax > data.axisMin ? data.axisMax : data.axisMin + 1;
    }
    view.tickInterval = niceStep(view.high - view.low, 8, view.wholeNumbers);
    view.raisedFloor = view.low > 0;
    if (view.raisedFloor)
        view.valueAxisTitle = OwnText::tr("Achse ab %1").arg(numberText(view.low));

    QStringList lines;
    if (data.title)
        lines << data.title->simplified();
    if (view.empty)
        lines << NoDataText;
    else
        lines << view.pointTexts.join(QStringLiteral("; "));
    view.summary = lines.join(QStringLiteral(". "));
    return view;
}
