// Tip sheet handlers of the main window.
#include "ui/form1.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/status_hints.h"
#include "ui/tform6.h"
#include "ui/desktop.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace {
const QColor lockedColour(255, 0, 0);

// A line edit keeps Ctrl+Z and Ctrl+Y for its own undo; in a tip cell they undo the sheet's steps.
class UndoKeysToMenu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            event->ignore(); // not taken by the cell: the shortcut of the menu item runs
            return true;
        }
        return false;
    }
};
} // namespace

// The names a screen reader reads for the sheet's cells and labels, in the current language.
void TForm1::nameTipSheet() {
    // The cross-sum label keeps its texts in every language; its hint is the program's own, in the
    // chosen language (the designed one spoke of a sum of digits, which the label does not show).
    setProgramToolTip(ui->Label13, OwnText::tr("QS (Quersumme): die Summe der sechs Gewinnzahlen der angezeigten Ziehung"));
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        RowWidgets& widgets = rows_[static_cast<std::size_t>(row - 1)];
        for (int position = 1; position <= TipSheet::Positions; ++position)
            widgets.cells[static_cast<std::size_t>(position - 1)]->setAccessibleName(
                OwnText::tr("Tipp %1, Zahl %2").arg(row).arg(position));
        widgets.hits->setAccessibleName(OwnText::tr("Treffer Tipp %1").arg(row));
        widgets.crossSum->setAccessibleName(OwnText::tr("Quersumme Tipp %1").arg(row));
        setProgramToolTip(widgets.crossSum, OwnText::tr("Quersumme: die Summe der sechs Zahlen dieses Tipps"));
        if (widgets.hits->text().isEmpty())
            setProgramToolTip(widgets.hits, hitHint(QString()));
        findChild<QToolButton*>(TipSheet::editButtonName(row))
            ->setAccessibleName(OwnText::tr("Tipp %1 bearbeiten").arg(row));
    }
}

void TForm1::setupTipSheet() {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const TipSheet::RowNames& names = TipSheet::rows[static_cast<std::size_t>(row - 1)];
        RowWidgets& widgets = rows_[static_cast<std::size_t>(row - 1)];
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            QLineEdit* cell = findChild<QLineEdit*>(TipSheet::cellName(row, position));
            widgets.cells[static_cast<std::size_t>(position - 1)] = cell;
            connect(cell, &QLineEdit::textChanged, this,
                    [this, row, position] { cellTextChanged(row, position); });
            // The sheet's own undo serves the cells too: Ctrl+Z and Ctrl+Y in a cell reach the menu.
            cell->installEventFilter(new UndoKeysToMenu(cell));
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
        onEventWith(widgets.label, QEvent::MouseButtonRelease, [this, row](QEvent* event) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) // only a left click locks
                Label30Click(row);
        });
        auto* editButton = findChild<QToolButton*>(TipSheet::editButtonName(row));
        connect(editButton, &QToolButton::clicked, this,
                [this, names] { TippEdit(names.firstCell, names.firstCell + 5); });
    }
    connect(ui->SpeedButton11, &QToolButton::clicked, this, [this] { Loeschendertipp(); });

    connect(&tipSheet_, &TipSheetModel::changed, this, [this] { showTipSheet(); });
    connect(&tipSheet_, &TipSheetModel::historyChanged, this, [this] { showUndoItems(); });
    ui->Rueckgaengig1->setShortcut(QKeySequence::Undo);
    ui->Wiederherstellen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(ui->Rueckgaengig1, &QAction::triggered, this, [this] { undoTips(); });
    connect(ui->Wiederherstellen1, &QAction::triggered, this, [this] { redoTips(); });
    showUndoItems();
}

void TForm1::showTipSheet() {
    showingTipSheet_ = true;
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            const int number = tipSheet_.number(row, position);
            const QString text = number ? QString::number(number) : QString();
            QLineEdit* cell = tipCell(row, position);
            if (cell->text() != text)
                cell->setText(text);
        }
        QLabel* label = rowLabel(row);
        QPalette palette = label->palette();
        const QColor colour = tipSheet_.isLocked(row) ? lockedColour
                                                      : QApplication::palette().color(QPalette::WindowText);
        if (palette.color(QPalette::WindowText) != colour) {
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
        }
    }
    showingTipSheet_ = false;
    showTicketNumber();
}

