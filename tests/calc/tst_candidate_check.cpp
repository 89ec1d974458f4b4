/*
 * Tests the candidate check that accepts or rejects a six-number tip under the calculation rules,
 * and the draw-history queries behind its history rules. openSettings switches every check-box
 * rule off and opens the cross-sum range. Each data row's setUp then turns on only the rule under
 * test, and CandidateCheck is called with the tip, its cross sum, earlier rows, the last draws and
 * a history. The two randomised tests compare DrawHistory::fewerHitsThan with a plain walk over
 * the draws: first a Zettelcheck of every draw in the window, then fewerHitsThanByScan. Both use
 * fixed seeds, so a failure repeats.
 */
#include "calc/candidate_check.h"
#include "check/tip_check.h"
#include "core/control_settings.h"
#include "support/draw_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <random>

namespace {

using Tip = std::array<int, 6>;

// Every rule off, cross sums 21..279: only what a row switches on applies.
CalcSettings openSettings() {
    CalcSettings settings; // the up-downs at their design positions
    // Only check-box rows are set to 0; up-down rows keep the values their rules read when
    // switched on.
    for (const CalcRuleRow& row : calcRuleTable()) {
        if (row.kind == CalcRuleRow::Kind::CheckBox)
            row.setIn(settings.rules, 0);
    }
    // 21 is 1+2+...+6 and 279 is 44+45+...+49, so any six distinct numbers from 1 to 49 pass the
    // cross-sum check.
    settings.rules.crossSumFrom = 21;
    settings.rules.crossSumTo = 279;
    // Both weekday filters on and a window wide enough for the whole history, so the history rules
    // see every draw unless a test narrows them.
    settings.rules.weekendDraws = settings.rules.wednesdayDraws = true;
    settings.start = QDate(1955, 10, 9);
    settings.end = QDate(2015, 4, 25);
    return settings;
}

int crossSum(const Tip& tip) {
    return tip[0] + tip[1] + tip[2] + tip[3] + tip[4] + tip[5];
}

// One data row: the tip, the tips already accepted, and a setUp that switches on a rule and fills
// the last draws before the check.
struct Case {
    Tip tip;
    std::vector<Tip> rows;
    std::function<void(CalcSettings&, LastDraws&)> setUp;
};

} // namespace

Q_DECLARE_METATYPE(Tip)
Q_DECLARE_METATYPE(Case)

class TestCandidateCheck : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void historyRules();
    void historyAnswersAsTheFileScan();
    void indexAnswersAsTheScan();
};

