// The tip sheet model and its undo history, without a window.
#include "tips/tip_sheet_model.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Row = TipSheetModel::Row;
const Row first = {1, 2, 3, 4, 5, 6};
const Row second = {7, 8, 9, 10, 11, 12};

} // namespace

class TestTipSheetModel : public QObject {
    Q_OBJECT

private slots:
    void numbersOutsideTheRangeLeaveTheCellEmpty();
    void aStepIsUndoneAndRedoneAsAWhole();
    void aCancelledStepLeavesEverythingAsItWas();
    void undoKeepsWhatChangedOutsideTheStep();
    void typingIntoOneCellIsOneStep();
    void tidyingBelongsToTheLatestStep();
    void sortingAfterAnUndoDoesNotStopTheRedo();
    void aNewStepDropsWhatWasUndone();
    void theHistoryKeepsItsLimit();
};

void TestTipSheetModel::numbersOutsideTheRangeLeaveTheCellEmpty() {
    TipSheetModel model;
    QSignalSpy changed(&model, &TipSheetModel::changed);
    model.setRow(2, {0, 50, -3, 49, 1, 7});
    QCOMPARE(model.row(2), (Row{0, 0, 0, 49, 1, 7}));
    QVERIFY(!model.isPresent(2));
    QCOMPARE(changed.size(), 1);
    model.setRow(2, {0, 0, 0, 49, 1, 7}); // the same again: no change
    QCOMPARE(changed.size(), 1);
    // Rows and positions outside the sheet are ignored.
    model.setNumber(15, 1, 5);
    model.setNumber(1, 7, 5);
    QCOMPARE(model.number(15, 1), 0);
    QCOMPARE(changed.size(), 1);
}

void TestTipSheetModel::aStepIsUndoneAndRedoneAsAWhole() {
    TipSheetModel model;
    model.setRow(1, first);
    model.setLocked(3, true);
    model.setRow(3, second);
    model.setTicketNumber("1234567");
    const TipSheetModel::State before = model.state();
    {
        TipSheetModel::Step step(model, "Tippdatei laden");
        model.clearUnlocked();
        {
            TipSheetModel::Step inner(model, "inner"); // part of the outer step
            model.setRow(1, second);
        }
        model.setRow(3, first); // a locked row too
        model.setTicketNumber("7654321");
    }
    const TipSheetModel::State after = model.state();
    QCOMPARE(model.historySize(), 1);
    QCOMPARE(model.undoName(), QString("Tippdatei laden"));
    QVERIFY(!model.canRedo());

    model.undo();
    QCOMPARE(model.state(), before);
    QCOMPARE(model.redoName(), QString("Tippdatei laden"));
    QVERIFY(!model.canUndo());
    model.redo();
    QCOMPARE(model.state(), after);

    // A step that changes nothing is no step.
    { TipSheetModel::Step step(model, "Alle Tipps löschen"); }
    QCOMPARE(model.historySize(), 1);
}

void TestTipSheetModel::aCancelledStepLeavesEverythingAsItWas() {
    TipSheetModel model;
    model.setRow(5, first);
    const TipSheetModel::State before = model.state();
    {
        TipSheetModel::Step step(model, "Tipps berechnen");
        model.clearUnlocked();
        model.setRow(1, second);
        step.cancel();
    }
    QCOMPARE(model.state(), before);
    QVERIFY(!model.canUndo());
}

void TestTipSheetModel::undoKeepsWhatChangedOutsideTheStep() {
    TipSheetModel model;
    model.setRow(1, first);
    {
        TipSheetModel::Step step(model, "Tipps berechnen");
        model.setRow(1, second);
        model.setRow(2, second);
    }
    // Locking a row and changing the ticket are no steps; undoing the calculation keeps them.
    model.setLocked(2, true);
    model.setTicketNumber("1111111");
    model.undo();
    QCOMPARE(model.row(1), first);
    QCOMPARE(model.row(2), Row{});
    QVERIFY(model.isLocked(2));
    QCOMPARE(model.ticketNumber(), QString("1111111"));
}

void TestTipSheetModel::typingIntoOneCellIsOneStep() {
    TipSheetModel model;
    model.typeNumber(4, 2, 4, "Eingabe");
    model.typeNumber(4, 2, 49, "Eingabe");
    QCOMPARE(model.historySize(), 1);
    model.endTyping(); // the cell is left
    model.typeNumber(4, 3, 5, "Eingabe");
    QCOMPARE(model.historySize(), 2);
    model.undo();
    QCOMPARE(model.number(4, 3), 0);
    QCOMPARE(model.number(4, 2), 49);
    model.undo();
    QCOMPARE(model.number(4, 2), 0);

    // Typing that comes back to where it started leaves no step behind.
    TipSheetModel again;
    again.typeNumber(1, 1, 5, "Eingabe");
    again.typeNumber(1, 1, 0, "Eingabe"); // "5" then "0": "50" empties the cell
    QCOMPARE(again.historySize(), 0);
}

void TestTipSheetModel::tidyingBelongsToTheLatestStep() {
    TipSheetModel model;
    model.setRow(1, {0, 2, 3, 4, 5, 6});
    model.typeNumber(1, 1, 30, "Eingabe");
    // Leaving the cell sorts the row: part of the typing, so undoing it takes the typed 30 back.
    model.tidyLatestStep([&] { model.setRow(1, {2, 3, 4, 5, 6, 30}); });
    model.undo();
    QCOMPARE(model.row(1), (Row{0, 2, 3, 4, 5, 6}));
}

void TestTipSheetModel::sortingAfterAnUndoDoesNotStopTheRedo() {
    TipSheetModel model;
    model.setRow(1, {10, 20, 30, 40, 45, 49});
    model.typeNumber(1, 1, 48, "Eingabe"); // not sorted yet: the cell was never left
    {
        TipSheetModel::Step step(model, "Alle Tipps löschen");
        model.clearUnlocked();
    }
    model.undo();
    QCOMPARE(model.row(1), (Row{48, 20, 30, 40, 45, 49}));
    model.setRow(1, {20, 30, 40, 45, 48, 49}); // the tip check sorts the row back on the sheet
    model.redo();
    QCOMPARE(model.row(1), Row{});
    model.undo();
    QCOMPARE(model.row(1), (Row{48, 20, 30, 40, 45, 49}));
}

void TestTipSheetModel::aNewStepDropsWhatWasUndone() {
    TipSheetModel model;
    {
        TipSheetModel::Step step(model, "a");
        model.setRow(1, first);
    }
    model.undo();
    {
        TipSheetModel::Step step(model, "b");
        model.setRow(2, first);
    }
    QVERIFY(!model.canRedo());
    QCOMPARE(model.historySize(), 1);
    QCOMPARE(model.undoName(), QString("b"));
}

void TestTipSheetModel::theHistoryKeepsItsLimit() {
    TipSheetModel model;
    for (int i = 0; i < TipSheetModel::HistoryLimit + 20; ++i) {
        TipSheetModel::Step step(model, QString::number(i));
        model.setNumber(1 + i % 14, 1, 1 + i % 49);
    }
    QCOMPARE(model.historySize(), TipSheetModel::HistoryLimit);
    int undone = 0;
    while (model.canUndo()) {
        model.undo();
        ++undone;
    }
    QCOMPARE(undone, TipSheetModel::HistoryLimit);
    QVERIFY(undone >= 50);
}

QTEST_GUILESS_MAIN(TestTipSheetModel)
#include "tst_tip_sheet_model.moc"
