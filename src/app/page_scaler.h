#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// Scales a page control and everything on it (positions, sizes, fonts) by a factor, always from the
// designed geometry, so repeated scaling does not drift.
class PageScaler {
public:
    // Records the designed geometry and font of `root` and of every widget below it.
    void capture(QWidget* root);
    // Multiplies the current scale by `factor` and applies it.
    void scaleBy(double factor);
    double scale() const { return scale_; }

private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect geometry;
        bool positioned = false; // placed by its own geometry (not by a layout or a tab control)
        QFont font;
    };
    void collect(QWidget* widget, bool positioned);

    std::vector<Entry> entries_;
    double scale_ = 1.0;
};