void TestCandidateCheck::rules_data() {
    QTest::addColumn<Case>("input");
    QTest::addColumn<bool>("accepted");
    const std::vector<Tip> twoRows = {{1, 2, 3, 10, 11, 12}, {1, 20, 21, 22, 23, 24}};
    const Tip sharesThreeAndOne = {1, 2, 3, 30, 31, 32};
    const auto bounds = [](bool perRow) {
        return [perRow](CalcSettings& s, LastDraws&) {
            s.rules.limitMostShared = s.rules.limitLeastShared = true;
            s.rules.boundsForEveryTip = perRow;
            // Upper bound 2, lower bound 0. The tip {1,2,3,30,31,32} shares three numbers with the
            // first row and one with the second. Over all rows it is accepted, but per row the 3
            // breaks the bound and it is rejected.
            s.rules.mostShared = 2;
            s.rules.leastShared = 0;
        };
    };
    QTest::newRow("shares 3 and 1: bounds over all rows")
        << Case{sharesThreeAndOne, twoRows, bounds(false)} << true;
    QTest::newRow("shares 3 and 1: bounds per row")
        << Case{sharesThreeAndOne, twoRows, bounds(true)} << false;
    const auto lowerOne = [](CalcSettings& s, LastDraws&) {
        s.rules.limitLeastShared = true;
        s.rules.leastShared = 1;
    };
    // With lower bound 1, a tip sharing nothing with either row is rejected, while sharing 24 with
    // the second row is enough even though the first row shares none.
    QTest::newRow("lower bound 1, shares nothing")
        << Case{{30, 31, 33, 35, 40, 41}, twoRows, lowerOne} << false;
    QTest::newRow("lower bound 1, shares one") << Case{{24, 31, 33, 35, 40, 41}, twoRows, lowerOne} << true;
    // {1,2,3,10,20,21} shares four with the first row and three with the second. Every row is
    // above 2, so even the all-rows bound rejects it.
    QTest::newRow("upper bound with every row over it")
        << Case{{1, 2, 3, 10, 20, 21}, twoRows, bounds(false)} << false;

    const auto noTriples = [](CalcSettings& s, LastDraws&) { s.rules.noRunsOfThree = true; };
    // 4, 5, 6 is a run of three and is rejected; the two pairs 4-5 and 17-18 pass.
    QTest::newRow("three consecutive") << Case{{4, 5, 6, 17, 30, 41}, {}, noTriples} << false;
    QTest::newRow("two pairs") << Case{{4, 5, 17, 18, 30, 41}, {}, noTriples} << true;
    const auto forcePair = [](CalcSettings& s, LastDraws&) { s.rules.forcePair = true; };
    // The first tip has no two consecutive numbers; the second has 38-39.
    QTest::newRow("no pair when one is forced") << Case{{3, 9, 17, 22, 38, 45}, {}, forcePair} << false;
    QTest::newRow("a pair when one is forced") << Case{{3, 9, 17, 22, 38, 39}, {}, forcePair} << true;

    const auto defaultSums = [](CalcSettings& s, LastDraws&) {
        s.rules.crossSumFrom = 50;
        s.rules.crossSumTo = 250;
    };
    // 1 to 6 sums to 21 and 40 to 45 to 255, both outside 50..250. 35+41+42+43+44+45 is exactly
    // 250 and passes, so both ends are inclusive.
    QTest::newRow("cross sum 21 below 50") << Case{{1, 2, 3, 4, 5, 6}, {}, defaultSums} << false;
    QTest::newRow("cross sum 255 above 250") << Case{{40, 41, 42, 43, 44, 45}, {}, defaultSums} << false;
    QTest::newRow("cross sum 250") << Case{{35, 41, 42, 43, 44, 45}, {}, defaultSums} << true;

    const auto lastDrawLimit = [](CalcSettings& s, LastDraws& last) {
        s.rules.limitLastDraw = true;
        s.rules.lastDrawLimit = 1;
        // Slots 1 to 6 hold 3, 5, 10, 14, 25 and 49, and slot 7 holds 7. With limit 1, the tip
        // with 3 and 5 has two in common and is rejected, and the tip with 3 and 6 has one.
        last.values[0] = {0, 3, 5, 10, 14, 25, 49, 7, 9};
    };
    QTest::newRow("two of the last draw") << Case{{3, 5, 20, 30, 40, 44}, {}, lastDrawLimit} << false;
    QTest::newRow("one of the last draw") << Case{{3, 6, 20, 30, 40, 44}, {}, lastDrawLimit} << true;
    QTest::newRow("Zusatzzahl counts only with CheckBox35")
        << Case{{3, 7, 20, 30, 40, 44}, {}, lastDrawLimit} << true;
    // The tip holds 3 and 7; the 7 in slot 7 counts only once zusatzzahlCounts is set, making two
    // in common against the limit of 1.
    QTest::newRow("Zusatzzahl with CheckBox35") << Case{{3, 7, 20, 30, 40, 44},
                                                        {},
                                                        [lastDrawLimit](CalcSettings& s, LastDraws& last) {
                                                            lastDrawLimit(s, last);
                                                            s.rules.zusatzzahlCounts = true;
                                                        }}
                                                << false;
    QTest::newRow("third-last draw") << Case{{3, 5, 6, 30, 40, 44},
                                             {},
                                             [](CalcSettings& s, LastDraws& last) {
                                                 s.rules.limitThirdLastDraw = true;
                                                 s.rules.thirdLastDrawLimit = 2;
                                                 // The third-last draw's slot 2 holds 3, 5, 6; the
                                                 // tip shares all three, above the limit of 2.
                                                 last.values[2] = {0, 3, 5, 6, 14, 25, 49, 7, 9};
                                             }}
                                     << false;

    const auto evens = [](CalcSettings& s, LastDraws&) {
        s.rules.minimumEven = true;
        s.rules.even = 3;
    };
    // {1,2,3,5,7,10} holds two even numbers, 2 and 10; {1,2,3,4,7,10} holds three. In the second
    // tip 1, 3 and 7 are three odd numbers, short of the four wanted.
    QTest::newRow("two even, three wanted") << Case{{1, 2, 3, 5, 7, 10}, {}, evens} << false;
    QTest::newRow("three even") << Case{{1, 2, 3, 4, 7, 10}, {}, evens} << true;
    const auto odds = [](CalcSettings& s, LastDraws&) {
        s.rules.minimumOdd = true;
        s.rules.odd = 4;
    };
    QTest::newRow("three odd, four wanted") << Case{{1, 2, 3, 4, 7, 10}, {}, odds} << false;

    const auto primesWithout28 = [](CalcSettings& s, LastDraws&) {
        s.rules.minimumPrimes = true;
        s.rules.primes = 6;
    };
    // {1,4,6,8,9,10} holds no prime, yet the six-prime minimum passes until historyRules is on.
    QTest::newRow("prime minimum without CheckBox28")
        << Case{{1, 4, 6, 8, 9, 10}, {}, primesWithout28} << true;
    QTest::newRow("prime minimum with CheckBox28")
        << Case{{1, 4, 6, 8, 9, 10},
                {},
                [primesWithout28](CalcSettings& s, LastDraws& l) {
                    primesWithout28(s, l);
                    s.rules.historyRules = true;
                    s.rules.recentHits = 6; // the recent-draws rule cannot fail with six
                }}
        << false;
}

