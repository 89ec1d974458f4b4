// Undo and redo of the tip sheet in the window, driven as a user drives it: buttons found by their
// accessible names, Ctrl+Z and Ctrl+Y typed.
#include "platform/text_file.h"
#include "support/main_window.h"
#include "support/synthetic_history.h"
#include "ui/form1.h"
#include "ui/tform6.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

struct Window : MainWindow {
    Window() : MainWindow(QDate(2040, 1, 1), syntheticHistory(400)) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->setRowCells(1, {"1", "2", "3", "4", "5", "6"});
        form->setRowCells(2, {"7", "8", "9", "10", "11", "12"});
        form->setRowCells(5, {"13", "", "20", "", "", ""});
        QTest::mouseClick(form->rowLabel(2), Qt::LeftButton); // row 2 locked
    }
    // What the user sees of the sheet: every cell's text and every row label's colour.
    QStringList sheet() const {
        QStringList seen;
        for (int row = 1; row <= 14; ++row) {
            QStringList cells;
            for (int position = 1; position <= 6; ++position)
                cells << form->tipCell(row, position)->text();
            seen << cells.join(',') + " " + form->rowLabel(row)->palette().color(QPalette::WindowText).name();
        }
        return seen;
    }
    void undo() { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); }
    QString undoItem() const { return child<QAction>("Rueckgaengig1")->text(); }
};

} // namespace

class TestTipUndo : public QObject {
    Q_OBJECT

private slots:
    void calculation();
    void aRowLockedAfterACalculationKeepsItsNumbers();
    void whatTheUserDoesDuringACalculationStays_data();
    void whatTheUserDoesDuringACalculationStays();
    void loadingATipFile();
    void clearingAllTips();
    void typingIntoACellAndTheKeysInACell();
    void keysThatAreNotTheCells_data();
    void keysThatAreNotTheCells();
    void altHOpensHilfeAndCtrlVPastes();
    void editMenu();
};

void TestTipUndo::calculation() {
    Window w;
    const QStringList before = w.sheet();
    w.desktop.inputAnswers = {QString("4711")};
    QTest::mouseClick(w.named<QToolButton>("Glückszahl setzen"), Qt::LeftButton);
    QTest::mouseClick(w.named<QPushButton>("Tipps berechnen"), Qt::LeftButton);
    const QStringList calculated = w.sheet();
    QVERIFY(calculated != before);
    QCOMPARE(calculated[1], before[1]); // the locked row kept its numbers
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Tipps berechnen"));

    w.undo();
    QCOMPARE(w.sheet(), before);
    QCOMPARE(w.child<QAction>("Wiederherstellen1")->text(), QString("&Wiederherstellen: Tipps berechnen"));
    w.redo();
    QCOMPARE(w.sheet(), calculated);
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing left to redo
    QCOMPARE(w.sheet(), calculated);
    w.undo();
    QTest::keyClick(w.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.sheet(), calculated);
}

void TestTipUndo::aRowLockedAfterACalculationKeepsItsNumbers() {
    Window w;
    const QStringList before = w.sheet();
    w.desktop.inputAnswers = {QString("4711")};
    QTest::mouseClick(w.named<QToolButton>("Glückszahl setzen"), Qt::LeftButton);
    QTest::mouseClick(w.named<QPushButton>("Tipps berechnen"), Qt::LeftButton);
    const QStringList calculated = w.sheet();
    QVERIFY(calculated[3] != before[3]);
    QTest::mouseClick(w.form->rowLabel(4), Qt::LeftButton); // row 4 locked after the calculation
    const QStringList locked = w.sheet();
    w.undo();
    // Row 4 keeps its calculated numbers (and its lock); the other rows are as before.
    for (int row = 0; row < 14; ++row)
        QCOMPARE(w.sheet()[row], row == 3 ? locked[3] : before[row]);
    w.redo();
    QCOMPARE(w.sheet(), locked);
}

void TestTipUndo::whatTheUserDoesDuringACalculationStays_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("Abbrechen in the number list") << "Abbrechen";
    QTest::newRow("Nein to the partial result") << "Nein";
    QTest::newRow("calculated, then undone") << "undo";
}

