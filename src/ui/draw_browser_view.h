#pragma once

#include "draws/current_draw.h"
#include "draws/draw_browser.h"

#include <QObject>

#include <vector>

class QLabel;
class QWidget;
namespace Ui {
class TForm1;
}

// The current draw as the pages show it: the draw line on "Datenbank" and on the tip sheet's draw
// bar, its cross sum, and the Super 6 and Spiel 77 digits; and the buttons that step through the
// draws or show the draw of the chosen date (said with signals: which draw is current is the window's).
class DrawBrowserView : public QObject {
    Q_OBJECT

public:
    explicit DrawBrowserView(Ui::TForm1& ui, QObject* parent = nullptr);

    // Every text of the draw.
    void show(const DrawTexts& texts);
    // While an update stores draws: all but the tip sheet's draw bar, which follows at the end.
    void showStored(const DrawTexts& texts);
    // While the search walks the draws: the draw line (both places) and its cross sum.
    void showSearched(const DrawTexts& texts);
    // The tip sheet's draw bar takes the draw line of "Datenbank".
    void copyLineToTipSheet();
    // The labels whose texts the program sets (no language changes them).
    std::vector<QWidget*> labels() const;

signals:
    void stepRequested(StepDirection direction);
    void chosenDrawRequested(); // the draw on or after the chosen date
private:
    QLabel* drawLine_;     // "Datenbank"
    QLabel* tipSheetLine_; // the tip sheet's draw bar
    QLabel* crossSum_;
    QLabel* super6Digits_;
    QLabel* spiel77Digits_;
};
