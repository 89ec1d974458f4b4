/*
 * Tests the TicketNumber rules for a seven-digit ticket number. It covers choosing a Superzahl
 * from the draw history with the latest draws excluded, matching a number against each record's
 * Spiel 77 and Super 6 digits at a given level, proposing numbers that match no draw, search and
 * note texts, prices by date and game, and the days preset for a date. rows holds four Saturday
 * draws with known add-on digits that most of the tests share, and window spans 2015 so that all
 * of them fall inside it.
 */
#include "handover/ticket_number.h"
#include "support/draw_fixture.h"

#include <QtTest>

using namespace TicketNumber;

namespace {

// Saturday draws with Superzahlen 3, 3, 5, 7 (newest last) and add-on digits.
const std::vector<DrawRow> rows = {
    {"02.05.2015", {1, 2, 3, 4, 5, 6}, 0, 3, "1234567", "234567"},
    {"09.05.2015", {1, 2, 3, 4, 5, 7}, 0, 3, "7654321", "111111"},
    {"16.05.2015", {1, 2, 3, 4, 5, 8}, 0, 5, "0000001", "000002"},
    {"23.05.2015", {1, 2, 3, 4, 5, 9}, 0, 7, "9999999", "999999"},
};

const DrawWindow window{QDate(2015, 1, 1), QDate(2015, 12, 31), true, true, true};

// Takes the first seven characters as digit values, so "9234567" gives {9,2,3,4,5,6,7}. The text
// must have at least seven characters, all of them 0 to 9.
Digits digits(const char* text) {
    Digits result{};
    for (int i = 0; i < 7; ++i)
        result[std::size_t(i)] = text[i] - '0';
    return result;
}

} // namespace

class TestTicketNumber : public QObject {
    Q_OBJECT

private slots:
    void superzahlRules();
    void everyDigitExcludedStillEnds();
    void levels_data();
    void levels();
    void proposals();
    void search();
    void prices_data();
    void prices();
    void gluecksspiraleOnceAWeek_data();
    void gluecksspiraleOnceAWeek();
    void presetDays_data();
    void presetDays();
};

void TestTicketNumber::superzahlRules() {
    const std::vector<DrawRecord> draws = recordsFromRows(rows);
    const MessageCatalogue texts;
    SeededRandom random(1);
    // Least frequent: 0 (never drawn, lowest); x = 1 with exclusion passes over the latest (7) only.
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LeastFrequent, false, 1, draws, window, random, texts), 0);
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LeastFrequent, true, 1, draws, window, random, texts), 0);
    // Longest overdue: the digits never drawn have the largest value; 0 is the lowest of them.
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LongestOverdue, false, 1, draws, window, random, texts), 0);
    // Random with x = 1 excludes nothing; with x = 3 never 7 or 5 (the last two draws).
    QSet<int> seen;
    // With seed 1, 400 picks are enough to see all ten digits.
    for (int i = 0; i < 400; ++i)
        seen << chooseSuperzahl(SuperzahlRule::Random, true, 1, draws, window, random, texts);
    QCOMPARE(seen.size(), 10);
    for (int i = 0; i < 400; ++i) {
        const int digit = chooseSuperzahl(SuperzahlRule::Random, true, 3, draws, window, random, texts);
        QVERIFY(digit != 7 && digit != 5);
    }
}