void TestCandidateCheck::rules() {
    QFETCH(Case, input);
    QFETCH(bool, accepted);
    CalcSettings settings = openSettings();
    LastDraws last;
    input.setUp(settings, last);
    // An empty DrawHistory, so only the rule under test and the given rows and last draws can
    // decide.
    QCOMPARE(CandidateCheck(input.tip, crossSum(input.tip), input.rows, last, settings, DrawHistory()),
             accepted);
}

void TestCandidateCheck::historyRules() {
    const DrawHistory history(recordsFromRows({
        {"14.02.2015", {1, 2, 3, 4, 5, 40}, 0, 1},    // five of the tip, long ago
        {"18.03.2015", {1, 2, 3, 44, 45, 46}, 0, 1},  // 38 days before the end: outside N = 10
        {"21.03.2015", {1, 2, 40, 44, 45, 46}, 0, 1}, // 35 days before: outside (start excluded)
        {"25.03.2015", {1, 2, 41, 44, 45, 46}, 0, 1}, // 31 days before
        {"25.04.2015", {7, 8, 9, 44, 45, 46}, 0, 1},
    }));
    const Tip tip = {1, 2, 3, 4, 5, 6};
    CalcSettings settings = openSettings();
    // Window of N draws back from the end: with three hits the only match lies 38 days back,
    // outside N = 10.
    QVERIFY(dreierodervierer(tip, 3, 10, settings, history));  // the three hits lie 38 days back
    QVERIFY(!dreierodervierer(tip, 2, 10, settings, history)); // two hits 31 days back
    QVERIFY(!dreierodervierer(tip, 3, 11, settings, history)); // N = 11 reaches 38.5 days back

    settings.rules.neverInWindowHits = 5;
    // The draw of 14.02.2015 shares 1 to 5 with the tip, five hits. A threshold of 5 rejects the
    // tip and 6 accepts it.
    QVERIFY(!Secheroderfuenfer(tip, settings, history));
    settings.rules.neverInWindowHits = 6;
    QVERIFY(Secheroderfuenfer(tip, settings, history));
    settings.rules.neverInWindowHits = 5;
    settings.start = QDate(2015, 2, 14); // the start date itself is not counted
    QVERIFY(Secheroderfuenfer(tip, settings, history));
    settings.start = QDate(1955, 10, 9);
    settings.rules.weekendDraws = false; // Wednesday draws only: the Saturday is filtered out
    QVERIFY(Secheroderfuenfer(tip, settings, history));
    settings.rules.weekendDraws = true;

    // In the candidate check the history rules apply only with CheckBox28.
    settings.rules.neverInWindow = true;
    settings.rules.secondRecentRule = true;
    settings.rules.recentHits = 6;
    settings.rules.secondRecentHits = 2;
    settings.rules.secondRecentDraws = 10;
    QVERIFY(CandidateCheck(tip, 21, {}, LastDraws{}, settings, history));
    settings.rules.historyRules = true;
    QVERIFY(!CandidateCheck(tip, 21, {}, LastDraws{}, settings, history));
    settings.rules.secondRecentRule = false;
    QVERIFY(!CandidateCheck(tip, 21, {}, LastDraws{}, settings, history)); // the five hits of 2015
    settings.rules.neverInWindow = false;
    QVERIFY(CandidateCheck(tip, 21, {}, LastDraws{}, settings, history));
}

