/*
 * Drives the tip sheet of the main window through its cells, labels, buttons and the number
 * dialog, and checks what the window shows afterwards. Every case builds a fresh Window over three
 * draws from 2013, two Saturdays around a Wednesday; the last of them, 04.05.2013, lies after the
 * cut-over and carries no Zusatzzahl. Cells are filled directly or by key clicks, and draws are
 * chosen through the date picker or the step buttons. The ScriptedDesktop records the messages,
 * questions and sounds, while hit labels, cell colours, tool tips and the statistics tally are
 * compared with worked expectations.
 */
#include "platform/clock.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "ui/form1.h"
#include "ui/tform6.h"

#include "ui/date_field.h"
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Pure green marks a hit, yellow the Zusatzzahl or a picked number, and red a locked row label or
// a winning hit label.
const QColor lime(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0);

// Each row lists the date, six numbers, Zusatzzahl, Superzahl, Spiel 77 digits and Super 6 digits,
// as the labels checked below show them; the third draw has no Zusatzzahl.
const std::vector<DrawRow> draws = {
    {"27.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "1111111", "111111"},
    {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "9934567", "047118"},
    {"04.05.2013", {30, 9, 44, 17, 5, 12}, 0, 7, "1234560", "234567"},
};

// A main window dated 25.04.2015 over those draws, with helpers that reach its cells and labels.
struct Window : MainWindow {
    Window() : MainWindow(QDate(2015, 4, 25), recordsFromRows(draws)) {}

    QString text(const char* label) const { return child<QLabel>(label)->text(); }
    // Missing entries in numbers leave the cell empty, since value() gives an empty string past
    // the end.
    void setRow(int row, const QStringList& numbers) {
        for (int position = 1; position <= 6; ++position)
            form->tipCell(row, position)->setText(numbers.value(position - 1));
    }
    QStringList row(int row) const {
        QStringList cells;
        for (const QString& cell : form->rowCells(row))
            cells << cell;
        return cells;
    }
    // The cell's background colour, where hits and duplicates are marked.
    QColor cellColour(int row, int position) const {
        return form->tipCell(row, position)->palette().color(QPalette::Base);
    }
    // Sets the picker first, then runs the action behind choosing a draw, which looks the draw up
    // and checks the tips.
    void chooseDraw(const QDate& day) {
        child<DateField>("DateTimePicker1")->setDate(day);
        form->SpeedButton5Click();
    }
};

QColor textColour(QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

class TestTipSheet : public QObject {
    Q_OBJECT

private slots:
    void cellValidation_data();
    void cellValidation();
    void rowLocksAndClearing();
    void editingARowInTheNumberDialog();
    void randomPickFixesOneMoreNumberPerPress();
    void checkAgainstAChosenDraw();
    void checkAfterTheCutover();
    void leavingACellBeforeTheSettingsAreReadChecksNothing();
    void browserStepsAndLabels();
    void browserWithoutDrawFile();
    void windowsShowTheirOwnCaptions();
    void onlyMovingToAnotherControlChecks();
    void onlyALeftClickLocks();
};

void TestTipSheet::cellValidation_data() {
    QTest::addColumn<QString>("typed"); // "|" separates keys typed one after the other
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<QString>("expected");
    // Set text is cleaned: leading zeros go, and anything outside 1..49, including 0, negative
    // numbers and letters, leaves the cell empty; typed keys end the same way, so "5" then "0"
    // gives an empty cell rather than "5".
    QTest::newRow("07") << "07" << false << "7";
    QTest::newRow("007") << "007" << false << "7";
    QTest::newRow("0") << "0" << false << "";
    QTest::newRow("50") << "50" << false << "";
    QTest::newRow("x") << "x" << false << "";
    QTest::newRow("-3") << "-3" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("49") << "49" << false << "49";
    QTest::newRow("typing 4 then 9") << "49" << true << "49";
    QTest::newRow("typing 5 then 0") << "50" << true << "";
    QTest::newRow("typing 1 then x") << "1x" << true << "";
}

void TestTipSheet::cellValidation() {
    QFETCH(QString, typed);
    QFETCH(bool, byKeys);
    QFETCH(QString, expected);
    Window w;
    // Row 7, position 1 is the cell named Edit43.
    QLineEdit* cell = w.form->tipCell(7, 1);
    QCOMPARE(cell->objectName(), QString("Edit43"));
    if (byKeys)
        QTest::keyClicks(cell, typed);
    else
        cell->setText(typed);
    QCOMPARE(cell->text(), expected);
}

void TestTipSheet::rowLocksAndClearing() {
    Window w;
    TForm1& form = *w.form;
    w.setRow(1, {"1", "2", "3", "4", "5", "6"});
    w.setRow(2, {"7", "8", "9", "10", "11", "12"});
    QLabel* label = form.rowLabel(2);
    QCOMPARE(label->objectName(), QString("Label30"));
    QCOMPARE(label->text(), QString("2. Tipp"));

    // Each left click on the row label toggles the lock, and a locked label's text turns red; the
    // third click leaves row 2 locked for the clearing below.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(form.isRowLocked(2));
    QCOMPARE(textColour(label), red);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!form.isRowLocked(2));
    QTest::mouseClick(label, Qt::LeftButton);

    // No: nothing changes.
    w.desktop.yesNoAnswers = {false};
    // SpeedButton11 asks before clearing, and the caption and question are logged; a No leaves row
    // 1 filled.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton11"), Qt::LeftButton);
    QCOMPARE(w.desktop.log.last(),
             QString("question: Alle Tipps löschen? | Sollen alle Tipps gelöscht werden??"));
    QCOMPARE(w.row(1), (QStringList{"1", "2", "3", "4", "5", "6"}));

    // Yes: unlocked rows are cleared, the locked row keeps its numbers and labels.
    form.Komplettcheck();
    // The full check first fills the hit labels, so it can be seen that the locked row's labels
    // survive the clearing.
    const QString lockedHits = form.hitLabel(2)->text();
    QVERIFY(!lockedHits.isEmpty());
    w.desktop.yesNoAnswers = {true};
    QTest::mouseClick(w.child<QToolButton>("SpeedButton11"), Qt::LeftButton);
    QCOMPARE(w.row(1), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(form.hitLabel(1)->text(), QString());
    QCOMPARE(form.crossSumLabel(1)->text(), QString());
    QCOMPARE(w.row(2), (QStringList{"7", "8", "9", "10", "11", "12"}));
    QCOMPARE(form.hitLabel(2)->text(), lockedHits);
    // Row 2's cross sum is 7+8+9+10+11+12 = 57.
    QCOMPARE(form.crossSumLabel(2)->text(), QString("57"));
}

void TestTipSheet::editingARowInTheNumberDialog() {
    Window w;
    TForm1& form = *w.form;
    w.setRow(7, {"5", "", "20", "21", "22", "23"});

    QString caption;
    QList<int> markedYellow;
    QList<bool> randomVisible;
    // The runner takes the place of showing the dialog: it inspects the dialog as opened for row
    // 7, then checks 3, 17 and 40 and answers OK.
    w.form->setDialogRunner([&](QDialog& dialog) {
        auto& numbers = static_cast<TForm6&>(dialog);
        caption = numbers.windowTitle();
        for (int n = 1; n <= 49; ++n) {
            if (numbers.box(n)->isChecked() && numbers.box(n)->palette().color(QPalette::Window) == yellow)
                markedYellow << n;
        }
        // In tip mode only the random button BitBtn4 is shown, not BitBtn3.
        randomVisible << !numbers.findChild<QPushButton*>("BitBtn4")->isHidden()
                      << !numbers.findChild<QPushButton*>("BitBtn3")->isHidden();
        for (int n = 1; n <= 49; ++n)
            numbers.box(n)->setChecked(n == 3 || n == 17 || n == 40);
        return int(TForm6::Ok);
    });
    QTest::mouseClick(w.named<QToolButton>("Tipp 7 bearbeiten"), Qt::LeftButton);

    QCOMPARE(caption, QString("7. Tipp"));
    QCOMPARE(markedYellow, QList<int>{5}); // the empty second cell ends the marking
    QCOMPARE(randomVisible, (QList<bool>{true, false}));
    // After OK the sheet is checked again: sorted, with its hits and cross sum.
    QCOMPARE(w.row(7), (QStringList{"3", "17", "21", "22", "23", "40"}));
    // Against the newest draw, 04.05.2013, only 17 hits; the cross sum is 3+17+21+22+23+40 = 126.
    QCOMPARE(form.hitLabel(7)->text(), QString("1"));
    QCOMPARE(form.crossSumLabel(7)->text(), QString("126"));
    // The shared dialog gets back its own caption and hides the random button again after the row
    // is edited.
    QCOMPARE(form.form6().windowTitle(), QString("Zahlen für Berechnung wählen"));
    QVERIFY(form.form6().findChild<QPushButton*>("BitBtn4")->isHidden());

    // Any other close leaves the row as it was; more than six checked numbers give the six smallest.
    w.form->setDialogRunner([](QDialog&) { return int(TForm6::Abort); });
    // TippEdit(43, 48) edits the same row 7 as the button above, whose first cell is Edit43.
    form.TippEdit(43, 48);
    QCOMPARE(w.row(7), (QStringList{"3", "17", "21", "22", "23", "40"}));

    // A seventh number clicked is refused with the reason in the dialog's status bar.
    QString refusal;
    bool refusalShownWhole = false;
    int checkedAfterSeventh = 0;
    w.form->setDialogRunner([&](QDialog& dialog) {
        auto& numbers = static_cast<TForm6&>(dialog);
        for (int n = 1; n <= 49; ++n)
            numbers.box(n)->setChecked(false);
        for (int n = 41; n <= 47; ++n)
            numbers.box(n)->click();
        checkedAfterSeventh = int(numbers.checkedNumbers().size());
        refusal = numbers.findChild<QStatusBar*>("StatusBar1")->currentMessage();
        // Shown whole, on as many lines as it takes, by the label across the bar.
        numbers.show();
        // Showing the dialog and processing events lays out the label, so its size can be
        // measured: the refusal must fit within the label's height at its width, and the label
        // must span nearly the whole dialog.
        QCoreApplication::processEvents();
        auto* shown = numbers.findChild<QLabel*>("StatusText");
        refusalShownWhole = shown->text() == refusal && shown->isVisible() &&
                            shown->heightForWidth(shown->width()) <= shown->height() &&
                            shown->width() >= numbers.width() - 20;
        numbers.hide();
        return int(TForm6::Ok);
    });
    form.TippEdit(43, 48);
    QCOMPARE(checkedAfterSeventh, 6);
    QCOMPARE(refusal, QString("Ein Tipp hat 6 Zahlen: nehmen Sie zuerst eine andere Zahl heraus."));
    QVERIFY(refusalShownWhole);
    QCOMPARE(w.row(7), (QStringList{"41", "42", "43", "44", "45", "46"}));

    w.form->setDialogRunner([](QDialog& dialog) {
        for (int n = 1; n <= 49; ++n)
            static_cast<TForm6&>(dialog).box(n)->setChecked(n % 5 == 0);
        return int(TForm6::Ok);
    });
    // Nine multiples of five are checked; the row takes the six smallest, 5 to 30, with cross sum
    // 105.
    form.TippEdit(43, 48);
    QCOMPARE(w.row(7), (QStringList{"5", "10", "15", "20", "25", "30"}));
    QCOMPARE(form.crossSumLabel(7)->text(), QString("105"));
}

void TestTipSheet::randomPickFixesOneMoreNumberPerPress() {
    // A fixed seed makes the dialog's random picks repeatable from run to run.
    SeededRandom random(4711);
    ScriptedDesktop desktop;
    TForm6 dialog(random, desktop);
    dialog.setTipMode(true);
    // With MaxTipp 6 each tick leaves six numbers checked.
    dialog.MaxTipp = 6;
    auto* button = dialog.findChild<QPushButton*>("BitBtn4");

    dialog.BitBtn4Click(); // start
    QVERIFY(dialog.Timer1.isActive());
    // The dialog redraws every 25 ms while running; the test calls Timer1Timer itself instead of
    // waiting.
    QCOMPARE(dialog.Timer1.interval(), 25);
    dialog.Timer1Timer();
    QCOMPARE(button->text(), QString("&Anhalten"));
    QCOMPARE(dialog.findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QString("0 von 6 Zahlen festgehalten: \"Anhalten\" hält die nächste fest."));
    QCOMPARE(int(dialog.checkedNumbers().size()), 6);

    QList<int> fixed;
    // Each press fixes one more number: Losgeht counts up from 2, and the first press entries of
    // Tippreihe, read from index 1, stay as they were while the rest are redrawn.
    for (int press = 1; press <= 5; ++press) {
        dialog.BitBtn4Click();
        QCOMPARE(dialog.Losgeht, press + 1);
        dialog.Timer1Timer();
        QCOMPARE(int(dialog.checkedNumbers().size()), 6);
        // The numbers fixed so far stay put from tick to tick.
        const QList<int> now(dialog.Tippreihe.begin() + 1, dialog.Tippreihe.begin() + 1 + press);
        if (!fixed.isEmpty())
            QCOMPARE(now.mid(0, fixed.size()), fixed);
        fixed = now;
    }
    dialog.BitBtn4Click(); // the press after the fifth fixed number stops
    QVERIFY(!dialog.Timer1.isActive());
    QCOMPARE(button->text(), QString("&Zufall"));
    // Stopping resets Losgeht to 1, and every picked box is shown yellow.
    QCOMPARE(dialog.Losgeht, 1);
    const std::vector<int> picked = dialog.checkedNumbers();
    QCOMPARE(int(picked.size()), 6);
    for (const int n : picked)
        QCOMPARE(dialog.box(n)->palette().color(QPalette::Window), yellow);
}

void TestTipSheet::checkAgainstAChosenDraw() {
    Window w;
    TForm1& form = *w.form;
    QCOMPARE(form.currentDraw().Datum1, QDate(2013, 5, 4)); // the start ends on the newest draw

    w.setRow(1, {"41", "30", "22", "17", "9", "3"});
    w.setRow(2, {"40", "7", "23", "1", "15", "9"});
    w.setRow(3, {"40", "7", "", "1", "15", "9"});
    w.chooseDraw(QDate(2013, 4, 30)); // between two draws: the later one

    // 30.04.2013 falls between 27.04 and 01.05, so the 01.05 draw at position 1 is taken and the
    // picker moves to it.
    QCOMPARE(form.currentDraw().Datum1, QDate(2013, 5, 1));
    QCOMPARE(form.currentDraw().Position, 1);
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), QDate(2013, 5, 1));
    // Label29 shows weekday, date, the numbers in drawn order, the Zusatzzahl and the Superzahl;
    // Label77 shows the Super 6 digits.
    QCOMPARE(w.text("Label29"), QString("Mi 01.05.13    30  9  44  17  5  12 Z:22 S:7"));
    QCOMPARE(w.text("Label35"), w.text("Label29"));
    QCOMPARE(w.text("Label77"), QString("Mi 01.05.13   0 4 7 1 1 8 "));
    // The draw's cross sum is 30+9+44+17+5+12 = 117.
    QCOMPARE(w.text("Label13"), QString("QS: 117"));

    // Row 1 comes back sorted; 9, 17 and 30 are hits, and 22 is the Zusatzzahl.
    QCOMPARE(w.row(1), (QStringList{"3", "9", "17", "22", "30", "41"}));
    // The prize class beside the hits, in full in the hint: before 04.05.2013 three plus Zusatzzahl is
    // class 7.
    QCOMPARE(form.hitLabel(1)->text(), QString("3 + Z GK7"));
    QCOMPARE(form.hitLabel(1)->toolTip().section('\n', 0, 0),
             QString("Gewinnklasse 7: 3 Richtige + Zusatzzahl"));
    QCOMPARE(form.hitLabel(1)->accessibleDescription(), QString("Gewinnklasse 7: 3 Richtige + Zusatzzahl"));
    // The hit column explained in plain words as well.
    QVERIFY(form.hitLabel(1)->toolTip().contains("\"GK\": die erreichte Gewinnklasse"));
    QCOMPARE(textColour(form.hitLabel(1)), red);
    // Cross sum 3+9+17+22+30+41 = 122.
    QCOMPARE(form.crossSumLabel(1)->text(), QString("122"));
    const QColor normal = QApplication::palette().color(QPalette::Base);
    // Per sorted cell: 3 and 41 plain, 9, 17 and 30 hits, 22 the Zusatzzahl.
    const QList<QColor> expected = {normal, lime, lime, yellow, lime, normal};
    for (int position = 1; position <= 6; ++position)
        QCOMPARE(w.cellColour(1, position), expected[position - 1]);
    // A winning row plays yippee.wav from the program's home.
    QCOMPARE(w.desktop.playedSounds, QStringList{w.form->shellFields().Home + "yippee.wav"});

    // Row 2 has only 9 in common: one hit, no class, black.
    QCOMPARE(w.row(2), (QStringList{"1", "7", "9", "15", "23", "40"}));
    QCOMPARE(form.hitLabel(2)->text(), QString("1"));
    QCOMPARE(form.hitLabel(2)->toolTip().section('\n', 0, 0), QString("1 Richtige"));
    QCOMPARE(textColour(form.hitLabel(2)), QColor(0, 0, 0));

    // An incomplete row is shown without result and not counted.
    QCOMPARE(w.row(3), (QStringList{"40", "7", "", "1", "15", "9"}));
    QCOMPARE(form.hitLabel(3)->text(), QString());
    QCOMPARE(w.cellColour(3, 1), normal);
    // The tally's first index is the hit count, so row 1 adds to rows[3] and row 2 to rows[1]
    // while the incomplete row adds nothing; the second index is 1 for row 1, which also hit the
    // Zusatzzahl, and 0 for row 2.
    QCOMPARE(form.lastStatistik().rows[3][1], 1);
    QCOMPARE(form.lastStatistik().rows[1][0], 1);

    // A number typed twice: both cells marked with a reason, one hit, no win and no sound.
    w.desktop.playedSounds.clear();
    // Cell 2 of row 4 has its own tool tip, which must come back once the duplicate is gone.
    const QString ownHint = form.tipCell(4, 2)->toolTip();
    w.setRow(4, {"9", "9", "17", "30", "1", "2"});
    form.Komplettcheck();
    // Sorted with the duplicate kept: 1, 2, 9, 9, 17, 30.
    QCOMPARE(w.row(4), (QStringList{"1", "2", "9", "9", "17", "30"}));
    QCOMPARE(form.hitLabel(4)->text(), QString("3"));
    QCOMPARE(textColour(form.hitLabel(4)), QColor(0, 0, 0));
    // Both cells holding 9, at positions 3 and 4, turn pink; the lookup by accessible name reaches
    // the same third cell.
    QCOMPARE(w.named<QLineEdit>("Tipp 4, Zahl 3")->palette().color(QPalette::Base), QColor(255, 150, 150));
    QCOMPARE(w.cellColour(4, 4), QColor(255, 150, 150));
    QCOMPARE(w.cellColour(4, 5), lime);
    QVERIFY(form.tipCell(4, 3)->toolTip().startsWith("Die Zahl 9 steht mehrmals in diesem Tipp"));
    QCOMPARE(w.desktop.playedSounds, QStringList{w.form->shellFields().Home + "yippee.wav"}); // row 1 alone
    // With 8 in place of the second 9 the row is 1, 2, 8, 9, 17, 30: three hits and a win, so its
    // label turns red.
    w.setRow(4, {"9", "8", "17", "30", "1", "2"});
    form.Komplettcheck();
    QCOMPARE(form.tipCell(4, 2)->toolTip(), ownHint);
    QCOMPARE(textColour(form.hitLabel(4)), red);

    // A date after the last draw takes the last one.
    w.chooseDraw(QDate(2020, 1, 1));
    // A date past the newest draw takes 04.05.2013 and moves the picker there.
    QCOMPARE(form.currentDraw().Datum1, QDate(2013, 5, 4));
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), QDate(2013, 5, 4));
}

