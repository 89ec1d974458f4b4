/*
 * Checks tip calculation against a synthetic 600-draw history through a headless host with seeded
 * randomness, and checks that statistics grown step by step match a full recount. Run bundles the
 * draws, control settings and calculation input; each calculate call builds a new host from the
 * draws, controls and end date, then runs calculateTips with a SeededRandom. An optional callback
 * gets the host at event points, so a test can act mid-calculation by requesting a stop or
 * relaxing rules. The tests check row shape, locked rows, attempt budgets, rule relaxations and
 * their restoration, an empty pool, and status text formatting.
 */
#include "calc/headless_calculation.h"
#include "support/synthetic_history.h"

#include <QRandomGenerator>
#include <QtTest>

#include <limits>

#include <bit>

namespace {

const MessageCatalogue texts;

// Members initialise in declaration order, so draws exists before end reads its last date.
struct Run {
    std::vector<DrawRecord> draws = syntheticHistory(600);
    ControlSettings controls;
    CalculationInput input;
    QDate end = draws.back().date();

    // input.last is set in the body, after draws and end are both initialised.
    Run() { input.last = lastDrawsFor(draws, end, true, true); }
    // Rows are 1-based here: lock(5, ...) fills locked[4].
    void lock(int row, const std::array<QString, 6>& cells) { input.locked[std::size_t(row - 1)] = cells; }

    // hostOut receives a raw pointer owned by Run::host; it stays usable only until the next
    // calculate replaces that host.
    CalculationResult calculate(quint32 seed, HeadlessCalculationHost** hostOut = nullptr,
                                const std::function<void(HeadlessCalculationHost&)>& onEvents = {}) {
        // A fresh host per call discards the previous one, along with its recorded status texts
        // and relaxations.
        host = std::make_unique<HeadlessCalculationHost>(draws, controls, end, texts);
        host->onEvents = onEvents;
        if (hostOut)
            *hostOut = host.get();
        // With the same seed and inputs the rows and attempt count repeat exactly, which
        // sameSeedSameTips relies on.
        SeededRandom random(seed);
        return calculateTips(input, *host, random, texts);
    }
    std::unique_ptr<HeadlessCalculationHost> host;
};

// Counts common numbers by setting one bit per number in 64-bit masks; for example {1,2,3,4,5,6}
// and {4,5,6,7,8,9} share bits 4, 5 and 6, giving 3.
int shared(const std::array<int, 6>& a, const std::array<int, 6>& b) {
    quint64 ma = 0, mb = 0;
    for (int i = 0; i < 6; ++i) {
        ma |= quint64(1) << a[std::size_t(i)];
        mb |= quint64(1) << b[std::size_t(i)];
    }
    return std::popcount(ma & mb);
}

// An all-zero row is how an unfilled row appears in the result.
bool empty(const std::array<int, 6>& row) {
    return row == std::array<int, 6>{};
}

} // namespace

class TestTipGeneration : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameTips();
    void growingStatisticsAsCountedAgain();
    void tipCountOne();
    void allRowsLocked();
    void lockedRowBindsLaterRows();
    void emptyLockedRowBindsNothing();
    void secondClickStops();
    void relaxationsAndTheirRestoration();
    void budgetFollowsItsUpDown();
    void poolWithoutSixNumbers();
    void statusTexts();
};