// While the calculation runs (here: while its number list is open) the user locks row 3 and types 44
// into row 13: both stay however the calculation ends, and each is undone on its own.
void TestTipUndo::whatTheUserDoesDuringACalculationStays() {
    QFETCH(QString, end);
    Window w;
    const QStringList before = w.sheet();
    w.child<QCheckBox>("CheckBox20")->setChecked(true); // the number list is shown
    if (end == "Nein") {
        // No cross sum is allowed and the budget is the smallest: the calculation gives up.
        w.child<QSpinBox>("UpDown1")->setValue(279);
        w.child<QSpinBox>("UpDown2")->setValue(21);
        w.child<QSpinBox>("UpDown7")->setValue(1);
        w.desktop.yesNoAnswers = {false};
    }
    w.form->setDialogRunner([&](QDialog&) {
        QTest::mouseClick(w.form->rowLabel(3), Qt::LeftButton);
        QLineEdit* cell = w.form->tipCell(13, 1);
        cell->setFocus();
        QTest::keyClicks(cell, "44");
        return int(end == "Abbrechen" ? TForm6::Abort : TForm6::Ok);
    });
    QTest::mouseClick(w.named<QPushButton>("Tipps berechnen"), Qt::LeftButton);
    if (end == "Nein")
        QVERIFY(w.desktop.log.last().startsWith("question: Tipps berechnen"));
    if (end == "undo") {
        QCOMPARE(w.undoItem(), QString("&Rückgängig: Tipps berechnen"));
        w.undo();
    }
    // The sheet as before the calculation, with the user's lock and number.
    const QStringList seen = w.sheet();
    for (int row = 0; row < 14; ++row) {
        if (row != 2 && row != 12)
            QCOMPARE(seen[row], before[row]);
    }
    QCOMPARE(seen[2], QString(",,,,, #ff0000"));
    QCOMPARE(w.form->tipCell(13, 1)->text(), QString("44"));

    QCOMPARE(w.undoItem(), QString("&Rückgängig: Eingabe"));
    w.undo();
    QCOMPARE(w.form->tipCell(13, 1)->text(), QString());
    QVERIFY(w.form->isRowLocked(3));
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Tipp sperren"));
    w.undo();
    QCOMPARE(w.sheet(), before);
    QVERIFY(!w.child<QAction>("Rueckgaengig1")->isEnabled());
}

void TestTipUndo::loadingATipFile() {
    Window w;
    const QStringList before = w.sheet();
    const QString file = w.dir.filePath("tips.qtf");
    TextFile::write(file, {"3,11,17,28,40,49", "1,2,3,4,5,6", ",,,,,", "", "", "", "", "", "", "", "", "", "",
                           "", "7654321"});
    w.desktop.fileNameAnswers = {file};
    QTest::mouseClick(w.named<QToolButton>("Laden"), Qt::LeftButton);
    QCOMPARE(w.form->rowCells(1)[0], QString("3"));
    QCOMPARE(w.form->losNr(), QString("7654321"));
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Tippdatei laden"));

    w.undo();
    QCOMPARE(w.sheet(), before);
    QCOMPARE(w.form->losNr(), QString());
    QCOMPARE(w.child<QLabel>("Losnummer")->text(), QString("Scheinnummer?"));
    w.redo();
    QCOMPARE(w.form->rowCells(2)[0], QString("1")); // the locked row too, as loading does
    QCOMPARE(w.form->losNr(), QString("7654321"));
}

void TestTipUndo::clearingAllTips() {
    Window w;
    const QStringList before = w.sheet();
    w.desktop.yesNoAnswers = {true};
    QTest::mouseClick(w.named<QToolButton>("Löschen"), Qt::LeftButton);
    QCOMPARE(w.form->rowCells(1)[0], QString());
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Alle Tipps löschen"));
    w.undo();
    QCOMPARE(w.sheet(), before);
    // Answering No is no step.
    w.desktop.yesNoAnswers = {false};
    QTest::mouseClick(w.named<QToolButton>("Löschen"), Qt::LeftButton);
    QCOMPARE(w.sheet(), before);
    QVERIFY(!w.child<QAction>("Rueckgaengig1")->isEnabled());
}

