// Tip sheet handlers of the main window.
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/status_hints.h"
#include "ui/tform6.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

// The view works on the same tip sheet model as the form, and its signals are routed to the form's
// handlers.
void TForm1::setupTipSheet() {
    tipSheetView_ = std::make_unique<TipSheetView>(*ui, tipSheet_, catalogue);
    connect(tipSheetView_.get(), &TipSheetView::cellLeft, this, [this] { Edit1Exit(); });
    connect(tipSheetView_.get(), &TipSheetView::rowLabelClicked, this,
            [this](int row) { Label30Click(row); });
    // The requested range is exactly one row's cells, from its first cell to first+Positions-1,
    // which is the only range TippEdit accepts.
    connect(tipSheetView_.get(), &TipSheetView::editRowRequested, this, [this](int row) {
        const int first = TipSheet::rows[static_cast<std::size_t>(row - 1)].firstCell;
        TippEdit(first, first + TipSheet::Positions - 1);
    });
    connect(tipSheetView_.get(), &TipSheetView::clearRequested, this, [this] { Loeschendertipp(); });
    connect(tipSheetView_.get(), &TipSheetView::undoRequested, this, [this] { undoTips(); });
    connect(tipSheetView_.get(), &TipSheetView::redoRequested, this, [this] { redoTips(); });
}

// Komplettcheck refreshes the hit and cross-sum labels, which the model's undo alone does not
// change.
void TForm1::undoTips() {
    tipSheet_.undo();
    Komplettcheck();
}

void TForm1::redoTips() {
    tipSheet_.redo();
    Komplettcheck();
}

QLineEdit* TForm1::tipCell(int row, int position) const {
    return tipSheetView_->cell(row, position);
}
QLabel* TForm1::rowLabel(int row) const {
    return tipSheetView_->rowLabel(row);
}
QLabel* TForm1::hitLabel(int row) const {
    return tipSheetView_->hitLabel(row);
}
QLabel* TForm1::crossSumLabel(int row) const {
    return tipSheetView_->crossSumLabel(row);
}

// A number of 0 stands for an empty cell and is shown as an empty string.
std::array<QString, TipSheet::Positions> TForm1::rowCells(int row) const {
    std::array<QString, TipSheet::Positions> cells;
    for (int position = 1; position <= TipSheet::Positions; ++position) {
        const int number = tipSheet_.number(row, position);
        cells[static_cast<std::size_t>(position - 1)] = number ? QString::number(number) : QString();
    }
    return cells;
}

// toInt gives 0 for text it cannot parse, so such a cell is stored as empty.
void TForm1::setRowCells(int row, const std::array<QString, TipSheet::Positions>& cells) {
    TipSheetModel::Row numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = TipSheet::normalizedCell(cells[i]).toInt();
    tipSheet_.setRow(row, numbers);
}

bool TForm1::isRowLocked(int row) const {
    return tipSheet_.isLocked(row);
}

// Returns 0 for a cell number that lies in no row's range; callers treat 0 as "no row".
int TForm1::rowOfCell(int cellNumber) const {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const int first = TipSheet::rows[static_cast<std::size_t>(row - 1)].firstCell;
        if (cellNumber >= first && cellNumber < first + TipSheet::Positions)
            return row;
    }
    return 0;
}

// The full check runs on leaving a cell only while sorting is on; typing is ended in every case.
void TForm1::Edit1Exit() {
    if (fields.sortieren)
        Komplettcheck();
    tipSheet_.endTyping();
}

void TForm1::Label30Click(int row) {
    const bool lock = !tipSheet_.isLocked(row);
    // Only while a calculation runs is a lock a step of its own (it then stays when the calculation
    // is cancelled or undone).
    tipSheet_.setLockedByUser(row, lock, lock ? OwnText::tr("Tipp sperren") : OwnText::tr("Tipp entsperren"));
}

// Only a range covering one whole row is accepted. The shared dialog is put into tip mode with at
// most 6 choices and all 49 boxes cleared, then the row's current numbers are marked.
void TForm1::TippEdit(int Anfang, int Ende) {
    const int row = rowOfCell(Anfang);
    if (row == 0 || Ende != Anfang + TipSheet::Positions - 1)
        return;
    TForm6& dialog = *form6_;
    dialog.setWindowTitle(QStringLiteral("%1. ").arg(row) + catalogue.text(24));
    dialog.setTipMode(true);
    dialog.MaxTipp = 6;
    for (int n = 1; n <= 49; ++n)
        dialog.box(n)->setChecked(false);
    dialog.setAllBoxColours(TForm6::defaultBoxColour());
    for (const int number : TipSheet::numbersToMark(rowCells(row)))
        dialog.markNumber(number);

    // Only OK changes the sheet, as one undo step using catalogue entry 59; a cancel leaves the
    // row as it was.
    if (runDialog_(dialog) == TForm6::Ok) {
        TipSheetModel::Step step(tipSheet_, catalogue.text(59), true);
        setRowCells(row, TipSheet::cellsFromChosen(rowCells(row), dialog.checkedNumbers()));
        Komplettcheck(); // hit count and cross sum of the changed row
    }

    // The dialog is always put back into its normal mode, colours and title, whether or not OK was
    // chosen.
    dialog.setTipMode(false);
    dialog.setAllBoxColours(TForm6::defaultBoxColour());
    dialog.setWindowTitle(catalogue.text(36));
}

// Locked rows keep both their tips and their labels. Sorting is forced on for this one check and
// then put back to the user's setting.
void TForm1::SpeedButton11Click() {
    tipSheet_.clearUnlocked();
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (isRowLocked(row))
            continue;
        hitLabel(row)->clear();
        crossSumLabel(row)->clear();
    }
    const bool remembered = fields.sortieren;
    fields.sortieren = true;
    Komplettcheck();
    fields.sortieren = remembered;
}

// Nothing is cleared unless the user answers yes; the clearing is then one undo step using
// catalogue entry 58.
void TForm1::Loeschendertipp() {
    if (desktop_.askYesNo(catalogue.text(50), catalogue.text(51))) {
        TipSheetModel::Step step(tipSheet_, catalogue.text(58), true);
        SpeedButton11Click();
    }
}
