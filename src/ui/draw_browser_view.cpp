// The current draw's texts and the buttons that step through the draws.
#include "ui/draw_browser_view.h"
#include "ui_form1.h"

#include <QLabel>
#include <QToolButton>

// Five labels from the form are kept. Each of three back and three forward buttons asks for a step
// in its direction, and SpeedButton5's click passes straight on as chosenDrawRequested.
DrawBrowserView::DrawBrowserView(Ui::TForm1& ui, QObject* parent)
    : QObject(parent), drawLine_(ui.Label29), tipSheetLine_(ui.Label35), crossSum_(ui.Label13),
      super6Digits_(ui.Label77), spiel77Digits_(ui.Label79) {
    for (QToolButton* back : {ui.SpeedButton6, ui.SpeedButton30, ui.SpeedButton19})
        connect(back, &QToolButton::clicked, this, [this] { emit stepRequested(StepDirection::Back); });
    for (QToolButton* next : {ui.SpeedButton7, ui.SpeedButton18, ui.SpeedButton20})
        connect(next, &QToolButton::clicked, this, [this] { emit stepRequested(StepDirection::Forward); });
    connect(ui.SpeedButton5, &QToolButton::clicked, this, &DrawBrowserView::chosenDrawRequested);
}

// showStored fills four labels, then the tip sheet's draw bar gets the draw line, so all five show
// this draw.
void DrawBrowserView::show(const DrawTexts& texts) {
    showStored(texts);
    tipSheetLine_->setText(texts.drawLine);
}

void DrawBrowserView::showStored(const DrawTexts& texts) {
    super6Digits_->setText(texts.super6Digits);
    spiel77Digits_->setText(texts.spiel77Digits);
    drawLine_->setText(texts.drawLine);
    crossSum_->setText(texts.crossSum);
}

// The Super 6 and Spiel 77 digits keep whatever they showed before.
void DrawBrowserView::showSearched(const DrawTexts& texts) {
    drawLine_->setText(texts.drawLine);
    tipSheetLine_->setText(texts.drawLine);
    crossSum_->setText(texts.crossSum);
}

// Takes the label's current text, which is the line the last showStored or showSearched set.
void DrawBrowserView::copyLineToTipSheet() {
    tipSheetLine_->setText(drawLine_->text());
}

// The same five labels the constructor takes.
std::vector<QWidget*> DrawBrowserView::labels() const {
    return {crossSum_, drawLine_, tipSheetLine_, super6Digits_, spiel77Digits_};
}
