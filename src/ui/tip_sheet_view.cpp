// The tip sheet's widgets as a view of the tip-sheet model.
#include "ui/tip_sheet_view.h"
#include "core/message_catalogue.h"
#include "platform/own_text.h"
#include "tips/tip_sheet_model.h"
#include "ui/accessible_names.h"
#include "ui/status_hints.h"
#include "ui_form1.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace {
const QColor LockedColour(255, 0, 0);
const QColor HitColour(0, 255, 0);
const QColor ZusatzzahlColour(255, 255, 0);
// The background of a cell whose number stands more than once in its row.
const QColor RepeatedNumberColour(255, 150, 150);
const QColor WinningColour(255, 0, 0);

// What a tip cell takes from the keyboard: digits (anything else typed empties it, as any invalid
// input does), the editing and moving keys, paste and copy. A line edit would also type with Alt, delete
// with Ctrl+H, Ctrl+K or Ctrl+X and keep Ctrl+Z and Ctrl+Y for its own undo; in a tip cell every other
// Ctrl, Alt or Meta combination with a character key and every function key is not the cell's: it reaches
// the window's menus and shortcuts (Ctrl+Z undoes the sheet's steps, Alt+H opens "Hilfe") or does nothing.
class CellKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        if (!notTheCells(*static_cast<QKeyEvent*>(event)))
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->ignore(); // not taken by the cell: a shortcut of the window may run
        return true;         // the cell does nothing with it
    }

private:
    static bool notTheCells(const QKeyEvent& key) {
        if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35)
            return true;
        const bool withCommand = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool characterKey = key.key() < Qt::Key_Escape; // the keys that stand for a character
        return withCommand && characterKey && !key.matches(QKeySequence::Paste) &&
               !key.matches(QKeySequence::Copy);
    }
};

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
} // namespace

TipSheetView::TipSheetView(Ui::TForm1& ui, TipSheetModel& model, const MessageCatalogue& catalogue,
                           QObject* parent)
    : QObject(parent), model_(model), catalogue_(catalogue), ticketLabel_(ui.Losnummer),
      crossSumOfDraw_(ui.Label13), undo_(ui.Rueckgaengig1), redo_(ui.Wiederherstellen1) {
    QWidget* window = ui.PageControl1->window();
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const TipSheet::RowNames& names = TipSheet::rows[static_cast<std::size_t>(row - 1)];
        RowWidgets& widgets = rows_[static_cast<std::size_t>(row - 1)];
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            QLineEdit* cell = window->findChild<QLineEdit*>(TipSheet::cellName(row, position));
            widgets.cells[static_cast<std::size_t>(position - 1)] = cell;
            connect(cell, &QLineEdit::textChanged, this,
                    [this, row, position] { cellTextChanged(row, position); });
            // The sheet's own undo serves the cells too: Ctrl+Z and Ctrl+Y in a cell reach the menu, as
            // do the other Ctrl and Alt keys.
            cell->installEventFilter(new CellKeys(cell));
            // Leaving the cell for another control checks the tips; the window losing the focus, a
            // menu or a popup does not.
            onEventWith(cell, QEvent::FocusOut, [this](QEvent* event) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                    reason != Qt::MenuBarFocusReason)
                    emit cellLeft();
            });
        }
        widgets.label = window->findChild<QLabel*>(QString::fromLatin1(names.rowLabel));
        widgets.hits = window->findChild<QLabel*>(QString::fromLatin1(names.hitLabel));
        widgets.crossSum = window->findChild<QLabel*>(QString::fromLatin1(names.crossSumLabel));
        widgets.edit = window->findChild<QToolButton*>(TipSheet::editButtonName(row));
        onEventWith(widgets.label, QEvent::MouseButtonRelease, [this, row](QEvent* event) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) // only a left click locks
                emit rowLabelClicked(row);
        });
        connect(widgets.edit, &QToolButton::clicked, this, [this, row] { emit editRowRequested(row); });
    }
    connect(ui.SpeedButton11, &QToolButton::clicked, this, &TipSheetView::clearRequested);

    connect(&model_, &TipSheetModel::changed, this, [this] { show(); });
    connect(&model_, &TipSheetModel::historyChanged, this, [this] { showUndoItems(); });
    undo_->setShortcut(QKeySequence::Undo);
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undo_, &QAction::triggered, this, &TipSheetView::undoRequested);
    connect(redo_, &QAction::triggered, this, &TipSheetView::redoRequested);
    showUndoItems();
}

QLineEdit* TipSheetView::cell(int row, int position) const {
    return rowWidgets(row).cells[static_cast<std::size_t>(position - 1)];
}
QLabel* TipSheetView::rowLabel(int row) const {
    return rowWidgets(row).label;
}
QLabel* TipSheetView::hitLabel(int row) const {
    return rowWidgets(row).hits;
}
QLabel* TipSheetView::crossSumLabel(int row) const {
    return rowWidgets(row).crossSum;
}

QString TipSheetView::hitHint(const QString& prizeText) {
    const QString meaning =
        OwnText::tr("Treffer: wie viele Zahlen dieses Tipps in der angezeigten Ziehung "
                    "gezogen wurden; \"+ Z\": dazu die Zusatzzahl, \"+ S\": dazu die "
                    "Superzahl (letzte Ziffer der Losnummer); \"GK\": die erreichte Gewinnklasse.");
    return prizeText.isEmpty() ? meaning : prizeText + QLatin1Char('\n') + meaning;
}

