#include "ui/page_scaler.h"

#include "ui/status_hints.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

void PageScaler::capture(QWidget* root) {
    entries_.clear();
    scale_ = 1.0;
    collect(root, false, nullptr, 0);
}

void PageScaler::collect(QWidget* widget, bool positioned, QTabWidget* page, int pageDesignWidth) {
    entries_.push_back({widget, widget->geometry(), positioned, widget->font(), page, pageDesignWidth});
    // The pages of a tab control and its tab bar are placed by the tab control; widgets in a layout
    // by the layout. Everything else keeps the geometry it was designed with.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        const int designWidth = widget->width();
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* tabPage = tabs->widget(i);
            entries_.push_back({tabPage, tabPage->geometry(), false, tabPage->font(), nullptr, 0});
            for (QObject* child : tabPage->children()) {
                if (auto* childWidget = qobject_cast<QWidget*>(child);
                    childWidget && !childWidget->isWindow())
                    collect(childWidget, tabPage->layout() == nullptr, tabs, designWidth);
            }
        }
        // A tab control that grows re-centres its pages' content.
        onEvent(tabs, QEvent::Resize, [this, tabs] {
            for (const Entry& entry : entries_) {
                if (entry.page == tabs)
                    place(entry);
            }
        });
        return;
    }
    const bool childrenPositioned = widget->layout() == nullptr;
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
            collect(childWidget, childrenPositioned, nullptr, 0);
    }
}

double PageScaler::fitting(QSize available, QSize design) {
    const double across = double(available.width()) / design.width();
    const double down = double(available.height()) / design.height();
    return std::max(1.0, std::min(across, down));
}

void PageScaler::place(const Entry& entry) const {
    if (!entry.widget || !entry.positioned)
        return;
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    int offset = 0;
    if (entry.page)
        offset = std::max(0, (entry.page->width() - scaled(entry.pageDesignWidth)) / 2);
    const QRect& g = entry.geometry;
    // Edges are scaled rather than sizes, so a control that ends where its parent ends still does.
    const int left = scaled(g.x());
    const int top = scaled(g.y());
    entry.widget->setGeometry(offset + left, top, scaled(g.x() + g.width()) - left,
                              scaled(g.y() + g.height()) - top);
}

void PageScaler::scaleTo(double scale) {
    scale_ = scale;
    for (const Entry& entry : entries_) {
        if (!entry.widget)
            continue;
        QFont font = entry.font;
        if (entry.font.pointSizeF() > 0)
            font.setPointSizeF(entry.font.pointSizeF() * scale_);
        else if (entry.font.pixelSize() > 0)
            font.setPixelSize(static_cast<int>(std::lround(entry.font.pixelSize() * scale_)));
        entry.widget->setFont(font);
        place(entry);
    }
    fitTexts();
}

namespace {

// The width a one-line caption needs, or 0 for a control whose text wraps, is rich or absent.
int captionWidth(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        return label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 2 * label->frameWidth();
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
        return static_cast<const QAbstractButton*>(widget)->text().isEmpty() ? 0 : widget->sizeHint().width();
    return 0;
}

} // namespace

void PageScaler::fitTexts() {
    if (scale_ <= 1.0)
        return;
    for (const Entry& entry : entries_) {
        if (!entry.widget || !entry.positioned || entry.font.pointSizeF() <= 0)
            continue;
        const double scaledSize = entry.font.pointSizeF() * scale_;
        QFont font = entry.widget->font();
        if (font.pointSizeF() != scaledSize) { // a smaller font from an earlier text
            font.setPointSizeF(scaledSize);
            entry.widget->setFont(font);
        }
        // Smaller by whole tenths of a point until the caption fits, never below the design's size.
        for (int step = 0; step < 20; ++step) {
            const int needed = captionWidth(entry.widget);
            if (needed <= entry.widget->width() || font.pointSizeF() - 0.1 < entry.font.pointSizeF())
                break;
            font.setPointSizeF(
                std::max(entry.font.pointSizeF(), font.pointSizeF() * entry.widget->width() / needed - 0.1));
            entry.widget->setFont(font);
        }
    }
}
