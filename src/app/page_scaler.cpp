#include "app/page_scaler.h"

#include <QLayout>
#include <QTabWidget>

#include <cmath>

void PageScaler::capture(QWidget* root) {
    entries_.clear();
    scale_ = 1.0;
    collect(root, false);
}

void PageScaler::collect(QWidget* widget, bool positioned) {
    entries_.push_back({widget, widget->geometry(), positioned, widget->font()});
    // The pages of a tab control and its tab bar are placed by the tab control; widgets in a layout
    // by the layout. Everything else keeps the geometry it was designed with.
    const bool childrenPositioned = widget->layout() == nullptr && !qobject_cast<QTabWidget*>(widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            collect(tabs->widget(i), false);
        return;
    }
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
            collect(childWidget, childrenPositioned);
    }
}

void PageScaler::scaleBy(double factor) {
    scale_ *= factor;
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    for (Entry& entry : entries_) {
        if (!entry.widget)
            continue;
        QFont font = entry.font;
        if (entry.font.pointSizeF() > 0)
            font.setPointSizeF(entry.font.pointSizeF() * scale_);
        else if (entry.font.pixelSize() > 0)
            font.setPixelSize(scaled(entry.font.pixelSize()));
        entry.widget->setFont(font);
        if (entry.positioned) {
            const QRect& g = entry.geometry;
            entry.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        }
    }
}