void TestTicketNumber::everyDigitExcludedStillEnds() {
    // Ten draws with the Superzahlen 0 to 9, the newest last: with x = 8 the least-frequent rule finds
    // every rare digit excluded but 0 and 1 (overdue 10 and 9), and with x = 10 all of them.
    std::vector<DrawRow> ten;
    QDate day(2015, 1, 3);
    // One draw a week starting on 03.01.2015. The Superzahl equals the loop digit, so 9 is the
    // newest draw.
    for (int digit = 0; digit <= 9; ++digit, day = day.addDays(7))
        ten.push_back({day.toString("dd.MM.yyyy"), {1, 2, 3, 4, 5, 6}, 0, digit});
    const std::vector<DrawRecord> draws = recordsFromRows(ten);
    const MessageCatalogue texts;
    SeededRandom random(1);
    // x = 8, 9 and 10 all give 0, so running out of candidates neither changes the pick nor stops
    // the rule from returning.
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LeastFrequent, true, 8, draws, window, random, texts), 0);
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LeastFrequent, true, 9, draws, window, random, texts), 0);
    QCOMPARE(chooseSuperzahl(SuperzahlRule::LeastFrequent, true, 10, draws, window, random, texts), 0);
    // No draws at all: every digit excluded for the random rule, and it still ends.
    const int digit = chooseSuperzahl(SuperzahlRule::Random, true, 8, {}, window, random, texts);
    QVERIFY(digit >= 0 && digit <= 9);
}

// Against rows[0], level 1 wants the whole Spiel 77 number or the last six digits equal to the
// Super 6, as in 9234567. Levels 2, 3 and 4 want the last six, five or four digits, and a level
// above 4 behaves as 4. So 9999567, with only three digits in common, fails level 4.
void TestTicketNumber::levels_data() {
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("matches");
    // The record: Spiel 77 1234567, Super 6 234567.
    QTest::newRow("1: all of Spiel 77") << "1234567" << 1 << true;
    QTest::newRow("1: Super 6") << "9234567" << 1 << true;
    QTest::newRow("1: six of Spiel 77") << "8234568" << 1 << false;
    QTest::newRow("2: last six") << "9234567" << 2 << true;
    QTest::newRow("2: five") << "9934567" << 2 << false;
    QTest::newRow("3: last five") << "9934567" << 3 << true;
    QTest::newRow("4: last four") << "9994567" << 4 << true;
    QTest::newRow("9: as 4") << "9994567" << 9 << true;
    QTest::newRow("4: three") << "9999567" << 4 << false;
}

void TestTicketNumber::levels() {
    QFETCH(QString, ticket);
    QFETCH(int, level);
    QFETCH(bool, matches);
    QCOMPARE(TicketNumber::matches(digits(qPrintable(ticket)), recordsFromRows({rows[0]})[0], level),
             matches);
}

void TestTicketNumber::proposals() {
    const std::vector<DrawRecord> draws = recordsFromRows(rows);
    SeededRandom random(4711);
    for (int i = 0; i < 200; ++i) {
        const Proposal proposal = propose(7, 1, draws, random);
        // The first argument of propose becomes the last digit of the proposal.
        QCOMPARE(proposal.digits[6], 7);
        QCOMPARE(proposal.level, 1);
        for (const DrawRecord& record : draws)
            QVERIFY(!matches(proposal.digits, record, 1));
    }
    // Level 0: chance alone, the same digits as the first random draw.
    SeededRandom first(5), again(5);
    // first and again are seeded alike, so the expected digits are exactly six below(10) calls
    // followed by the Superzahl 3. A level-0 proposal uses the generator in no other way.
    const Proposal chance = propose(3, 0, draws, first);
    Digits expected{};
    for (int i = 0; i < 6; ++i)
        expected[std::size_t(i)] = int(again.below(10));
    expected[6] = 3;
    QCOMPARE(chance.digits, expected);
    // Every four-digit ending taken: the level goes down until a proposal passes.
    std::vector<DrawRow> all;
    QDate day(2000, 1, 1);
    // Each number is 000, then the three-digit ending, then 9: ending 42 gives 0000429 with Super
    // 6 000429. Together they take all 1000 four-digit endings that end in 9, which is every
    // ending a proposal with Superzahl 9 could have at level 4.
    for (int ending = 0; ending < 1000; ++ending, day = day.addDays(1)) {
        const QString digits = QString("000%1").arg(ending, 3, 10, QChar('0')) + "9";
        all.push_back({day.toString("dd.MM.yyyy"), {1, 2, 3, 4, 5, 6}, 0, 0, digits, digits.right(6)});
    }
    const Proposal lowered = propose(9, 4, recordsFromRows(all), random);
    QVERIFY(lowered.level < 4);
}