void TestTipGeneration::sameSeedSameTips() {
    Run run;
    const CalculationResult first = run.calculate(4711);
    const CalculationResult second = run.calculate(4711);
    QCOMPARE(first.rows, second.rows);
    QCOMPARE(first.attempts, second.attempts);
    QCOMPARE(first.status, QString("Tipps wurden neu berechnet"));
    QVERIFY(!first.budgetUsedUp);
    // Only the first twelve rows are checked because twelve tips are computed by default; rows 13
    // and 14 must stay empty.
    for (int row = 0; row < 12; ++row) {
        const std::array<int, 6>& tip = first.rows[std::size_t(row)];
        QVERIFY(std::is_sorted(tip.begin(), tip.end()));
        QVERIFY(std::adjacent_find(tip.begin(), tip.end()) == tip.end());
        QVERIFY(tip[0] >= 1 && tip[5] <= 49);
        const int sum = tip[0] + tip[1] + tip[2] + tip[3] + tip[4] + tip[5];
        QVERIFY(sum >= 50 && sum <= 250);
        // The default upper bound: no row shares more than two numbers with every earlier row.
        if (row > 0) {
            int fewest = 6;
            for (int earlier = 0; earlier < row; ++earlier)
                fewest = std::min(fewest, shared(tip, first.rows[std::size_t(earlier)]));
            QVERIFY(fewest <= 2);
        }
    }
    QVERIFY(empty(first.rows[12]) && empty(first.rows[13]));
    // A different seed must change at least one row.
    QVERIFY(run.calculate(4712).rows != first.rows);
}

