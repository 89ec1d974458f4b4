/*
 * Checks the draw-browsing helpers against small fixed draw lists. browseStep moves through a
 * record list under the weekend and Wednesday filters. chooseDrawOnOrAfter and DrawChooser pick a
 * draw for a date, and browserDrawTexts and chosenDrawTexts format a record for display. Each test
 * builds DrawRecords from DrawRow literals through recordsFromRows or recordFromRow, so the
 * expected positions and strings follow directly from the rows. The last test compares the
 * incremental DrawChooser with the one-shot chooseDrawOnOrAfter over seeded random files, so a
 * failure repeats on every run.
 */
#include "draws/current_draw.h"
#include "draws/draw_browser.h"
#include "support/draw_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <limits>

namespace {

// Saturdays and Wednesdays around the cut-over, and one Friday draw.
const std::vector<DrawRow> rows = {
    {"13.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1},     // 0 Sa
    {"17.04.2013", {2, 3, 4, 5, 6, 7}, 8, 2},     // 1 Mi
    {"20.04.2013", {3, 4, 5, 6, 7, 8}, 9, 3},     // 2 Sa
    {"24.04.2013", {4, 5, 6, 7, 8, 9}, 10, 4},    // 3 Mi
    {"03.05.2013", {40, 7, 23, 1, 15, 9}, 33, 5}, // 4 Fr
    {"04.05.2013", {6, 7, 8, 9, 10, 11}, 0, 6},   // 5 Sa
    {"08.05.2013", {7, 8, 9, 10, 11, 12}, 0, 7},  // 6 Mi
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestDrawBrowser : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void choosingByDate_data();
    void choosingByDate();
    void browserTexts();
    void chosenTexts();
    void chooserAsChoosingAgain();
};

// Each row gives a start index into rows, the direction and the two filter boxes, then the
// expected index, moved flag and final direction. For example, in "forward skips a Wednesday" the
// step starts at 2 (Sa 20.04) with only weekends ticked, passes over 3 (Mi 24.04) and stops on 4,
// so here a Friday passes the weekend box.
void TestDrawBrowser::steps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("endsForward");

    QTest::newRow("back on the oldest stays") << 0 << false << true << true << 0 << true << false;
    QTest::newRow("back from 1 shows 0") << 1 << false << true << true << 0 << true << false;
    QTest::newRow("forward on the newest stays") << 6 << true << true << true << 6 << true << true;
    QTest::newRow("forward") << 2 << true << true << true << 3 << true << true;
    // From 2 with only weekends, the step back passes over Wednesday 1 and lands on Saturday 0.
    QTest::newRow("back skips a filtered Wednesday") << 2 << false << true << false << 0 << true << false;
    QTest::newRow("forward skips a Wednesday, never a Friday")
        << 2 << true << true << false << 4 << true << true;
    // From 5 with only weekends, the newest draw 6 is a Wednesday and nothing later passes, so the
    // position stays at 5 and the reported direction becomes Back.
    QTest::newRow("forward turns round at a filtered newest Wednesday")
        << 5 << true << true << false << 5 << true << false;
    QTest::newRow("only Wednesdays, forward skips a Saturday")
        << 4 << true << false << true << 6 << true << true;
    // From 1 with only Wednesdays, draw 0 is a Saturday and nothing older passes, so the step
    // stays and reports moved as false, unlike the unfiltered stay at 0, which reports true.
    QTest::newRow("back from the oldest Wednesday without weekends stays")
        << 1 << false << false << true << 1 << false << false;
    QTest::newRow("no box, back: no draw passes, stay")
        << 2 << false << false << false << 2 << false << false;
    // 40 lies past the last index 6; the expected 5 is one step back from the last draw.
    QTest::newRow("position behind the end is clamped") << 40 << false << true << true << 5 << true << false;
}

// The records are rebuilt for every row, and the forward flag is mapped onto StepDirection; the
// final direction is compared as a bool against Forward.
void TestDrawBrowser::steps() {
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(bool, weekend);
    QFETCH(bool, wednesday);
    QFETCH(int, to);
    QFETCH(bool, moved);
    QFETCH(bool, endsForward);
    const BrowseStep step =
        browseStep(recordsFromRows(rows), from, forward ? StepDirection::Forward : StepDirection::Back,
                   weekend, wednesday);
    QCOMPARE(step.position, to);
    QCOMPARE(step.moved, moved);
    QCOMPARE(step.lastDirection == StepDirection::Forward, endsForward);
}

// A target before every draw yields 0 with firstOfFile set. 21.04.2013 falls between index 2
// (20.04) and index 3 (24.04) and takes 3. A target after the last draw still yields the last one,
// with firstOfFile false.
void TestDrawBrowser::choosingByDate_data() {
    QTest::addColumn<QDate>("target");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("first");
    QTest::newRow("before the first") << QDate(2000, 1, 1) << 0 << true;
    QTest::newRow("exact") << QDate(2013, 4, 20) << 2 << false;
    QTest::newRow("between two draws takes the later") << QDate(2013, 4, 21) << 3 << false;
    QTest::newRow("after the last takes the last") << QDate(2015, 4, 25) << 6 << false;
}

// Besides the position, the chosen record must carry the date of the row at that position, and an
// empty list must give no choice at all.
void TestDrawBrowser::choosingByDate() {
    QFETCH(QDate, target);
    QFETCH(int, position);
    QFETCH(bool, first);
    const auto choice = chooseDrawOnOrAfter(recordsFromRows(rows), target);
    QVERIFY(choice);
    QCOMPARE(choice->position, position);
    QCOMPARE(choice->firstOfFile, first);
    QCOMPARE(choice->record.date(), recordFromRow(rows[std::size_t(position)]).date());
    QVERIFY(!chooseDrawOnOrAfter({}, target));
}

// A Zusatzzahl of 0 is left out of the draw line and padded with spaces before S:, both for 2015
// and for 04.05.2013, while the Friday 03.05.2013 shows Z:33. The cross sum adds the six numbers:
// 3+14+19+27+33+45 = 141. Add-on digits keep their leading zero in the texts and in CurrentDraw's
// string fields.
void TestDrawBrowser::browserTexts() {
    const DrawRecord example =
        recordFromRow({"25.04.2015", {3, 14, 19, 27, 33, 45}, 0, 8, "1234567", "047118"});
    const DrawTexts texts = browserDrawTexts(example);
    QCOMPARE(texts.drawLine, QString("Sa 25.04.15    3  14  19  27  33  45    S:8"));
    QCOMPARE(texts.super6Digits, QString("Sa 25.04.15    0  4  7  1  1  8"));
    QCOMPARE(texts.spiel77Digits, QString("Sa 25.04.15    1  2  3  4  5  6  7"));
    QCOMPARE(texts.crossSum, QString("QS: 141"));
    QCOMPARE(CurrentDraw::fromRecord(example, 3).Super6Zahl, QString("047118"));
    QCOMPARE(CurrentDraw::fromRecord(example, 3).Spiel77Zahl, QString("1234567"));

    QCOMPARE(browserDrawTexts(recordFromRow(rows[4])).drawLine,
             QString("Fr 03.05.13    40  7  23  1  15  9 Z:33 S:5"));
    QCOMPARE(browserDrawTexts(recordFromRow(rows[5])).drawLine,
             QString("Sa 04.05.13    6  7  8  9  10  11    S:6"));
}

// Unlike the browser texts, the chosen texts separate digits by single spaces and end with a
// trailing space; passing true for the Friday draw adds one more space after the date.
void TestDrawBrowser::chosenTexts() {
    const DrawRecord example =
        recordFromRow({"25.04.2015", {3, 14, 19, 27, 33, 45}, 0, 8, "1234567", "047118"});
    DrawTexts texts = chosenDrawTexts(example, false);
    QCOMPARE(texts.drawLine, QString("Sa 25.04.15    3  14  19  27  33  45    S:8"));
    QCOMPARE(texts.super6Digits, QString("Sa 25.04.15   0 4 7 1 1 8 "));
    QCOMPARE(texts.spiel77Digits, QString("Sa 25.04.15   1 2 3 4 5 6 7 "));
    texts = chosenDrawTexts(recordFromRow(rows[4]), true);
    QCOMPARE(texts.drawLine, QString("Fr 03.05.13     40  7  23  1  15  9 Z:33 S:5"));

    // What the draw file does not know is shown as "–", never as 0: a Zusatzzahl of 0, a Superzahl before
    // 07.12.1991, add-on digits that are all 0.
    const DrawRecord unknown = recordFromRow({"02.07.1961", {28, 15, 11, 41, 44, 7}, 0, 0});
    texts = chosenDrawTexts(unknown, false);
    QCOMPARE(texts.drawLine, QString("So 02.07.61    28  15  11  41  44  7 Z:– S:–"));
    QCOMPARE(texts.super6Digits, QString("So 02.07.61   – "));
    QCOMPARE(texts.spiel77Digits, QString("So 02.07.61   – "));
    QCOMPARE(browserDrawTexts(unknown).super6Digits, QString("So 02.07.61    –"));
    // From 07.12.1991 a Superzahl of 0 counts as a real value and is printed as S:0.
    QCOMPARE(chosenDrawTexts(recordFromRow({"07.12.1991", {1, 2, 3, 4, 5, 6}, 9, 0}), false).drawLine,
             QString("Sa 07.12.91    1  2  3  4  5  6 Z:9 S:0"));
}

// The fixed seed 3 makes the same 20 files and 100 targets per file repeat on every run.
void TestDrawBrowser::chooserAsChoosingAgain() {
    // Choosing for targets that mostly move on, from where the last choice ended, must choose what
    // choosing from the first draw chooses: files out of date order, draws without a date, targets
    // that go back, invalid targets.
    QRandomGenerator random(3);
    for (int file = 0; file < 20; ++file) {
        std::vector<DrawRecord> draws;
        QDate day(2001, 1, 3);
        // Each file holds 0 to 59 draws, and dates rise by 0 to 4 days, so several draws can share
        // a day.
        for (int i = random.bounded(0, 60); i > 0; --i) {
            DrawRecord record;
            // About one draw in eight is dated 1 to 29 days before its place, which breaks the
            // date order.
            record.setDate(day.addDays(random.bounded(8) == 0 ? -random.bounded(1, 30) : 0));
            // About one draw in 25 gets an infinite day count instead of a usable date.
            if (random.bounded(25) == 0)
                record.dayCount = std::numeric_limits<double>::infinity();
            day = day.addDays(random.bounded(0, 5));
            draws.push_back(record);
        }
        DrawChooser chooser(draws);
        QDate target(2000, 12, 20);
        for (int round = 0; round < 100; ++round) {
            // A move of 0 asks with an invalid date and leaves target unchanged, 1 moves it back 1
            // to 19 days, and any other value moves it forward 0 to 5 days. The assignment inside
            // the expression keeps the new target for the next round.
            const int move = random.bounded(12);
            const QDate asked =
                move == 0
                    ? QDate()
                    : (target = target.addDays(move == 1 ? -random.bounded(1, 20) : random.bounded(0, 6)));
            const std::optional<DrawChoice> expected = chooseDrawOnOrAfter(draws, asked);
            const std::optional<DrawChoice> chosen = chooser.choose(asked);
            QCOMPARE(chosen.has_value(), expected.has_value());
            if (expected) {
                QCOMPARE(chosen->position, expected->position);
                QCOMPARE(chosen->firstOfFile, expected->firstOfFile);
            }
            // And both as the dates compare.
            if (expected && expected->position < int(draws.size()) - 1)
                QVERIFY(!asked.isValid() || draws[std::size_t(expected->position)].date() >= asked);
            // Together with the check above, the expected draw must be the first by position whose
            // date is on or after the asked one; only the last draw may fall short, as the
            // fallback when none qualifies.
            for (int i = 0; expected && i < expected->position; ++i)
                QVERIFY(!(draws[std::size_t(i)].date() >= asked));
        }
    }
}

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDrawBrowser)
#include "tst_draw_browser.moc"