void TestTipSheet::checkAfterTheCutover() {
    Window w;
    TForm1& form = *w.form;
    // Ticket 1234567 with Spiel 77 played; its last digit, 7, equals the Superzahl of both later
    // draws.
    form.tipSheet().setTicketNumber("1234567");
    Ticket played = form.ticketChoice();
    played.SPiel77Ja = 1;
    form.setTicketChoice(played);
    w.setRow(1, {"3", "9", "17", "22", "30", "41"});
    w.setRow(2, {"1", "2", "3", "4", "9", "17"});
    w.chooseDraw(QDate(2013, 5, 4));

    // On 04.05.2013 row 1 has 9, 17, 30 and the Superzahl, class 7, and row 2 has 9, 17 and the
    // Superzahl, class 9.
    QCOMPARE(form.hitLabel(1)->text(), QString("3 + S GK7"));
    QCOMPARE(w.cellColour(1, 4), QApplication::palette().color(QPalette::Base)); // no Zusatzzahl any more
    QCOMPARE(form.hitLabel(2)->text(), QString("2 + S GK9"));
    QCOMPARE(form.hitLabel(2)->toolTip().section('\n', 0, 0),
             QString("Gewinnklasse 9: 2 Richtige + Superzahl"));
    QCOMPARE(textColour(form.hitLabel(2)), red);
    // Both rows win, so the sound plays twice.
    QCOMPARE(w.desktop.playedSounds.size(), 2);
    // Spiel 77 digits 1234560 differ in the last digit only: the plain ticket caption, in black.
    QCOMPARE(w.text("Losnummer"), QString("Schein Nr : 1234567"));
    QCOMPARE(textColour(w.child("Losnummer")), QColor(0, 0, 0));

    // Two hits and the Superzahl before the cut-over: black and silent.
    w.desktop.playedSounds.clear();
    w.chooseDraw(QDate(2013, 5, 1));
    QCOMPARE(form.hitLabel(2)->text(), QString("2 + S"));
    QCOMPARE(form.hitLabel(2)->toolTip().section('\n', 0, 0), QString("2 Richtige + Superzahl"));
    QCOMPARE(textColour(form.hitLabel(2)), QColor(0, 0, 0));
    QCOMPARE(w.desktop.playedSounds.size(), 1); // row 1 still wins with 3 + Z + S
    // Spiel 77 digits 9934567 differ in the first two digits.
    QCOMPARE(w.text("Losnummer"), QString("Spiel77: --34567"));
    // The Spiel 77 caption shows a dash for each differing leading digit and turns red.
    QCOMPARE(textColour(w.child("Losnummer")), red);
}