void TestCandidateCheck::historyAnswersAsTheFileScan() {
    // Random draws, some damaged (a number twice, numbers outside 1..49), with Zusatzzahlen before and
    // after the cut-over; random tips and windows. The in-memory answer must equal a scan with the tip check.
    QRandomGenerator random(2013);
    std::vector<DrawRecord> draws;
    QDate day(2012, 1, 4);
    for (int i = 0; i < 500; ++i) {
        DrawRecord record;
        record.setDate(day);
        // Steps of one to four days keep the dates strictly rising.
        day = day.addDays(random.bounded(1, 5));
        for (int k = 1; k <= 6; ++k)
            record.setByte(k, quint8(i % 7 == 0 ? random.bounded(0, 60) : random.bounded(1, 50)));
        record.setByte(7, quint8(random.bounded(0, 50)));
        draws.push_back(record);
    }
    const DrawHistory history(draws);
    // The same draws in a shuffled order must give the same answers as the ordered history.
    std::vector<DrawRecord> shuffled = draws; // a file out of date order is read in full
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    const DrawHistory unordered(shuffled);
    for (int round = 0; round < 300; ++round) {
        Tip tip{};
        QList<int> picked;
        while (picked.size() < 6) {
            const int n = random.bounded(1, 50);
            if (!picked.contains(n))
                picked << n;
        }
        std::sort(picked.begin(), picked.end());
        std::copy(picked.begin(), picked.end(), tip.begin());
        const int x = random.bounded(1, 7);
        const bool zusatz = random.bounded(2) == 1;
        // Start from the first 250 draws and end from the last 250, so start never lies after end.
        const DrawWindow window{draws[random.bounded(0, 250)].date(), draws[random.bounded(250, 500)].date(),
                                false, random.bounded(3) != 0, random.bounded(3) != 0};

        bool expected = true;
        std::array<QString, 6> texts;
        for (std::size_t i = 0; i < 6; ++i)
            texts[i] = QString::number(tip[i]);
        // Expected answer: walk every draw the window accepts and stop at the first one where the
        // checked hits, plus one for a matched Zusatzzahl when it counts, reach x.
        for (const DrawRecord& record : draws) {
            if (!window.accepts(record.date()))
                continue;
            const CheckResult result = Zettelcheck(texts, CurrentDraw::fromRecord(record, 0), QString());
            if (result.Gewinn + (result.Zusatz && zusatz ? 1 : 0) >= x) {
                expected = false;
                break;
            }
        }
        // The window's dates are turned into day counts for the history query.
        const bool answer = history.fewerHitsThan(
            numberMask(tip.data(), 6), x, dayCountFromDate(window.start), dayCountFromDate(window.end),
            window.weekendDraws, window.wednesdayDraws, zusatz);
        QCOMPARE(answer, expected);
        QCOMPARE(unordered.fewerHitsThan(numberMask(tip.data(), 6), x, dayCountFromDate(window.start),
                                         dayCountFromDate(window.end), window.weekendDraws,
                                         window.wednesdayDraws, zusatz),
                 expected);
    }
}