void TestTicketNumber::search() {
    const std::vector<DrawRecord> draws = recordsFromRows(rows);
    // 9111111 ends in 111111, the Super 6 of 09.05.2015, so the Super 6 wording is chosen.
    QCOMPARE(searchMessage(digits("9111111"), draws),
             QString("LosNr. wurde am 09.05.2015 bei der Super 6 gezogen"));
    QCOMPARE(searchMessage(digits("7654321"), draws),
             QString("LosNr. wurde am 09.05.2015 im Spiel 77 gezogen"));
    // "Never" says how far it could look: up to the newest draw that knows its digits.
    QCOMPARE(
        searchMessage(digits("5555555"), draws),
        QString(
            "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen (geprüft bis zum 23.05.2015)"));
    // A copy with both add-on numbers cleared, so no record knows its digits.
    std::vector<DrawRecord> unknownDigits = draws;
    for (DrawRecord& record : unknownDigits) {
        record.setSpiel77(std::nullopt);
        record.setSuper6(std::nullopt);
    }
    QCOMPARE(
        searchMessage(digits("7654321"), unknownDigits),
        QString("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen (keine gespeicherte Ziehung "
                "kennt Spiel 77 oder Super 6)"));
    // A record without digits matches nothing, not even at level 1.
    QVERIFY(!matches(digits("7654321"), unknownDigits.front(), 1));
    // A proposal says what it was checked against.
    QCOMPARE(proposalNote(Proposal{digits("5555555"), 2}, draws),
             QString("Nie als Spiel 77 oder Super 6 gezogen (geprüft bis zum 23.05.2015)"));
    // Level 0 was never compared with the draws, so the note says so instead of giving a date.
    QCOMPARE(proposalNote(Proposal{digits("5555555"), 0}, draws),
             QString("Ohne Vergleich mit den gezogenen Zahlen vorgeschlagen."));
}

void TestTicketNumber::prices_data() {
    QTest::addColumn<int>("tips");
    QTest::addColumn<bool>("spiel77");
    QTest::addColumn<bool>("saturday");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("zeroWithoutDay");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both days with Spiel 77")
        << 2 << true << true << true << QDate(2015, 4, 25) << true << "10,00 €";
    QTest::newRow("no day in the dialog")
        << 2 << true << false << false << QDate(2015, 4, 25) << true << "0,00 €";
    QTest::newRow("no day when shown")
        << 2 << false << false << false << QDate(2015, 4, 25) << false << "2,50 €";
    QTest::newRow("before May 2013") << 4 << false << true << false << QDate(2013, 5, 2) << true << "3,50 €";
    QTest::newRow("the last day at 1,00 €")
        << 3 << false << true << false << QDate(2020, 9, 22) << true << "3,50 €";
    // 3 tips at 1,20 € plus the 0,50 € one-day fee make 4,10 €, and the day before gives 3 × 1,00
    // € + 0,50 € = 3,50 €.
    QTest::newRow("from 23.09.2020 at 1,20 €")
        << 3 << false << true << false << QDate(2020, 9, 23) << true << "4,10 €";
    // No price is known for a date this early, and the test expects none to be returned.
    QTest::newRow("before the euro") << 3 << false << true << false << QDate(2001, 12, 31) << true
                                     << "unknown";
}

void TestTicketNumber::prices() {
    QFETCH(int, tips);
    QFETCH(bool, spiel77);
    QFETCH(bool, saturday);
    QFETCH(bool, wednesday);
    QFETCH(QDate, today);
    QFETCH(bool, zeroWithoutDay);
    QFETCH(QString, shown);
    const std::optional<double> euros =
        price(tips, spiel77, false, false, saturday, wednesday, 0.5, 1.0, today, zeroWithoutDay);
    if (shown == "unknown") {
        QVERIFY(!euros); // no price is guessed
        QCOMPARE(priceLine(euros, tips, today),
                 QString("Preis am %1 nicht bekannt").arg(today.toString("dd.MM.yyyy")));
        return;
    }
    QVERIFY(euros);
    QCOMPARE(priceText(*euros), shown);
    // The dialog names the price per tip.
    if (*euros > 0)
        QCOMPARE(priceLine(euros, tips, today),
                 QString("%1 (%2 Tipps zu je %3)").arg(shown).arg(tips).arg(priceText(*tipPrice(today))));
}