void TestTipSheet::leavingACellBeforeTheSettingsAreReadChecksNothing() {
    Window w;
    TForm1& form = *w.form;
    // With sorting turned off, leaving the first cell leaves the row as typed, and the full check
    // afterwards fills no hit label and counts no row with three hits.
    form.setSortingTips(false);
    w.setRow(1, {"41", "30", "22", "17", "9", "3"});
    form.Edit1Exit();
    form.Komplettcheck();
    QCOMPARE(w.row(1), (QStringList{"41", "30", "22", "17", "9", "3"}));
    QCOMPARE(form.hitLabel(1)->text(), QString());
    QCOMPARE(form.lastStatistik().rows[3][0] + form.lastStatistik().rows[3][1], 0);

    // Turning sorting on makes the same exit sort the row.
    form.setSortingTips(true);
    form.Edit1Exit();
    QCOMPARE(w.row(1), (QStringList{"3", "9", "17", "22", "30", "41"}));
}

void TestTipSheet::browserStepsAndLabels() {
    Window w;
    TForm1& form = *w.form;
    // CheckBox35's visibility follows a date: the start date after a step back, the shown draw's
    // date after a step forward.
    auto* checkBox35 = w.child<QCheckBox>("CheckBox35");
    w.setRow(1, {"3", "9", "17", "22", "30", "41"});

    QTest::mouseClick(w.child<QToolButton>("SpeedButton6"), Qt::LeftButton); // back to 01.05.2013
    QCOMPARE(form.currentDraw().Position, 1);
    QCOMPARE(w.text("Label29"), QString("Mi 01.05.13    30  9  44  17  5  12 Z:22 S:7"));
    QCOMPARE(w.text("Label35"), w.text("Label29"));
    // The step back spaces the Super 6 digits more widely than choosing a draw does.
    QCOMPARE(w.text("Label77"), QString("Mi 01.05.13    0  4  7  1  1  8"));
    QCOMPARE(form.currentDraw().Super6Zahl, QString("047118"));
    QCOMPARE(w.child<DateField>("DateTimePicker1")->date(), QDate(2013, 5, 1));
    QCOMPARE(form.hitLabel(1)->text(), QString("3 + Z GK7")); // the step re-checks the tips
    // After a step back the box follows the start date (09.10.1955): shown.
    QVERIFY(!checkBox35->isHidden());

    // After a step forward the box follows the date of the draw shown: 04.05.2013 hides and unchecks it.
    checkBox35->setChecked(true);
    // SpeedButton20 steps forward to 04.05.2013, whose Label29 line shows no Zusatzzahl.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton20"), Qt::LeftButton);
    QCOMPARE(form.currentDraw().Datum1, QDate(2013, 5, 4));
    QCOMPARE(w.text("Label29"), QString("Sa 04.05.13    30  9  44  17  5  12    S:7"));
    QVERIFY(checkBox35->isHidden());
    QVERIFY(!checkBox35->isChecked());

    // A filtered Wednesday is skipped backwards.
    w.child<QCheckBox>("CheckBox17")->setChecked(false);
    // With CheckBox17 cleared, the step back from 04.05.2013 passes over Wednesday 01.05 to 27.04;
    // Label79 then shows that draw's seven Spiel 77 digits.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton30"), Qt::LeftButton);
    QCOMPARE(form.currentDraw().Datum1, QDate(2013, 4, 27));
    QCOMPARE(w.text("Label79"), QString("Sa 27.04.13    1  1  1  1  1  1  1"));
    QTest::mouseClick(w.child<QToolButton>("SpeedButton6"), Qt::LeftButton); // the oldest stays
    QCOMPARE(form.currentDraw().Position, 0);
    // SpeedButton7 moves from position 0 to position 2, 04.05.2013.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton7"), Qt::LeftButton);
    QCOMPARE(form.currentDraw().Position, 2);
}

