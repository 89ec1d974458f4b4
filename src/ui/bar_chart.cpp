#include "ui/bar_chart.h"
#include "platform/own_text.h"

#include "ui/status_hints.h"

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegendMarker>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Red with white diagonal stripes: prime bars stay apart from the green ones without colour vision.
QBrush hatched(const QColor& colour) {
    QPixmap tile(8, 8);
    tile.fill(colour);
    QPainter painter(&tile);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    painter.drawLine(0, 8, 8, 0);
    painter.drawLine(-4, 4, 4, -4);
    painter.drawLine(4, 12, 12, 4);
    return QBrush(tile);
}

// Breaks `text` at blanks into lines no wider than `width` (a single word wider than that keeps a line
// of its own).
QStringList wrappedWords(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) > width) {
            lines << line;
            line = word;
        } else {
            line = joined;
        }
    }
    lines << line;
    return lines;
}

// The statistic's title, its parts (separated by three or more blanks) on lines of their own when the
// whole does not fit the width, and a part that does not fit on its own broken at its blanks; rich
// text that keeps every blank.
QString wrappedTitle(const QString& title, const QFontMetrics& metrics, int width) {
    const auto rich = [](const QString& text) {
        return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    };
    if (metrics.horizontalAdvance(title) <= width)
        return rich(title);
    static const QRegularExpression gap(QStringLiteral(" {3,}"));
    QStringList lines;
    QString line;
    const auto finish = [&] {
        for (const QString& part :
             metrics.horizontalAdvance(line) > width ? wrappedWords(line, metrics, width) : QStringList{line})
            lines << rich(part);
    };
    for (const QString& part : title.split(gap, Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? part : line + QStringLiteral("   ") + part;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) > width) {
            finish();
            line = part;
        } else {
            line = joined;
        }
    }
    finish();
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

BarChart::BarChart(QChartView* view, const QStringList& heading, const QColor& seriesColour)
    : view_(view), seriesColour_(seriesColour) {
    auto* chart = new QChart;
    heading_ = heading;
    showHeading(chart);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The view gives up its own first chart without deleting it.
    QChart* previous = view_->chart();
    view_->setChart(chart);
    delete previous;
    view_->setRenderHint(QPainter::Antialiasing);
    QObject::connect(chart, &QChart::plotAreaChanged, view_, [this] { placeCategoryLabels(); });
    // A scaled page gives the view another font: the chart follows with its texts.
    for (const QEvent::Type change : {QEvent::FontChange, QEvent::Resize}) {
        onEvent(view_, change, [this] {
            showHeading(view_->chart());
            if (shown_)
                show(*shown_);
        });
    }

    emptyNote_ = new QLabel(NoDataText, view_);
    emptyNote_->setObjectName(view_->objectName() + QStringLiteral("Empty"));
    emptyNote_->setAlignment(Qt::AlignCenter);
    emptyNote_->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,220); color: #333; "
                                             "border: 1px solid #999; padding: 8px; font-weight: bold; }"));
    emptyNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(view_);
    layout->addWidget(emptyNote_, 0, Qt::AlignCenter);
    emptyNote_->hide();
}

void BarChart::placeCategoryLabels() {
    // A value axis that starts above 0 says why in its title's hint.
    if (!presentation_.valueAxisTitle.isEmpty()) {
        for (QGraphicsItem* item : view_->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text && text->toPlainText() == presentation_.valueAxisTitle)
                text->setToolTip(
                    OwnText::tr("Die Balken beginnen bei %1, nicht bei 0, damit kleine Unterschiede "
                                "zu sehen sind; der genaue Wert jedes Balkens steht in seinem Hinweis.")
                        .arg(presentation_.low));
        }
    }
    const QRectF plot = view_->chart()->plotArea();
    const int count = int(categoryLabels_.size());
    if (count == 0 || plot.width() <= 0)
        return;
    const double slot = plot.width() / count;
    qreal widest = 0;
    for (const QGraphicsSimpleTextItem* label : categoryLabels_)
        widest = std::max(widest, label->boundingRect().width());
    const bool upright = widest + 2 > slot;
    // Upright labels are as tall as the widest is wide: the axis keeps that many lines free, so the
    // title below stays clear of them (the chart is laid out again and comes back here).
    const qreal lineHeight = QFontMetricsF(categoryLabels_.front()->font()).lineSpacing();
    const int lines = upright ? std::max(1, int(std::ceil((widest + 3) / lineHeight))) : 1;
    // Only as many labels as fit side by side: every step-th category on whole steps (its number a multiple
    // of the step), the others left to the bars' hints.
    const qreal needed = (upright ? categoryLabels_.front()->boundingRect().height() : widest) + 2;
    int step = 1;
    for (const int candidate : LabelSteps) {
        step = candidate;
        if (candidate * slot >= needed)
            break;
    }
    for (int i = 0; i < count; ++i) {
        QGraphicsSimpleTextItem* label = categoryLabels_[std::size_t(i)];
        bool numeric = false;
        const int value = label->text().toInt(&numeric);
        label->setVisible(step == 1 || (numeric ? value % step == 0 : i % step == 0));
        const QRectF box = label->boundingRect();
        const double centre = plot.left() + (i + 0.5) * slot;
        if (upright) {
            label->setRotation(-90);
            label->setPos(centre - box.height() / 2, plot.bottom() + 3 + box.width());
        } else {
            label->setRotation(0);
            label->setPos(centre - box.width() / 2, plot.bottom() + 3);
        }
    }
    reserveLabelLines(lines);
}