void TestCandidateCheck::indexAnswersAsTheScan() {
    // Random histories with damaged draws (a number twice, numbers outside 1..49, a Zusatzzahl that is
    // also a winning number or out of range), draws on other weekdays and on one day twice, across the
    // Zusatzzahl's cut-over; random windows (half days too), weekday filters, thresholds and tips, some
    // taken from a draw so that they reach it. The index must answer as the scan of every draw.
    int cases = 0, reached = 0;
    for (const quint32 seed : {1u, 7u, 49u, 2013u, 6000u}) {
        QRandomGenerator random(seed);
        std::vector<DrawRecord> draws;
        QDate day(2012, 6, 2);
        // Sizes from 0 to 1499, so an empty history is tried as well.
        const int size = int(random.bounded(0, 1500));
        for (int i = 0; i < size; ++i) {
            DrawRecord record;
            record.setDate(day);
            if (random.bounded(20) != 0) // sometimes two draws on one day
                day = day.addDays(random.bounded(1, 5));
            const bool damaged = random.bounded(10) == 0;
            for (int k = 1; k <= 6; ++k)
                record.setByte(k, quint8(damaged ? random.bounded(0, 64) : random.bounded(1, 50)));
            // One draw in six repeats one of its own six numbers in slot 7, so a Zusatzzahl that
            // is also a winning number is covered.
            record.setByte(7, quint8(random.bounded(6) == 0 ? record.byte(int(random.bounded(1, 7)))
                                                            : random.bounded(0, damaged ? 64 : 50)));
            draws.push_back(record);
        }
        const DrawHistory history(draws);
        const double first = draws.empty() ? 0 : dayCountFromDate(draws.front().date());
        const double last = draws.empty() ? 0 : dayCountFromDate(draws.back().date());
        for (int round = 0; round < 2000; ++round) {
            std::array<int, 6> tip{};
            // A third of the tips are taken from a random draw: each valid, new number from its
            // seven slots is kept with chance 4 in 5, and the rest is drawn at random, so many
            // tips reach that draw.
            if (!draws.empty() && random.bounded(3) == 0) {
                const DrawRecord& from = draws[random.bounded(0, int(draws.size()))];
                QList<int> picked;
                for (int k = 1; k <= 7 && picked.size() < 6; ++k) {
                    const int n = from.byte(k);
                    if (n >= 1 && n <= 49 && !picked.contains(n) && random.bounded(5) != 0)
                        picked << n;
                }
                while (picked.size() < 6) {
                    const int n = random.bounded(1, 50);
                    if (!picked.contains(n))
                        picked << n;
                }
                std::copy(picked.begin(), picked.end(), tip.begin());
            } else {
                QList<int> picked;
                while (picked.size() < 6) {
                    const int n = random.bounded(1, 50);
                    if (!picked.contains(n))
                        picked << n;
                }
                std::copy(picked.begin(), picked.end(), tip.begin());
            }
            const quint64 mask = numberMask(tip.data(), 6);
            // x runs from 0 to 8, values that every draw reaches or that six numbers plus a
            // Zusatzzahl cannot reach.
            const int x = random.bounded(0, 9);
            // Start lies from 10 days before the first draw to about 10 after the last, and may
            // fall on a half day. End adds up to the span plus 19 days, so windows can be empty,
            // partial or cover everything.
            const double start =
                first - 10 + random.bounded(0, int(last - first) + 20) + (random.bounded(2) ? 0.5 : 0);
            const double end =
                start + random.bounded(0, int(last - first) + 20) + (random.bounded(4) == 0 ? 0.5 : 0);
            const bool weekend = random.bounded(3) != 0, wednesday = random.bounded(3) != 0;
            const bool zusatz = random.bounded(2) == 1;
            const bool scan = history.fewerHitsThanByScan(mask, x, start, end, weekend, wednesday, zusatz);
            // On a mismatch the seed, the round and every parameter are printed, so the case can
            // be replayed.
            if (history.fewerHitsThan(mask, x, start, end, weekend, wednesday, zusatz) != scan)
                QFAIL(qPrintable(
                    QStringLiteral("seed %1 round %2: x %3, window %4..%5, weekend %6, wednesday %7, "
                                   "Zusatzzahl %8: the index differs from the scan")
                        .arg(seed)
                        .arg(round)
                        .arg(x)
                        .arg(start)
                        .arg(end)
                        .arg(weekend)
                        .arg(wednesday)
                        .arg(zusatz)));
            ++cases;
            // A false answer from the scan means some draw in the window reached x.
            reached += !scan;
        }
    }
    // Both answers were given often enough to mean something.
    QVERIFY2(reached > cases / 10 && reached < cases * 9 / 10, qPrintable(QString::number(reached)));
}

QTEST_GUILESS_MAIN(TestCandidateCheck)
#include "tst_candidate_check.moc"