void TestTipSheet::browserWithoutDrawFile() {
    Window w;
    TForm1& form = *w.form;
    const CurrentDraw before = form.currentDraw();
    // Without the draw file a step back shows one message naming the file and leaves the current
    // draw as it was.
    QFile::remove(w.dir.filePath("Zahlen08.dat"));
    form.SpeedButton6Click();
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY(w.desktop.messages.first().contains("Zahlen08.dat"));
    QCOMPARE(form.currentDraw().Datum1, before.Datum1);
    QCOMPARE(form.currentDraw().Position, before.Position);

    // Choosing a draw without a draw file asks for the draws and leaves an empty file.
    form.SpeedButton5Click();
    // Choosing a draw asks for the draws to be read first and leaves an empty Zahlen08.dat behind.
    QCOMPARE(w.desktop.messages.last(), QString("Lesen Sie zuerst die Daten der Ziehungen ein"));
    QCOMPARE(QFileInfo(w.dir.filePath("Zahlen08.dat")).size(), qint64(0));
    form.SpeedButton7Click(); // an empty file: the step ends with the error message
    // Three messages in all: the missing file, the request to read the draws, and the empty file.
    QCOMPARE(w.desktop.messages.size(), 3);
    QCOMPARE(form.currentDraw().Datum1, before.Datum1);
}