void TestTipGeneration::tipCountOne() {
    Run run;
    // A tip count of 1 leaves only row 1 computed, while the locked row keeps its own place at
    // index 4.
    run.controls.set("UpDown8", "1");
    run.lock(5, {"1", "2", "3", "4", "5", "6"});
    const CalculationResult result = run.calculate(1);
    QVERIFY(!empty(result.rows[0]));
    for (int row = 1; row < 14; ++row)
        QCOMPARE(empty(result.rows[std::size_t(row)]), row != 4);
    QCOMPARE(result.rows[4], (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

void TestTipGeneration::allRowsLocked() {
    Run run;
    // With all 14 rows locked nothing is searched, so attempts stay 0 and the status still reports
    // success.
    for (int row = 1; row <= 14; ++row)
        run.lock(row, {QString::number(row), "20", "30", "40", "45", "49"});
    const CalculationResult result = run.calculate(1);
    QCOMPARE(result.attempts, 0LL);
    QCOMPARE(result.status, QString("Tipps wurden neu berechnet"));
    QCOMPARE(result.rows[13], (std::array<int, 6>{14, 20, 30, 40, 45, 49}));
}

void TestTipGeneration::lockedRowBindsLaterRows() {
    Run run;
    run.controls.set("Chekcbox27", "1"); // both bounds against every earlier row
    // The locked row 2 counts as an earlier row for every row after it, so rows from index 2 on
    // share at most two numbers with it.
    run.lock(2, {"1", "2", "3", "4", "5", "6"});
    const CalculationResult result = run.calculate(99);
    for (int row = 2; row < 12; ++row)
        QVERIFY(shared(result.rows[std::size_t(row)], {1, 2, 3, 4, 5, 6}) <= 2);
}

void TestTipGeneration::emptyLockedRowBindsNothing() {
    Run run;
    // A lower bound of 1 against every earlier row: an empty row would reject every candidate.
    run.controls.set("Chekcbox27", "1");
    run.controls.set("UpDown9", "1");
    run.controls.set("UpDown3", "5");
    // A locked row of empty cells becomes an all-zero row and must not take part in the bound
    // checks.
    run.lock(1, {"", "", "", "", "", ""});
    const CalculationResult result = run.calculate(7);
    QVERIFY(empty(result.rows[0]));
    QVERIFY(!empty(result.rows[1]));
    QVERIFY(!empty(result.rows[11]));
    QVERIFY(!result.budgetUsedUp);
}

void TestTipGeneration::secondClickStops() {
    Run run;
    // An interval of 0 lets the callback run at every event point, so the stop lands at a
    // repeatable moment.
    run.input.eventIntervalMs = 0;
    HeadlessCalculationHost* host = nullptr;
    const CalculationResult result = run.calculate(3, &host, [&](HeadlessCalculationHost& h) {
        // The stop is requested once, as soon as three rows are done; index 3 is not checked
        // because the running attempt may still fill it.
        if (h.rowsDone >= 3 && !h.stopRequested())
            h.requestStop();
    });
    // The attempt under way when the stop came is finished; nothing after it.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!empty(result.rows[std::size_t(row)]));
    for (int row = 4; row < 14; ++row)
        QVERIFY(empty(result.rows[std::size_t(row)]));
    QCOMPARE(result.status, QString("Tipps wurden neu berechnet"));
}

void TestTipGeneration::relaxationsAndTheirRestoration() {
    Run run;
    run.input.eventIntervalMs = 0;
    HeadlessCalculationHost* host = nullptr;
    // Rows 1 and 2 come easily; from row 3 on no cross sum is allowed, so the budget runs out.
    const CalculationResult result = run.calculate(5, &host, [](HeadlessCalculationHost& h) {
        // The guard stops the callback from relaxing again once the settings already show the new
        // cross-sum limit.
        if (h.rowsDone >= 2 && h.settings().rules.crossSumTo != 21) {
            h.relax(*upDownRule(1), 279);
            h.relax(*upDownRule(2), 21);
        }
    });
    // The search ends by exhausting the 50000-attempt budget rather than by finding row 3.
    QCOMPARE(result.attempts, 50000LL);
    QVERIFY(result.budgetUsedUp);
    QCOMPARE(result.status, QString("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
    QVERIFY(!empty(result.rows[1]));
    QVERIFY(empty(result.rows[2]));
    // The host logs every rule change as "Name=value". Removing the test's own changes leaves the
    // calculation's relaxations followed by the values it restores, and the last three restored
    // values must match the controls afterwards.
    QStringList relaxations = host->relaxations;
    relaxations.removeAll("UpDown1=279");
    relaxations.removeAll("UpDown2=21");
    QCOMPARE(relaxations, (QStringList{"CheckBox8=0", "UpDown6=6", "UpDown5=2", "UpDown4=1", "UpDown5=3",
                                       "UpDown4=2", "CheckBox8=0", "UpDown4=0", "UpDown5=1", "UpDown6=5"}));
    QCOMPARE(run.controls.upDown(4), 0);
    QCOMPARE(run.controls.upDown(5), 1);
    QCOMPARE(run.controls.upDown(6), 5);
}

void TestTipGeneration::budgetFollowsItsUpDown() {
    Run run;
    run.input.eventIntervalMs = 0;
    // After row 1 nothing passes any more, and the budget is lowered to 1000 attempts.
    const CalculationResult result = run.calculate(5, nullptr, [](HeadlessCalculationHost& h) {
        // Setting UpDown7 to 1 makes attemptsInThousands 1, so the budget shrinks to 1000
        // attempts.
        if (h.rowsDone >= 1 && h.settings().rules.attemptsInThousands != 1) {
            h.relax(*upDownRule(1), 279);
            h.relax(*upDownRule(2), 21);
            h.relax(*upDownRule(7), 1);
        }
    });
    QCOMPARE(result.attempts, 1000LL);
    QVERIFY(result.budgetUsedUp);
    QVERIFY(!empty(result.rows[0]));
    QVERIFY(empty(result.rows[1]));
}

void TestTipGeneration::poolWithoutSixNumbers() {
    Run run;
    // Turning these boxes off and Chekcbox15 on leaves no number in the pool, giving end -1 and no
    // attempts; the locked row still appears at index 2.
    for (const char* box : {"Chekcbox10", "Chekcbox14"})
        run.controls.set(box, "0");
    run.controls.set("Chekcbox15", "1"); // only preferred numbers, and none is preferred
    run.lock(3, {"7", "8", "9", "10", "11", "12"});
    const CalculationResult result = run.calculate(1);
    QCOMPARE(result.pool.end, -1);
    QCOMPARE(result.attempts, 0LL);
    QCOMPARE(result.status, QString("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
    for (int row = 0; row < 14; ++row)
        QCOMPARE(empty(result.rows[std::size_t(row)]), row != 2);
}

void TestTipGeneration::statusTexts() {
    // The spacing before "QS:" differs with the tip number, so each string is compared character
    // for character.
    QCOMPARE(candidateStatus(1, {1, 7, 9, 15, 23, 40}, 95, texts),
             QString("1.Tipp:  1 7  9  15  23  40  QS: 95"));
    QCOMPARE(candidateStatus(2, {1, 7, 9, 15, 23, 40}, 95, texts),
             QString("2.Tipp:  1 7  9  15  23  40   QS: 95"));
    QCOMPARE(candidateStatus(3, {1, 7, 9, 15, 23, 40}, 95, texts),
             QString("3.Tipp:  1 7  9  15  23  40    QS: 95"));
    QCOMPARE(candidateStatus(4, {1, 7, 9, 15, 23, 40}, 95, texts),
             QString("4.Tipp:  1 7  9  15  23  40   QS: 95"));
    QVERIFY(candidateStatus(13, {1, 7, 9, 15, 23, 40}, 95, texts).startsWith("13.Tipp"));
}

void TestTipGeneration::growingStatisticsAsCountedAgain() {
    // Statistics that count on as the window's end moves must show what counting the whole history
    // again shows: ends that move on, stay or go back, other starts and weekday filters, a file out
    // of date order and a draw without a date.
    const MessageCatalogue texts;
    // The fixed seed makes the random walk of windows repeatable.
    QRandomGenerator random(11);
    for (int file = 0; file < 3; ++file) {
        std::vector<DrawRecord> draws = syntheticHistory(700, unsigned(file + 1));
        // Swapping draws 100 and 500 puts the file out of date order, and the NaN day count gives
        // a draw without a date.
        if (file == 1)
            std::swap(draws[100], draws[500]);
        if (file == 2)
            draws[300].dayCount = std::numeric_limits<double>::quiet_NaN();
        GrowingStatistics growing(draws, texts);
        QDate start = draws[50].date(), end = draws[60].date();
        bool weekend = true, wednesday = true;
        for (int step = 0; step < 300; ++step) {
            // With a value from 0 to 19, 0 picks a new start from the first 300 draws, 1 toggles
            // the weekend filter, 2 moves the end back 1 to 39 days, and 3 to 19 move it forward 0
            // to 8 days.
            const int change = random.bounded(20);
            if (change == 0)
                start = draws[std::size_t(random.bounded(0, 300))].date();
            else if (change == 1)
                weekend = !weekend;
            else if (change == 2)
                end = end.addDays(-random.bounded(1, 40));
            else
                end = end.addDays(random.bounded(0, 9));
            for (const PoolStatistic kind :
                 {PoolStatistic::Frequency, PoolStatistic::Overdue, PoolStatistic::Pairs,
                  PoolStatistic::Triples, PoolStatistic::Quads}) {
                // About one step in three skips a statistic, so the growing counts must also catch
                // up across skipped steps.
                if (random.bounded(3) == 0)
                    continue; // not every statistic at every step, as the rules ask for them
                // The third window field is true only for the frequency statistic.
                const DrawWindow window{start, end, kind == PoolStatistic::Frequency, weekend, wednesday};
                const ChartData expected =
                    kind == PoolStatistic::Frequency ? frequencyStatistic(draws, window, texts)
                    : kind == PoolStatistic::Overdue
                        ? overdueStatistic(draws, window, texts)
                        : runStatistic(kind == PoolStatistic::Pairs     ? RunLength::Pairs
                                       : kind == PoolStatistic::Triples ? RunLength::Triples
                                                                        : RunLength::Quads,
                                       draws, window, texts);
                const ChartData counted = growing.statistic(kind, window);
                // The recount from scratch is the reference; title, point count and every value
                // must agree.
                QCOMPARE(counted.title, expected.title);
                QCOMPARE(counted.points.size(), expected.points.size());
                for (std::size_t i = 0; i < expected.points.size(); ++i)
                    QCOMPARE(counted.points[i].value, expected.points[i].value);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestTipGeneration)
#include "tst_tip_generation.moc"