void TestTipUndo::typingIntoACellAndTheKeysInACell() {
    Window w;
    QLineEdit* cell = w.named<QLineEdit>("Tipp 3, Zahl 1");
    QVERIFY(cell);
    cell->setFocus();
    QTest::keyClicks(cell, "42");
    QCOMPARE(cell->text(), QString("42"));
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Eingabe"));
    // Ctrl+Z typed in the cell undoes the sheet's step (the whole number typed), Ctrl+Y redoes it.
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString());
    QTest::keyClick(cell, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString("42"));
}

void TestTipUndo::keysThatAreNotTheCells_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // as the keyboard sends it
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int key = Qt::Key_A + (letter - 'A');
        QTest::addRow("Alt+%c", letter) << key << int(Qt::AltModifier) << QString(QChar(letter).toLower());
        if (letter == 'V')
            continue; // Ctrl+V pastes (below)
        QTest::addRow("Ctrl+%c", letter)
            << key << int(Qt::ControlModifier) << QString(QChar(letter - 'A' + 1));
    }
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("F%d", n) << int(Qt::Key_F1 + n - 1) << int(Qt::NoModifier) << QString();
    QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << QString("5");
}

// No Alt or Ctrl key with a letter and no function key changes a tip cell: the cell leaves them to the
// window's shortcuts. Those are switched off here (Ctrl+R would calculate, Alt+G hand over), so the key
// reaches the cell itself, which does nothing with it; a menu it opens is closed again.
void TestTipUndo::keysThatAreNotTheCells() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    Window w;
    for (QAction* action : w.form->findChildren<QAction*>())
        action->setEnabled(false);
    for (QAbstractButton* button : w.form->findChildren<QAbstractButton*>())
        button->setEnabled(false);
    const QStringList before = w.sheet();
    QLineEdit* cell = w.form->tipCell(2, 6);
    cell->setFocus();
    cell->setCursorPosition(1); // "1|2": typing, deleting backwards and forwards would all show
    QTest::sendKeyEvent(QTest::Click, cell, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCOMPARE(cell->text(), QString("12"));
    QCOMPARE(w.sheet(), before);
    QVERIFY(!w.form->tipSheet().canUndo());
}

// The window's own keys still work from a cell: Alt+H opens "Hilfe", Ctrl+R calculates, and Ctrl+V
// pastes into the cell as before.
void TestTipUndo::altHOpensHilfeAndCtrlVPastes() {
    Window w;
    auto* help = w.child<QMenu>("Hilfe1");
    QCOMPARE(help->title(), QString("&Hilfe"));
    QLineEdit* cell = w.form->tipCell(2, 6);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(help->isVisible()); // the menu opened; the cell kept its number
    QCOMPARE(cell->text(), QString("12"));
    help->close();
    QSignalSpy calculate(w.child<QAction>("Berechnen1"), &QAction::triggered);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(calculate.size(), 1);
    QCOMPARE(w.undoItem(), QString("&Rückgängig: Tipps berechnen"));
    w.undo();
    QCOMPARE(cell->text(), QString("12"));
    // Pasting sets the cell at once (what is no number from 1 to 49 empties it).
    QApplication::clipboard()->setText("7");
    cell->setFocus();
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString("7"));
    QApplication::clipboard()->setText("x");
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString());
}

void TestTipUndo::editMenu() {
    Window w;
    auto* menu = w.child<QMenu>("Bearbeiten1");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("B&earbeiten"));
    auto* undoItem = w.child<QAction>("Rueckgaengig1");
    auto* redoItem = w.child<QAction>("Wiederherstellen1");
    QCOMPARE(undoItem->text(), QString("&Rückgängig"));
    QVERIFY(!undoItem->isEnabled() && !redoItem->isEnabled());
    QCOMPARE(undoItem->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(redoItem->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

    // The step's name follows the caption; after undoing, the redo item carries it.
    w.desktop.yesNoAnswers = {true};
    w.form->Loeschendertipp();
    QVERIFY(undoItem->isEnabled());
    QCOMPARE(undoItem->text(), QString("&Rückgängig: Alle Tipps löschen"));
    undoItem->trigger();
    QCOMPARE(undoItem->text(), QString("&Rückgängig"));
    QCOMPARE(redoItem->text(), QString("&Wiederherstellen: Alle Tipps löschen"));
}

QTEST_MAIN(TestTipUndo)
#include "tst_tip_undo.moc"
