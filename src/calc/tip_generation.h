#pragma once

#include "calc/candidate_check.h"
#include "calc/number_pool.h"
#include "calc/seeded_random.h"
#include "core/message_catalogue.h"

#include <QString>

#include <array>
#include <optional>

// The window (or the command-line companion) as the calculation sees it.
class CalculationHost : public NumberPoolHost {
public:
    // The settings as they are now; refreshed after processEvents() and after a relaxation.
    virtual const CalcSettings& settings() = 0;
    // Relaxations the calculation makes, and their restoration at its end: the rule's control
    // (calcRuleTable()) shows the new value.
    virtual void relax(const CalcRuleRow& rule, int value) = 0;
    // The draws for the history tests, current as of the last processEvents().
    virtual const DrawHistory& history() = 0;
    // Handles pending input; may change the settings or request a stop.
    virtual void processEvents() = 0;
    virtual bool stopRequested() = 0;

    enum class ListResult { Ok, Retry, Abort };
    // The number list dialog; on Retry `pool` has been rebuilt from the list.
    virtual ListResult numberList(NumberPool& pool) = 0;

    // Row `row` (1..14) is done: its six numbers (zeros for an empty tip) and, for a row that was
    // generated or skipped, its cross sum; a locked row that is not a complete tip is left alone.
    virtual void rowDone(int row, const std::array<int, 6>& numbers, std::optional<int> crossSum) = 0;

    // The cells of row `row` when it is locked, read when the row is reached; by default as the input says.
    virtual std::optional<std::array<QString, 6>> lockedRow(int row, const struct CalculationInput& input);
    // The rows are about to be generated (the window shows the tip sheet).
    virtual void generationStarting() {}
    // A candidate reached the history tests for the first time in this run (the window empties its chart).
    virtual void historyTestsStarting() {}
    // Before pending input is handled: the attempts so far, the budget and the time since the tips
    // began to be drawn.
    virtual void attemptsMade(long long attempts, long long budget, qint64 elapsedMs) {
        Q_UNUSED(attempts);
        Q_UNUSED(budget);
        Q_UNUSED(elapsedMs);
    }
};

struct CalculationInput {
    LastDraws last;
    std::array<std::optional<std::array<QString, 6>>, 14> locked; // cells of the locked rows
    int eventIntervalMs = 15; // pending input is handled at most this often (0: at every attempt)
};

struct CalculationResult {
    bool cancelled = false; // the number list dialog ended it: nothing was generated
    std::array<std::array<int, 6>, 14> rows{};
    long long attempts = 0;
    bool budgetUsedUp = false; // the attempt counter reached the budget, or the pool cannot make a tip
    NumberPool pool;
    QString status; // the closing status text (catalogue entry 25 or 26)
};

// The tip calculation: builds the pool, then fills the 14 rows one after another; locked rows are
// taken as they are, unlocked rows within the tip count are drawn from the pool until a candidate
// passes the candidate check or the shared attempt budget is spent. Relaxes CheckBox8, UpDown4,
// UpDown5 and UpDown6 at fixed attempt counts and puts them back at the end.
CalculationResult calculateTips(const CalculationInput& input, CalculationHost& host, SeededRandom& random,
                                const MessageCatalogue& texts);

// What the user reads when the calculation used up its attempts before every row had a tip: how many
// of the `tipCount` rows it filled after how many attempts, and what to change.
QString calculationGaveUpMessage(const CalculationResult& result, int tipCount);

// The status text of a candidate, e.g. "1.Tipp:  3 9  17  22  30  41  QS: 122".
QString candidateStatus(int row, const std::array<int, 6>& tip, int crossSum, const MessageCatalogue& texts);
