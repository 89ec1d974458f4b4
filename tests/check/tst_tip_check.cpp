/*
 * Checks how one tip row is compared with a draw. checkRow sorts and sums the six cells, marks
 * each cell as hit, Zusatzzahl, repeated or plain, and sets the hit label and the win flag, while
 * Zettelcheck gives the raw CheckResult with its hit count and Treffer per position. ticketLabel
 * builds the ticket caption from the Spiel 77 and Super 6 digits, Statistik counts results by hits
 * and Zusatzzahl, and prizeClass maps a date, the hits and a known or unknown Zusatzzahl and
 * Superzahl to a class and its text. Two draws with equal numbers on 01.05.2013 and 04.05.2013 lie
 * on either side of the cut-over after which the Zusatzzahl no longer counts and "2 + S" wins.
 */
#include "check/tip_check.h"
#include "support/draw_fixture.h"

#include <QtTest>

namespace {

CurrentDraw drawOf(const DrawRow& row) {
    return CurrentDraw::fromRecord(recordFromRow(row), 0);
}

// Fills the cells in order from Latin-1 texts; cells after the last text stay empty strings, which
// checkRow treats as an incomplete row.
std::array<QString, 6> tip(std::initializer_list<const char*> texts) {
    std::array<QString, 6> cells;
    std::size_t i = 0;
    for (const char* text : texts)
        cells[i++] = QString::fromLatin1(text);
    return cells;
}

// Turns the cell marks into numbers for the data tables: 1 for a hit, 2 for the Zusatzzahl, 3 for
// a repeat and 0 for anything else.
QList<int> marksOf(const RowCheck& row) {
    QList<int> marks;
    for (const CellMark mark : row.marks)
        marks << (mark == CellMark::Hit          ? 1
                  : mark == CellMark::Zusatzzahl ? 2
                  : mark == CellMark::Repeated   ? 3
                                                 : 0);
    return marks;
}

// Winning numbers 9, 17, 30 (and 5, 12, 44); Zusatzzahl 22; Superzahl 7.
const DrawRow before = {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "9934567", "234567"};
// The same numbers as before, three days later, on the other side of the cut-over.
const DrawRow after = {"04.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "9934567", "234567"};

} // namespace

// Lets DrawRow serve as a data column of rows_data.
Q_DECLARE_METATYPE(DrawRow)

class TestTipCheck : public QObject {
    Q_OBJECT

private slots:
    void prizeClasses_data();
    void prizeClasses();
    void rows_data();
    void rows();
    void incompleteRowHasNoResult();
    void checkStopsAtTheFirstTextThatIsNoNumber();
    void numberTwiceCountsOnce();
    void ticketLabel_data();
    void ticketLabel();
    void statistikCountsPerHitsAndZusatzzahl();
};

void TestTipCheck::rows_data() {
    QTest::addColumn<DrawRow>("draw");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("losNr");
    QTest::addColumn<QList<int>>("sorted");
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("wins");

    // Sorted, the row is 3, 9, 17, 22, 30, 41: 9, 17 and 30 are hits and 22 is the Zusatzzahl.
    // Without a ticket number there is no S.
    QTest::newRow("3 + Z before the cut-over")
        << before << QStringList{"3", "9", "17", "22", "30", "41"} << "" << QList<int>{3, 9, 17, 22, 30, 41}
        << QList<int>{0, 1, 1, 2, 1, 0} << "3 + Z" << true;
    // After the cut-over 22 is no longer marked and the Zusatzzahl leaves the label.
    QTest::newRow("3 after the cut-over")
        << after << QStringList{"3", "9", "17", "22", "30", "41"} << "" << QList<int>{3, 9, 17, 22, 30, 41}
        << QList<int>{0, 1, 1, 0, 1, 0} << "3" << true;
    // The ticket number's last digit, 7, equals the Superzahl; 2 + S does not win before the
    // cut-over.
    QTest::newRow("2 + S before the cut-over")
        << before << QStringList{"1", "2", "3", "4", "9", "17"} << "1234567" << QList<int>{1, 2, 3, 4, 9, 17}
        << QList<int>{0, 0, 0, 0, 1, 1} << "2 + S" << false;
    QTest::newRow("2 + S after the cut-over")
        << after << QStringList{"1", "2", "3", "4", "9", "17"} << "1234567" << QList<int>{1, 2, 3, 4, 9, 17}
        << QList<int>{0, 0, 0, 0, 1, 1} << "2 + S" << true;
    // A last digit of 8 misses the Superzahl 7.
    QTest::newRow("2 without Superzahl")
        << after << QStringList{"1", "2", "3", "4", "9", "17"} << "1234568" << QList<int>{1, 2, 3, 4, 9, 17}
        << QList<int>{0, 0, 0, 0, 1, 1} << "2" << false;
    // Six digits ending in 7 give no Superzahl: the ticket number needs seven digits.
    QTest::newRow("short ticket number never matches")
        << after << QStringList{"1", "2", "3", "4", "9", "17"} << "777777" << QList<int>{1, 2, 3, 4, 9, 17}
        << QList<int>{0, 0, 0, 0, 1, 1} << "2" << false;
    // The cells are sorted ascending; of 1, 7, 9, 15, 23, 40 only 9 is drawn.
    QTest::newRow("sorted ascending")
        << after << QStringList{"40", "7", "23", "1", "15", "9"} << "" << QList<int>{1, 7, 9, 15, 23, 40}
        << QList<int>{0, 0, 1, 0, 0, 0} << "1" << false;
    // Five hits, the 22 as Zusatzzahl, and 0000007 ending in the Superzahl together give every
    // part of the label at once.
    QTest::newRow("5 + Z + S") << before << QStringList{"5", "9", "12", "17", "22", "44"} << "0000007"
                               << QList<int>{5, 9, 12, 17, 22, 44} << QList<int>{1, 1, 1, 1, 2, 1}
                               << "5 + Z + S" << true;
}

void TestTipCheck::rows() {
    QFETCH(DrawRow, draw);
    QFETCH(QStringList, cells);
    QFETCH(QString, losNr);
    QFETCH(QList<int>, sorted);
    QFETCH(QList<int>, marks);
    QFETCH(QString, label);
    QFETCH(bool, wins);

    std::array<QString, 6> row;
    // The six texts go into the fixed array that checkRow takes.
    std::copy(cells.begin(), cells.end(), row.begin());
    const RowCheck check = checkRow(row, drawOf(draw), losNr);
    QVERIFY(check.complete);
    QCOMPARE(QList<int>(check.numbers.begin(), check.numbers.end()), sorted);
    int sum = 0;
    for (int n : sorted)
        sum += n;
    // The cross sum is the sum of the sorted numbers, e.g. 3 + 9 + 17 + 22 + 30 + 41 = 122 in the
    // first data row.
    QCOMPARE(check.crossSum, sum);
    QCOMPARE(marksOf(check), marks);
    QCOMPARE(check.hitLabel, label);
    QCOMPARE(check.wins, wins);
}

void TestTipCheck::incompleteRowHasNoResult() {
    // The empty third cell makes the row incomplete, so 9, 22 and 30 are not counted and the label
    // stays empty.
    const RowCheck check = checkRow(tip({"3", "9", "", "22", "30", "41"}), drawOf(before), "");
    QVERIFY(!check.complete);
    QCOMPARE(check.hitLabel, QString());
    QCOMPARE(check.result.Gewinn, 0);
}

void TestTipCheck::checkStopsAtTheFirstTextThatIsNoNumber() {
    const CurrentDraw draw = drawOf(before); // first winning number 30
    // Position 3 is empty: positions 1 and 2 are compared with the first winning number only.
    CheckResult result = Zettelcheck(tip({"9", "30", "", "17", "22", "44"}), draw, "0000007");
    // Only the 30 at position 2 hits, counted in Treffer[2]. The Zusatzzahl 22 and the Superzahl
    // of 0000007 lie past the empty cell and are not counted.
    QCOMPARE(result.Gewinn, 1);
    QCOMPARE(result.Treffer[1], 0);
    QCOMPARE(result.Treffer[2], 1);
    QVERIFY(!result.Zusatz);
    QVERIFY(!result.Super);

    result = Zettelcheck(tip({"x", "30", "9", "17", "22", "44"}), draw, "0000007");
    // A first cell that is no number stops the check before any hit.
    QCOMPARE(result.Gewinn, 0);

    // A "0" is a number: it just never matches.
    result = Zettelcheck(tip({"0", "30", "9", "17", "22", "44"}), draw, "");
    // 30, 9, 17 and 44 are hits and 22 is the Zusatzzahl; the 0 in front does not stop the check.
    QCOMPARE(result.Gewinn, 4);
    QVERIFY(result.Zusatz);
}

void TestTipCheck::numberTwiceCountsOnce() {
    const CheckResult result = Zettelcheck(tip({"9", "9", "1", "2", "3", "4"}), drawOf(after), "");
    // The second 9 scores nothing: Treffer counts one hit at position 1 and none at position 2.
    QCOMPARE(result.Gewinn, 1);
    QCOMPARE(result.Treffer[1], 1);
    QCOMPARE(result.Treffer[2], 0);

    // The row is marked where the number repeats, and it never wins, however many hits it has.
    const CurrentDraw draw = drawOf({"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 3});
    // 5 and 10 hit, so there are two hits; the two 5s are marked as repeated instead of hit, and
    // 10 is marked as a hit.
    RowCheck row = checkRow(tip({"5", "5", "7", "8", "9", "10"}), draw, "");
    QCOMPARE(row.result.Gewinn, 2);
    QVERIFY(row.repeated);
    QCOMPARE(marksOf(row), (QList<int>{3, 3, 0, 0, 0, 1}));
    QVERIFY(!row.wins);
    row = checkRow(tip({"3", "5", "10", "14", "14", "9"}), draw, "");
    // 3, 5, 10 and 14 hit, the 14 once. The four hits still do not win because 14 repeats, and the
    // label is the plain count.
    QCOMPARE(row.result.Gewinn, 4);
    QVERIFY(!row.wins);
    QCOMPARE(row.hitLabel, QString("4"));

    // A damaged draw that holds a number twice gives that number one hit; a 0 in it matches nothing.
    const CurrentDraw damaged = drawOf({"02.05.2015", {5, 5, 0, 8, 9, 10}});
    // Draw 5, 5, 0, 8, 9, 10 against row 5, 0, 7, 8, 11, 12: the 5 and the 8 hit and the 0 matches
    // nothing, so the count is two.
    QCOMPARE(Zettelcheck(tip({"5", "0", "7", "8", "11", "12"}), damaged, "").Gewinn, 2);
}

void TestTipCheck::ticketLabel_data() {
    QTest::addColumn<QString>("losNr");
    QTest::addColumn<QString>("spiel77");
    QTest::addColumn<QString>("super6");
    QTest::addColumn<bool>("playsSpiel77");
    QTest::addColumn<bool>("playsSuper6");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("red");

    // Ticket 1234567 against Spiel 77 9934567: the last five digits agree, so the caption shows
    // them, with - for the two that differ, in red.
    QTest::newRow("Spiel 77 first two digits differ")
        << "1234567"
        << "9934567"
        << "000000" << true << false << "Spiel77: --34567" << true;
    // A differing last digit is no Spiel 77 hit; the caption just names the ticket.
    QTest::newRow("Spiel 77 last digit differs")
        << "1234567"
        << "1234560"
        << "000000" << true << false << "Schein Nr : 1234567" << false;
    // Matching digits do not count when Spiel 77 is not played.
    QTest::newRow("Spiel 77 not played") << "1234567"
                                         << "1234567"
                                         << "000000" << false << false << "Schein Nr : 1234567" << false;
    // With Super 6 played, its caption is chosen even though all seven Spiel 77 digits agree. The
    // ticket's last six, 234567, against 204567 show the second digit as -.
    QTest::newRow("Super 6 replaces Spiel 77") << "1234567"
                                               << "1234567"
                                               << "204567" << true << true << "Super6: 2-4567" << true;
    // A five-digit ticket number yields no game caption.
    QTest::newRow("short ticket number") << "12345"
                                         << "1234567"
                                         << "234567" << true << true << "Schein Nr : 12345" << false;
}

void TestTipCheck::ticketLabel() {
    QFETCH(QString, losNr);
    QFETCH(QString, spiel77);
    QFETCH(QString, super6);
    QFETCH(bool, playsSpiel77);
    QFETCH(bool, playsSuper6);
    QFETCH(QString, caption);
    QFETCH(bool, red);
    CurrentDraw draw;
    draw.Spiel77Zahl = spiel77;
    draw.Super6Zahl = super6;
    draw.spiel77Known = draw.super6Known = true;
    // The caption is the given prefix, a colon and a text; with no game hit it is "Schein Nr : "
    // followed by the ticket number.
    const auto label = ::ticketLabel(losNr, draw, playsSpiel77, playsSuper6, "Schein Nr ");
    QVERIFY(label);
    QCOMPARE(label->caption, caption);
    QCOMPARE(label->red, red);
    // Digits nobody knows match nothing: the label names the ticket only.
    draw.spiel77Known = draw.super6Known = false;
    QCOMPARE(::ticketLabel(losNr, draw, playsSpiel77, playsSuper6, "Schein Nr ")->caption,
             "Schein Nr : " + losNr);

    // An empty ticket number gives no label at all.
    QVERIFY(!::ticketLabel("", draw, true, true, "Schein Nr "));
    draw.Spiel77Zahl.clear();
    // An empty Spiel77Zahl gives no label either, even though the ticket has seven digits.
    QVERIFY(!::ticketLabel(losNr, draw, true, true, "Schein Nr "));
}

void TestTipCheck::statistikCountsPerHitsAndZusatzzahl() {
    Statistik statistik;
    const CurrentDraw draw = drawOf(before);
    // 3 + Z before the cut-over is counted at rows[3][1], the second index being the Zusatzzahl.
    statistik.count(checkRow(tip({"3", "9", "17", "22", "30", "41"}), draw, "").result);
    // With 21 instead of 22 there are three hits without the Zusatzzahl, counted at rows[3][0].
    statistik.count(checkRow(tip({"3", "9", "17", "21", "30", "41"}), draw, "").result);
    // No number of this row is drawn, so it is counted at rows[0][0].
    statistik.count(checkRow(tip({"1", "2", "3", "4", "6", "7"}), draw, "").result);
    QCOMPARE(statistik.rows[3][1], 1);
    QCOMPARE(statistik.rows[3][0], 1);
    QCOMPARE(statistik.rows[0][0], 1);
    // reset zeroes the counts, as rows[3][1] shows.
    statistik.reset();
    QCOMPARE(statistik.rows[3][1], 0);

    // A damaged draw that holds a number twice, against a row that holds it twice: the 5 is one hit,
    // with 7, 8, 9 and 10 five; the row counts there and nothing else moves.
    const CurrentDraw damaged = drawOf({"02.05.2015", {5, 5, 7, 8, 9, 10}});
    const RowCheck row = checkRow(tip({"5", "5", "7", "8", "9", "10"}), damaged, "");
    QCOMPARE(row.result.Gewinn, 5);
    statistik.count(row.result);
    // Five hits without the Zusatzzahl land at rows[5][0].
    QCOMPARE(statistik.rows[5][0], 1);
    CheckResult impossible;
    impossible.Gewinn = 9; // none the tip check gives: still no count outside the rows
    statistik.count(impossible);
    // The Gewinn of 9 lands in the last row, rows[6][0], not beyond it.
    QCOMPARE(statistik.rows[6][0], 1);
    int total = 0;
    for (const auto& pair : statistik.rows)
        total += pair[0] + pair[1];
    // Only the two counts made after the reset remain in all the rows.
    QCOMPARE(total, 2);
}

// A row against a draw of each era: (date, hits, Zusatzzahl hit, Superzahl hit; -1 unknown) -> class, note.
void TestTipCheck::prizeClasses_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("zusatzzahl");
    QTest::addColumn<int>("superzahl");
    QTest::addColumn<int>("klass"); // 0: none
    QTest::addColumn<QString>("text");
    // One date per era: 04.05.2013, 08.01.2000 and 01.03.1980.
    const QDate nine(2013, 5, 4), eight(2000, 1, 8), early(1980, 3, 1);
    QTest::newRow("6 + SZ since 2013")
        << nine << 6 << -1 << 1 << 1 << "Gewinnklasse 1: 6 Richtige + Superzahl";
    QTest::newRow("6 since 2013") << nine << 6 << -1 << 0 << 2 << "Gewinnklasse 2: 6 Richtige";
    QTest::newRow("3 since 2013") << nine << 3 << -1 << 0 << 8 << "Gewinnklasse 8: 3 Richtige";
    QTest::newRow("2 + SZ since 2013")
        << nine << 2 << -1 << 1 << 9 << "Gewinnklasse 9: 2 Richtige + Superzahl";
    // Since 2013 two hits need the Superzahl for a class; without one the text has no
    // Gewinnklasse.
    QTest::newRow("2 since 2013") << nine << 2 << -1 << 0 << 0 << "2 Richtige";
    // With the Superzahl unknown, a row is classed as if it had none, and the text notes that.
    QTest::newRow("3, no ticket number")
        << nine << 3 << -1 << -1 << 8 << "Gewinnklasse 8: 3 Richtige (ohne Superzahl geprüft)";
    QTest::newRow("2, no ticket number")
        << nine << 2 << -1 << -1 << 0 << "2 Richtige (ohne Superzahl geprüft)";
    QTest::newRow("6 + SZ before 2013")
        << eight << 6 << 0 << 1 << 1 << "Gewinnklasse 1: 6 Richtige + Superzahl";
    // Before 2013 the Zusatzzahl counts: five hits with it are class 3, and with the Superzahl
    // instead they are class 4.
    QTest::newRow("5 + ZZ before 2013")
        << eight << 5 << 1 << 0 << 3 << "Gewinnklasse 3: 5 Richtige + Zusatzzahl";
    QTest::newRow("5 + SZ before 2013")
        << eight << 5 << 0 << 1 << 4 << "Gewinnklasse 4: 5 Richtige + Superzahl";
    QTest::newRow("3 + ZZ before 2013")
        << eight << 3 << 1 << 0 << 7 << "Gewinnklasse 7: 3 Richtige + Zusatzzahl";
    QTest::newRow("2 + SZ before 2013") << eight << 2 << 0 << 1 << 0 << "2 Richtige + Superzahl";
    // Five hits with an unknown Zusatzzahl and no Superzahl give class 4 with a note.
    QTest::newRow("5, Zusatzzahl unknown")
        << eight << 5 << -1 << 0 << 4 << "Gewinnklasse 4: 5 Richtige (ohne Zusatzzahl geprüft)";
    QTest::newRow("6 before 1991") << early << 6 << 0 << -1 << 1 << "Gewinnklasse 1: 6 Richtige";
    // Before 07.12.1991 only six correct numbers have a class; four hits give no class, and
    // prize.known is false.
    QTest::newRow("4 before 1991: not established")
        << early << 4 << 0 << -1 << 0
        << "4 Richtige (Gewinnklassen vor dem 07.12.1991 sind nur für 6 Richtige belegt)";
    QTest::newRow("2 before 1991") << early << 2 << 0 << -1 << 0 << "2 Richtige";
}

void TestTipCheck::prizeClasses() {
    QFETCH(QDate, date);
    QFETCH(int, hits);
    QFETCH(int, zusatzzahl);
    QFETCH(int, superzahl);
    QFETCH(int, klass);
    QFETCH(QString, text);
    // -1 becomes an unknown value (nullopt), 1 a known hit and 0 a known miss.
    const auto known = [](int value) { return value < 0 ? std::nullopt : std::optional<bool>(value == 1); };
    const PrizeClass prize = prizeClass(date, hits, known(zusatzzahl), known(superzahl));
    // No class is compared as 0, the way the klass column writes it.
    QCOMPARE(prize.number.value_or(0), klass);
    // describe takes plain flags, so an unknown -1 is passed as false.
    QCOMPARE(prize.describe(hits, zusatzzahl == 1, superzahl == 1), text);
    // known is false exactly for the row whose text says the early classes are established only
    // for six.
    QCOMPARE(prize.known, !text.contains("nur für 6 Richtige belegt"));
}

QTEST_GUILESS_MAIN(TestTipCheck)
#include "tst_tip_check.moc"
