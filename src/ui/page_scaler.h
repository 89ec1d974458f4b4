#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QTabWidget>
#include <QWidget>

#include <vector>

// Scales a page control and everything on it (positions, sizes, fonts) by a factor, always from the
// designed geometry, so repeated scaling does not drift. The content of each tab page keeps the
// design's proportions and is centred across the page when the page is wider than the scaled design.
class PageScaler {
public:
    // Records the designed geometry and font of `root` and of every widget below it.
    void capture(QWidget* root);
    // Applies `scale` (1 is the design).
    void scaleTo(double scale);
    double scale() const { return scale_; }
    // Text widths do not grow exactly with the font: a caption that fitted its control at the design
    // size but not at the current scale gets a font just small enough to fit again. Called by
    // scaleTo, and again whenever the texts change (another language).
    void fitTexts();

    // The scale at which a design of `design` fills as much of `available` as it can without
    // being cut: the smaller of the two ratios, never below 1.
    static double fitting(QSize available, QSize design);

private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect geometry;
        bool positioned = false; // placed by its own geometry (not by a layout or a tab control)
        QFont font;
        QPointer<QTabWidget> page; // the tab control whose page holds the widget directly, if any
        int pageDesignWidth = 0;   // that tab control's designed width
    };
    void collect(QWidget* widget, bool positioned, QTabWidget* page, int pageDesignWidth);
    void place(const Entry& entry) const;

    std::vector<Entry> entries_;
    double scale_ = 1.0;
};