void BarChart::reserveLabelLines(int lines) {
    auto* axis = qobject_cast<QBarCategoryAxis*>(view_->chart()->axes(Qt::Horizontal).value(0));
    if (!axis || lines == reservedLines_)
        return;
    reservedLines_ = lines;
    QStringList placeholders;
    const QString breaks = QStringLiteral("<br>").repeated(lines - 1);
    for (int i = 1; i <= int(categoryLabels_.size()); ++i)
        placeholders << QString(i, QChar(0x200B)) + breaks;
    axis->clear();
    axis->append(placeholders);
}

void BarChart::show(const ChartData& data) {
    QChart* chart = view_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis); // gives the axis back to the caller: it is deleted here
        delete axis;
    }
    presentation_ = presentChart(data);
    const ChartPresentation& view = presentation_;

    // One stacked set per colour: every category has its value in exactly one of them.
    auto* red = new QBarSet(OwnText::tr("Primzahl"));
    auto* green = new QBarSet(OwnText::tr("keine Primzahl"));
    auto* series = new QBarSet(QString());
    red->setBrush(hatched(QColor(255, 0, 0)));
    red->setColor(QColor(255, 0, 0)); // the brush keeps its stripes and names its colour
    red->setBorderColor(QColor(128, 0, 0));
    green->setColor(QColor(0, 192, 0));
    green->setBorderColor(QColor(0, 96, 0));
    series->setColor(seriesColour_);
    for (const ChartPoint& point : data.points) {
        red->append(point.colour == BarColour::Red ? point.value : 0.0);
        green->append(point.colour == BarColour::Green ? point.value : 0.0);
        series->append(point.colour == BarColour::Series ? point.value : 0.0);
    }
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(0.8);
    bars->append({red, green, series});
    chart->addSeries(bars);
    const QStringList texts = view.pointTexts;
    QObject::connect(bars, &QStackedBarSeries::hovered, view_, [texts](bool status, int index, QBarSet*) {
        if (status && index >= 0 && index < texts.size())
            QToolTip::showText(QCursor::pos(), texts[index]);
        else
            QToolTip::hideText();
    });

    // The legend names the prime colours, and only when a chart has them.
    chart->legend()->setVisible(view.hasPrimeColours);
    chart->legend()->setFont(view_->font());
    chart->legend()->setAlignment(Qt::AlignTop);
    for (QLegendMarker* marker : chart->legend()->markers(bars)) {
        if (auto* barMarker = qobject_cast<QBarLegendMarker*>(marker))
            barMarker->setVisible(barMarker->barset() != series);
    }

    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(view.categories);
    if (data.title)
        title_ = *data.title;
    else if (view.empty)
        title_.clear(); // no draw to name: not the title of the chart shown before
    shown_ = data;
    shown_->title = title_; // a redraw shows the same title
    QFont font = view_->font();
    font.setBold(true);
    categoryAxis->setTitleFont(font);
    categoryAxis->setTitleText(wrappedTitle(title_, QFontMetrics(font), std::max(100, view_->width() - 60)));
    font.setBold(false);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    categoryAxis->setLabelsFont(font);
    categoryAxis->setLabelsColor(Qt::transparent);
    // Every category keeps its label. The axis would shorten labels that are wider than their bar to
    // "…", so the chart draws them itself, under the bars, upright when they do not fit across; the
    // title leaves them a line.
    // The axis keeps a line for them with invisible labels (zero-width, each one unique).
    categoryAxis->clear();
    reservedLines_ = 0;
    for (QGraphicsSimpleTextItem* label : categoryLabels_)
        delete label;
    categoryLabels_.clear();
    for (const QString& category : view.categories) {
        auto* label = new QGraphicsSimpleTextItem(category, chart);
        label->setFont(font);
        categoryLabels_.push_back(label);
    }
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    bars->attachAxis(categoryAxis);
    reserveLabelLines(1);

    auto* valueAxis = new QValueAxis;
    valueAxis->setRange(view.low, view.high);
    valueAxis->setTickType(QValueAxis::TicksDynamic);
    valueAxis->setTickAnchor(view.raisedFloor ? std::ceil(view.low / view.tickInterval) * view.tickInterval
                                              : 0);
    valueAxis->setTickInterval(view.tickInterval);
    valueAxis->setLabelFormat(view.wholeNumbers ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    valueAxis->setLabelsFont(font);
    valueAxis->setTitleText(view.valueAxisTitle);
    valueAxis->setTitleFont(font);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    bars->attachAxis(valueAxis);

    placeCategoryLabels();
    emptyNote_->setVisible(view.empty);
    view_->setAccessibleName(title_.isEmpty() ? OwnText::tr("Diagramm") : title_.simplified());
    view_->setAccessibleDescription(view.summary);
}

void BarChart::showHeading(QChart* chart) const {
    if (heading_.isEmpty())
        return;
    // Each line of the heading broken at its blanks where the view is too narrow for it.
    const QFontMetrics metrics(view_->font());
    const int width = std::max(100, view_->width() - 40);
    QStringList lines;
    for (const QString& line : heading_) {
        for (const QString& part : wrappedWords(line, metrics, width))
            lines << part.toHtmlEscaped();
    }
    chart->setTitleFont(view_->font());
    chart->setTitle(lines.join(QStringLiteral("<br>")));
}

void BarChart::setHeading(const QStringList& heading) {
    heading_ = heading;
    showHeading(view_->chart());
}
