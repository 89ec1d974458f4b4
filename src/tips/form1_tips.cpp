// Tip sheet handlers of the main window.
#include "app/form1.h"
#include "app/status_hints.h"
#include "calc/tform6.h"
#include "platform/desktop.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace {
// A row counts as locked exactly when its row label's text colour equals this red; Label30Click
// sets it and isRowLocked compares against it.
const QColor lockedColour(255, 0, 0);
}

// Looks up each row's cells, labels and edit button by the names TipSheet gives, caches them in
// rows_ and connects them; the row accessors below read rows_, so this must run before any of
// them.
void TForm1::setupTipSheet() {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const TipSheet::RowNames& names = TipSheet::rows[static_cast<std::size_t>(row - 1)];
        RowWidgets& widgets = rows_[static_cast<std::size_t>(row - 1)];
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            QLineEdit* cell = findChild<QLineEdit*>(TipSheet::cellName(row, position));
            widgets.cells[static_cast<std::size_t>(position - 1)] = cell;
            cell->setAccessibleName(QStringLiteral("Tipp %1, Zahl %2").arg(row).arg(position));
            // Each edit is normalized at once, so a cell only ever shows a number from 1 to 49 or
            // nothing.
            connect(cell, &QLineEdit::textChanged, this, [this, cell] { Edit1Change(cell); });
            // Leaving the cell for another control checks the tips; the window losing the focus, a
            // menu or a popup does not.
            onEventWith(cell, QEvent::FocusOut, [this](QEvent* event) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                    reason != Qt::MenuBarFocusReason)
                    Edit1Exit();
            });
        }
        widgets.label = findChild<QLabel*>(QString::fromLatin1(names.rowLabel));
        widgets.hits = findChild<QLabel*>(QString::fromLatin1(names.hitLabel));
        widgets.crossSum = findChild<QLabel*>(QString::fromLatin1(names.crossSumLabel));
        // The row is captured by value, so each label toggles its own row.
        onEventWith(widgets.label, QEvent::MouseButtonRelease, [this, row](QEvent* event) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) // only a left click locks
                Label30Click(row);
        });
        widgets.hits->setAccessibleName(QStringLiteral("Treffer Tipp %1").arg(row));
        widgets.crossSum->setAccessibleName(QStringLiteral("Quersumme Tipp %1").arg(row));

        auto* editButton = findChild<QToolButton*>(TipSheet::editButtonName(row));
        editButton->setAccessibleName(QStringLiteral("Tipp %1 bearbeiten").arg(row));
        // The button passes the row's first and last cell numbers, e.g. row 2 with firstCell 7
        // gives 7 and 12, which TippEdit maps back to the row.
        connect(editButton, &QToolButton::clicked, this,
                [this, names] { TippEdit(names.firstCell, names.firstCell + 5); });
    }
    // The clear button goes through the yes/no question in Loeschendertipp before anything is
    // emptied.
    connect(ui->SpeedButton11, &QToolButton::clicked, this, [this] { Loeschendertipp(); });
}

// Rows and positions are 1-based and are not range-checked.
QLineEdit* TForm1::tipCell(int row, int position) const {
    return rows_[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(position - 1)];
}
QLabel* TForm1::rowLabel(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].label;
}
QLabel* TForm1::hitLabel(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].hits;
}
QLabel* TForm1::crossSumLabel(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].crossSum;
}

std::array<QString, TipSheet::Positions> TForm1::rowCells(int row) const {
    std::array<QString, TipSheet::Positions> cells;
    for (int position = 1; position <= TipSheet::Positions; ++position)
        cells[static_cast<std::size_t>(position - 1)] = tipCell(row, position)->text();
    return cells;
}

void TForm1::setRowCells(int row, const std::array<QString, TipSheet::Positions>& cells) {
    for (int position = 1; position <= TipSheet::Positions; ++position)
        tipCell(row, position)->setText(cells[static_cast<std::size_t>(position - 1)]);
}

bool TForm1::isRowLocked(int row) const {
    return rowLabel(row)->palette().color(QPalette::WindowText) == lockedColour;
}

// Maps a cell number to its row through the firstCell ranges, e.g. 45 lies in 43 to 48 and gives
// row 7; numbers between the ranges, such as 37 to 42 or 55, give 0.
int TForm1::rowOfCell(int cellNumber) const {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const int first = TipSheet::rows[static_cast<std::size_t>(row - 1)].firstCell;
        if (cellNumber >= first && cellNumber < first + TipSheet::Positions)
            return row;
    }
    return 0;
}

// Setting the normalized text fires textChanged again, but normalizing that text gives it back
// unchanged, so the second call stops; e.g. "07" becomes "7" and "50" becomes empty.
void TForm1::Edit1Change(QLineEdit* cell) {
    const QString normalized = TipSheet::normalizedCell(cell->text());
    if (normalized != cell->text())
        cell->setText(normalized);
}

void TForm1::Edit1Exit() {
    if (fields.sortieren)
        Komplettcheck();
}

// Toggles the lock: a label in the application's text colour turns red, and any other colour goes
// back to the application's text colour.
void TForm1::Label30Click(int row) {
    QLabel* label = rowLabel(row);
    QPalette palette = label->palette();
    const bool unlocked =
        palette.color(QPalette::WindowText) == QApplication::palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText,
                     unlocked ? lockedColour : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

// Accepts only the full six-cell range of a known row, e.g. (7, 12) opens row 2, while (7, 11) or
// (37, 42) returns at once.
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

    if (runDialog_(dialog) == TForm6::Ok) {
        // The checked numbers overwrite the cells from the first on; cells beyond their count keep
        // their text.
        setRowCells(row, TipSheet::cellsFromChosen(rowCells(row), dialog.checkedNumbers()));
        Komplettcheck(); // hit count and cross sum of the changed row
    }

    // The dialog object is reused, so its title and mode are reset here whether the user confirmed
    // or not.
    dialog.setTipMode(false);
    dialog.setAllBoxColours(TForm6::defaultBoxColour());
    dialog.setWindowTitle(catalogue.text(36));
}

// Empties the cells and both labels of every unlocked row; locked rows stay as they are.
void TForm1::SpeedButton11Click() {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (isRowLocked(row))
            continue;
        setRowCells(row, {});
        hitLabel(row)->clear();
        crossSumLabel(row)->clear();
    }
    // Komplettcheck is forced by switching fields.sortieren on for the call and restoring the
    // user's setting afterwards.
    const bool remembered = fields.sortieren;
    fields.sortieren = true;
    Komplettcheck();
    fields.sortieren = remembered;
}

void TForm1::Loeschendertipp() {
    if (desktop_.askYesNo(catalogue.text(50), catalogue.text(51)))
        SpeedButton11Click();
}