void TForm1::showTicketNumber() {
    const QString& number = tipSheet_.ticketNumber();
    ui->Losnummer->setText(number.isEmpty() ? catalogue.text(54)
                                            : catalogue.text(12) + QStringLiteral(": ") + number);
}

void TForm1::showUndoItems() {
    // "Rückgängig: Tipps berechnen": the item's own caption (in the chosen language) and the step.
    const auto show = [](QAction* item, bool possible, const QString& step) {
        QString caption = item->property("ownCaption").toString();
        if (caption.isEmpty()) {
            caption = item->text();
            item->setProperty("ownCaption", caption);
        }
        item->setEnabled(possible);
        item->setText(possible ? caption + QStringLiteral(": ") + step : caption);
    };
    show(ui->Rueckgaengig1, tipSheet_.canUndo(), tipSheet_.undoName());
    show(ui->Wiederherstellen1, tipSheet_.canRedo(), tipSheet_.redoName());
}

void TForm1::undoTips() {
    tipSheet_.undo();
    Komplettcheck();
}

void TForm1::redoTips() {
    tipSheet_.redo();
    Komplettcheck();
}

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
    for (int position = 1; position <= TipSheet::Positions; ++position) {
        const int number = tipSheet_.number(row, position);
        cells[static_cast<std::size_t>(position - 1)] = number ? QString::number(number) : QString();
    }
    return cells;
}

void TForm1::setRowCells(int row, const std::array<QString, TipSheet::Positions>& cells) {
    TipSheetModel::Row numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = TipSheet::normalizedCell(cells[i]).toInt();
    tipSheet_.setRow(row, numbers);
}

bool TForm1::isRowLocked(int row) const {
    return tipSheet_.isLocked(row);
}

int TForm1::rowOfCell(int cellNumber) const {
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const int first = TipSheet::rows[static_cast<std::size_t>(row - 1)].firstCell;
        if (cellNumber >= first && cellNumber < first + TipSheet::Positions)
            return row;
    }
    return 0;
}

void TForm1::Edit1Change(QLineEdit* cell) {
    const QString normalized = TipSheet::normalizedCell(cell->text());
    if (normalized != cell->text())
        cell->setText(normalized);
}

// A cell's text changed: typed by the user (one undo step per cell until it is left) or set by the
// program; either way the cell keeps only a number from 1 to 49, and the model takes it.
void TForm1::cellTextChanged(int row, int position) {
    if (showingTipSheet_)
        return;
    QLineEdit* cell = tipCell(row, position);
    const bool typed = cell->isModified();
    showingTipSheet_ = true;
    Edit1Change(cell);
    showingTipSheet_ = false;
    const int number = cell->text().toInt();
    if (typed) {
        cell->setModified(true);
        tipSheet_.typeNumber(row, position, number, catalogue.text(60));
    } else {
        tipSheet_.setNumber(row, position, number);
    }
}

void TForm1::Edit1Exit() {
    if (fields.sortieren)
        Komplettcheck();
    tipSheet_.endTyping();
}

void TForm1::Label30Click(int row) {
    tipSheet_.setLocked(row, !tipSheet_.isLocked(row));
}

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
        TipSheetModel::Step step(tipSheet_, catalogue.text(59));
        setRowCells(row, TipSheet::cellsFromChosen(rowCells(row), dialog.checkedNumbers()));
        Komplettcheck(); // hit count and cross sum of the changed row
    }

    dialog.setTipMode(false);
    dialog.setAllBoxColours(TForm6::defaultBoxColour());
    dialog.setWindowTitle(catalogue.text(36));
}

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

void TForm1::Loeschendertipp() {
    if (desktop_.askYesNo(catalogue.text(50), catalogue.text(51))) {
        TipSheetModel::Step step(tipSheet_, catalogue.text(58));
        SpeedButton11Click();
    }
}
