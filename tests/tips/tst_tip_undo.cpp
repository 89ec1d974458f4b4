// Undo and redo of the tip sheet in the window, driven as a user drives it: buttons found by their
// accessible names, Ctrl+Z and Ctrl+Y typed.
#include "ui/form1.h"
#include "platform/text_file.h"
#include "support/main_window.h"
#include "support/synthetic_history.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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
    void loadingATipFile();
    void clearingAllTips();
    void typingIntoACellAndTheKeysInACell();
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

void TestTipUndo::loadingATipFile() {
    Window w;
    const QStringList before = w.sheet();
    const QString file = w.dir.filePath("tips.qtf");
    TextFile::write(file, {"3,11,17,28,40,49", "1,2,3,4,5,6", ",,,,,", "", "", "", "", "", "", "", "", "", "", "",
                           "7654321"});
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
    QCOMPARE(redoItem->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));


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