void TestTicketNumber::gluecksspiraleOnceAWeek_data() {
    QTest::addColumn<int>("tips");
    QTest::addColumn<bool>("gluecksspirale");
    QTest::addColumn<bool>("saturday");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<QString>("shown");
    // On 01.03.2025: 1,20 € per tip, fees 0,50 € for one day and 1,00 € for both.
    QTest::newRow("without, Saturday") << 1 << false << true << false << "1,70 €";
    QTest::newRow("without, both days") << 1 << false << true << true << "3,40 €";
    QTest::newRow("Saturday") << 1 << true << true << false << "6,70 €";
    QTest::newRow("Wednesday") << 1 << true << false << true << "6,70 €";
    // 2 × 1,20 € + 1,00 € = 3,40 €, plus 5,00 € for the Glücksspirale counted once, gives 8,40 €.
    // The Saturday row gives the same 5,00 €, since 6,70 € − 1,70 € = 5,00 €.
    QTest::newRow("both days: once") << 1 << true << true << true << "8,40 €";
    // Four tip-days at 1,20 € + 1,00 € + 5,00 € = 10,80 €.
    QTest::newRow("two tips, both days: once") << 2 << true << true << true << "10,80 €";
}

void TestTicketNumber::gluecksspiraleOnceAWeek() {
    QFETCH(int, tips);
    QFETCH(bool, gluecksspirale);
    QFETCH(bool, saturday);
    QFETCH(bool, wednesday);
    QFETCH(QString, shown);
    const QDate today(2025, 3, 1);
    const std::optional<double> euros =
        price(tips, false, false, gluecksspirale, saturday, wednesday, 0.5, 1.0, today, true);
    QVERIFY(euros);
    QCOMPARE(priceText(*euros), shown);
    // With both days the line says that the Glücksspirale counts once.
    const bool once = gluecksspirale && saturday && wednesday;
    const QString tipsText = tips == 1 ? "Tipp" : "Tipps";
    QCOMPARE(priceLine(euros, tips, today, once),
             once ? QString("%1 (%2 %3 zu je 1,20 €, Glücksspirale 1×)").arg(shown).arg(tips).arg(tipsText)
                  : QString("%1 (%2 %3 zu je 1,20 €)").arg(shown).arg(tips).arg(tipsText));
}

void TestTicketNumber::presetDays_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("saturdaysOnly");
    QTest::addColumn<bool>("saturday");
    // Wednesday and Sunday preset Wednesday, Thursday and Saturday preset Saturday, and
    // saturdaysOnly forces Saturday even on a Wednesday.
    QTest::newRow("Wednesday") << QDate(2015, 4, 22) << false << false;
    QTest::newRow("Sunday") << QDate(2015, 4, 19) << false << false;
    QTest::newRow("Thursday") << QDate(2015, 4, 23) << false << true;
    QTest::newRow("Saturday") << QDate(2015, 4, 25) << false << true;
    QTest::newRow("Wednesday, Saturdays only") << QDate(2015, 4, 22) << true << true;
}

void TestTicketNumber::presetDays() {
    QFETCH(QDate, today);
    QFETCH(bool, saturdaysOnly);
    QFETCH(bool, saturday);
    const Days days = TicketNumber::presetDays(today, saturdaysOnly);
    QCOMPARE(days.saturday, saturday);
    // Exactly one of the two days is preset in every row.
    QCOMPARE(days.wednesday, !saturday);
}

QTEST_GUILESS_MAIN(TestTicketNumber)
#include "tst_ticket_number.moc"
