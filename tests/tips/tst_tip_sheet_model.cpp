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
    void theUsersActsWhileAStepRuns_data();
    void theUsersActsWhileAStepRuns();
    void aLockOutsideAStepIsNoStep();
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
    // Locking a row and changing the ticket are no steps; undoing the calculation keeps them, and the
    // row locked since keeps the numbers the calculation gave it.
    model.setLocked(2, true);
    model.setTicketNumber("1111111");
    model.undo();
    QCOMPARE(model.row(1), first);
    QCOMPARE(model.row(2), second);
    QVERIFY(model.isLocked(2));
    QCOMPARE(model.ticketNumber(), QString("1111111"));
    // Redone, the unlocked row takes the step's numbers again.
    model.redo();
    QCOMPARE(model.row(1), second);
    QCOMPARE(model.row(2), second);
}

void TestTipSheetModel::theUsersActsWhileAStepRuns_data() {
    QTest::addColumn<QString>("end"); // how the running step ends
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("kept, then undone") << "undo";
}

// A calculation runs (rows 1 and 2 filled); meanwhile the user locks row 3, types into row 13 and edits
// row 5 with the number dialog. Each of them is an entry of its own that stays when the calculation is
// cancelled or undone.
void TestTipSheetModel::theUsersActsWhileAStepRuns() {
    QFETCH(QString, end);
    TipSheetModel model;
    model.setRow(1, first);
    model.setRow(3, second);
    model.setRow(5, second);
    model.setRow(13, first);
    const TipSheetModel::State before = model.state();
    {
        TipSheetModel::Step calculation(model, "Tipps berechnen");
        model.clearUnlocked();
        model.setRow(1, second);
        model.setLockedByUser(3, true, "Tipp sperren");
        model.typeNumber(13, 1, 4, "Eingabe");
        model.typeNumber(13, 1, 44, "Eingabe"); // typing on in the same cell: the same entry
        {
            TipSheetModel::Step dialog(model, "Tipp bearbeiten", true);
            model.setRow(5, {2, 4, 6, 8, 10, 12});
        }
        model.setRow(2, first);
        if (end == "cancel")
            calculation.cancel();
    }
    const Row typed = {44, 0, 0, 0, 0, 0};
    const Row edited = {2, 4, 6, 8, 10, 12};
    if (end == "cancel") {
        QCOMPARE(model.row(1), first);
        QCOMPARE(model.row(2), Row{});
        QCOMPARE(model.historySize(), 3);
    } else {
        QCOMPARE(model.row(1), second);
        QCOMPARE(model.row(2), first);
        QCOMPARE(model.historySize(), 4);
        QCOMPARE(model.undoName(), QString("Tipps berechnen"));
        model.undo();
        QCOMPARE(model.row(1), first);
        QCOMPARE(model.row(2), Row{});
    }
    // Row 3 was cleared before the lock came: as the user's act came before the calculation, the row
    // holds what it held before.
    QCOMPARE(model.row(3), second);
    QVERIFY(model.isLocked(3));
    QCOMPARE(model.row(13), typed);
    QCOMPARE(model.row(5), edited);

    // Then the user's acts, one by one, last first.
    QCOMPARE(model.undoName(), QString("Tipp bearbeiten"));
    model.undo();
    QCOMPARE(model.row(5), second);
    QCOMPARE(model.row(13), typed);
    QCOMPARE(model.undoName(), QString("Eingabe"));
    model.undo();
    QCOMPARE(model.row(13), first);
    QVERIFY(model.isLocked(3));
    QCOMPARE(model.undoName(), QString("Tipp sperren"));
    model.undo();
    QVERIFY(!model.isLocked(3));
    QCOMPARE(model.state(), before);
    QVERIFY(!model.canUndo());
}

void TestTipSheetModel::aLockOutsideAStepIsNoStep() {
    TipSheetModel model;
    model.setLockedByUser(4, true, "Tipp sperren");
    QVERIFY(model.isLocked(4));
    QCOMPARE(model.historySize(), 0);
    // The number dialog outside a running step is a step as always.
    {
        TipSheetModel::Step dialog(model, "Tipp bearbeiten", true);
        model.setRow(4, first);
    }
    QCOMPARE(model.historySize(), 1);
    model.undo();
    QCOMPARE(model.row(4), Row{});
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