void TestTipSheet::windowsShowTheirOwnCaptions() {
    // The program names itself without a display name: the platform appends none to the titles.
    applyApplicationIdentity(*qApp);
    // After applyApplicationIdentity the display name equals the application name.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    Window w;
    QCOMPARE(w.form->windowTitle(), QString("Brennwalds Quintora  6 aus 49 Deutschland"));
    QString rowTitle;
    // The runner takes the dialog's caption while it is open for row 1, then rejects it.
    w.form->setDialogRunner([&](QDialog& dialog) {
        rowTitle = dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    w.form->TippEdit(1, 6);
    QCOMPARE(rowTitle, QString("1. Tipp"));
    // Once closed, the shared number dialog shows its own caption again.
    QCOMPARE(w.form->form6().windowTitle(), QString("Zahlen für Berechnung wählen"));
}

void TestTipSheet::onlyMovingToAnotherControlChecks() {
    Window w;
    TForm1& form = *w.form;
    w.chooseDraw(QDate(2013, 5, 1));
    // On 01.05.2013 this row hits 9, 17 and 30 without the Zusatzzahl, which the label below gives
    // as class 8.
    w.setRow(1, {"9", "17", "30", "1", "2", "3"}); // three hits: a winning row
    w.desktop.playedSounds.clear();
    QLineEdit* cell = form.tipCell(1, 1);
    // Losing focus to another window, a popup or the menu bar checks nothing: no sound and no hit
    // label.
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(cell, &away);
    }
    QVERIFY(w.desktop.playedSounds.isEmpty());
    QCOMPARE(form.hitLabel(1)->text(), QString()); // not checked
    // Leaving by Tab checks the row: the win sound plays once, and the label shows the hits and
    // the class.
    QFocusEvent next(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(cell, &next);
    QCOMPARE(w.desktop.playedSounds.size(), 1);
    QCOMPARE(form.hitLabel(1)->text(), QString("3 · GK 8"));
}

void TestTipSheet::onlyALeftClickLocks() {
    Window w;
    TForm1& form = *w.form;
    QWidget* label = w.child("Label28"); // "1. Tipp"
    QVERIFY(label);
    // Right and middle clicks do not lock the row, and a right click does not unlock it either.
    QTest::mouseClick(label, Qt::RightButton);
    QTest::mouseClick(label, Qt::MiddleButton);
    QVERIFY(!form.isRowLocked(1));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(form.isRowLocked(1));
    QTest::mouseClick(label, Qt::RightButton);
    QVERIFY(form.isRowLocked(1));
}

QTEST_MAIN(TestTipSheet)
#include "tst_tip_sheet.moc"
