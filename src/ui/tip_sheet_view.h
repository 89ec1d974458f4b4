#pragma once

#include "check/tip_check.h"
#include "tips/tip_sheet.h"

#include <QObject>

#include <array>

class MessageCatalogue;
class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class TipSheetModel;
namespace Ui {
class TForm1;
}

// The tip sheet on the calculation page, as a view of the tip-sheet model: fourteen rows of six cells
// with their row label (red when locked), hit and cross-sum labels and edit button, the ticket-number
// label, the "Clear" button and the undo items of "Bearbeiten". It finds its widgets once, shows the
// model, and gives what the user types to the model. What a click means beyond that (checking the
// tips, the number dialog, asking before clearing) is the window's: the view says it with a signal.
class TipSheetView : public QObject {
    Q_OBJECT

public:
    TipSheetView(Ui::TForm1& ui, TipSheetModel& model, const MessageCatalogue& catalogue,
                 QObject* parent = nullptr);

    // Rows 1 to 14, positions 1 to 6.
    QLineEdit* cell(int row, int position) const;
    QLabel* rowLabel(int row) const;
    QLabel* hitLabel(int row) const;
    QLabel* crossSumLabel(int row) const;

    // The names and hints in the current language.
    void showOwnTexts();
    // After the catalogue and the captions changed language: the ticket number and the undo items.
    void showCatalogueTexts();
    // The ticket number as the model holds it ("Scheinnummer?" when there is none).
    void showTicketNumber();
    // What the check of a row found: hits with the prize class where it fits, marks, cross sum; an
    // incomplete row shows nothing.
    void showRowCheck(int row, const RowCheck& check);
    void clearRowCheck(int row);
    // The ticket label of the check: the number, red when its digits match the draw's game.
    void showTicketLabel(const QString& caption, bool red);

    // The hit column in plain words, with the row's prize class where it has one.
    static QString hitHint(const QString& prizeText);

signals:
    void cellLeft();                // the focus went from a cell to another control
    void rowLabelClicked(int row);  // a left click on a row's label
    void editRowRequested(int row); // the row's edit button
    void clearRequested();          // the sheet's "Clear" button
    void undoRequested();
    void redoRequested();

private:
    struct RowWidgets {
        std::array<QLineEdit*, TipSheet::Positions> cells{};
        QLabel* label = nullptr;
        QLabel* hits = nullptr;
        QLabel* crossSum = nullptr;
        QToolButton* edit = nullptr;
    };
    const RowWidgets& rowWidgets(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }
    void show(); // the cells and the row labels as the model holds them
    void showUndoItems();
    void cellTextChanged(int row, int position);
    static void setCellColour(QLineEdit* cell, CellMark mark);

    TipSheetModel& model_;
    const MessageCatalogue& catalogue_;
    std::array<RowWidgets, TipSheet::Rows> rows_{};
    QLabel* ticketLabel_;
    QLabel* crossSumOfDraw_;
    QAction* undo_;
    QAction* redo_;
    bool showing_ = false; // while the cells are written from the model
};