void TipSheetView::showOwnTexts() {
    // The cross-sum label keeps its texts in every language; its hint is the program's own, in the
    // chosen language (the designed one spoke of a sum of digits, which the label does not show).
    setProgramToolTip(
        crossSumOfDraw_,
        OwnText::tr("QS (Quersumme): die Summe der sechs Gewinnzahlen der angezeigten Ziehung"));
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const RowWidgets& widgets = rowWidgets(row);
        for (int position = 1; position <= TipSheet::Positions; ++position)
            widgets.cells[static_cast<std::size_t>(position - 1)]->setAccessibleName(
                OwnText::tr("Tipp %1, Zahl %2").arg(row).arg(position));
        widgets.hits->setAccessibleName(OwnText::tr("Treffer Tipp %1").arg(row));
        widgets.crossSum->setAccessibleName(OwnText::tr("Quersumme Tipp %1").arg(row));
        setProgramToolTip(widgets.crossSum,
                          OwnText::tr("Quersumme: die Summe der sechs Zahlen dieses Tipps"));
        if (widgets.hits->text().isEmpty())
            setProgramToolTip(widgets.hits, hitHint(QString()));
        widgets.edit->setAccessibleName(OwnText::tr("Tipp %1 bearbeiten").arg(row));
    }
}

void TipSheetView::showCatalogueTexts() {
    showTicketNumber();
    // The undo items start again from their captions in the new language.
    for (QAction* item : {undo_, redo_})
        item->setProperty("ownCaption", QVariant());
    showUndoItems();
}

void TipSheetView::show() {
    showing_ = true;
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            const int number = model_.number(row, position);
            const QString text = number ? QString::number(number) : QString();
            QLineEdit* edit = cell(row, position);
            if (edit->text() != text)
                edit->setText(text);
        }
        setTextColour(rowLabel(row), model_.isLocked(row)
                                         ? LockedColour
                                         : QApplication::palette().color(QPalette::WindowText));
    }
    showing_ = false;
    showTicketNumber();
}

void TipSheetView::showTicketNumber() {
    const QString& number = model_.ticketNumber();
    ticketLabel_->setText(number.isEmpty() ? catalogue_.text(54)
                                           : catalogue_.text(12) + QStringLiteral(": ") + number);
}

void TipSheetView::showTicketLabel(const QString& caption, bool red) {
    ticketLabel_->setText(caption);
    QPalette palette = ticketLabel_->palette();
    palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    ticketLabel_->setPalette(palette);
}

void TipSheetView::showUndoItems() {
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
    show(undo_, model_.canUndo(), model_.undoName());
    show(redo_, model_.canRedo(), model_.redoName());
}

// A cell's text changed: typed by the user (one undo step per cell until it is left) or set by the
// program; either way the cell keeps only a number from 1 to 49, and the model takes it.
void TipSheetView::cellTextChanged(int row, int position) {
    if (showing_)
        return;
    QLineEdit* edit = cell(row, position);
    const bool typed = edit->isModified();
    const QString normalized = TipSheet::normalizedCell(edit->text());
    if (normalized != edit->text()) {
        showing_ = true;
        edit->setText(normalized);
        showing_ = false;
    }
    const int number = edit->text().toInt();
    if (typed) {
        edit->setModified(true);
        model_.typeNumber(row, position, number, catalogue_.text(60));
    } else {
        model_.setNumber(row, position, number);
    }
}

void TipSheetView::setCellColour(QLineEdit* cell, CellMark mark) {
    QPalette palette = cell->palette();
    switch (mark) {
    case CellMark::Hit:
        palette.setColor(QPalette::Base, HitColour);
        break;
    case CellMark::Zusatzzahl:
        palette.setColor(QPalette::Base, ZusatzzahlColour);
        break;
    case CellMark::Repeated:
        palette.setColor(QPalette::Base, RepeatedNumberColour);
        break;
    case CellMark::None:
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        break;
    }
    cell->setPalette(palette);
    // A repeated number says why it is marked; every other cell keeps its own hint.
    if (!cell->property("ownToolTip").isValid())
        cell->setProperty("ownToolTip", cell->toolTip());
    cell->setToolTip(mark == CellMark::Repeated
                         ? OwnText::tr("Die Zahl %1 steht mehrmals in diesem Tipp: sie zählt nur einmal, "
                                       "und der Tipp kann so nicht gewinnen.")
                               .arg(cell->text())
                         : cell->property("ownToolTip").toString());
}

void TipSheetView::clearRowCheck(int row) {
    for (int position = 1; position <= TipSheet::Positions; ++position)
        setCellColour(cell(row, position), CellMark::None);
    QLabel* hits = hitLabel(row);
    hits->clear();
    setProgramToolTip(hits, hitHint(QString()));
    hits->setAccessibleDescription(QString());
    crossSumLabel(row)->clear();
}

void TipSheetView::showRowCheck(int row, const RowCheck& check) {
    if (!check.complete) {
        clearRowCheck(row);
        return;
    }
    crossSumLabel(row)->setText(QString::number(check.crossSum));
    for (int position = 1; position <= TipSheet::Positions; ++position)
        setCellColour(cell(row, position), check.marks[static_cast<std::size_t>(position - 1)]);
    QLabel* hits = hitLabel(row);
    // The prize class beside the hits where the label has room for it; always in its hint.
    QString text = check.hitLabel;
    if (check.prize.number) {
        for (const QString& suffix : {QStringLiteral(" · GK %1"), QStringLiteral(" GK%1")}) {
            const QString longer = check.hitLabel + suffix.arg(*check.prize.number);
            if (hits->fontMetrics().horizontalAdvance(longer) <= hits->width()) {
                text = longer;
                break;
            }
        }
    }
    hits->setText(text);
    setProgramToolTip(hits, hitHint(check.prizeText));
    hits->setAccessibleDescription(check.prizeText);
    QPalette palette = hits->palette();
    palette.setColor(QPalette::WindowText, check.wins ? WinningColour : QColor(0, 0, 0));
    hits->setPalette(palette);
}
