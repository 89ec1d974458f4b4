/*
 * Fills the 14 tip rows. calculateTips builds the pool and lets the host show the number list. It
 * then takes the rows in order: a locked row comes from its cells, and any other row draws six
 * distinct numbers from the pool until CandidateCheck accepts them, within one attempt budget
 * shared by all rows. Accepted rows and complete locked rows bind later candidates. Four rules are
 * relaxed at fixed attempt counts and restored at the end.
 */
#include "calc/tip_generation.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>

namespace {

// Every cell must parse as an integer after trimming, or the row yields no tip.
std::optional<std::array<int, 6>> lockedTip(const std::array<QString, 6>& cells) {
    std::array<int, 6> tip{};
    for (std::size_t i = 0; i < 6; ++i) {
        bool ok = false;
        tip[i] = cells[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return tip;
}

} // namespace

std::optional<std::array<QString, 6>> CalculationHost::lockedRow(int row, const CalculationInput& input) {
    return input.locked[std::size_t(row - 1)];
}

QString candidateStatus(int row, const std::array<int, 6>& tip, int crossSum, const MessageCatalogue& texts) {
    QString text = QString::number(row) + QLatin1Char('.') + texts.text(24) + QStringLiteral(":  ") +
                   QString::number(tip[0]) + QLatin1Char(' ') + QString::number(tip[1]);
    for (std::size_t i = 2; i < 6; ++i)
        text += QStringLiteral("  ") + QString::number(tip[i]);
    // Row 3 gets four blanks before the cross sum, rows 2 and 4 get three, and all other rows get
    // two.
    const int blanks = row == 3 ? 4 : (row == 2 || row == 4 ? 3 : 2);
    return text + QString(blanks, QLatin1Char(' ')) + QStringLiteral("QS: ") + QString::number(crossSum);
}

CalculationResult calculateTips(const CalculationInput& input, CalculationHost& host, SeededRandom& random,
                                const MessageCatalogue& texts) {
    CalculationResult result;
    const CalcSettings& initial = host.settings();
    const CalcRuleRow& forcePair = ruleRow(&CalcRules::forcePair);
    const CalcRuleRow& lastDrawLimit = ruleRow(&CalcRules::lastDrawLimit);
    const CalcRuleRow& secondLastDrawLimit = ruleRow(&CalcRules::secondLastDrawLimit);
    const CalcRuleRow& neverInWindowHits = ruleRow(&CalcRules::neverInWindowHits);
    // The start values are copied here because settings() is refreshed during the run and would
    // show the relaxed values by the end.
    const bool savedForcePair = initial.rules.forcePair;
    const int savedLastDrawLimit = initial.rules.lastDrawLimit,
              savedSecondLastDrawLimit = initial.rules.secondLastDrawLimit,
              savedNeverInWindowHits = initial.rules.neverInWindowHits;

    result.pool = buildNumberPool(host.settings(), input.last, host, texts);
    if (host.settings().rules.showNumberList) {
        // On Retry the host has already rebuilt the pool in place. Only Abort ends the run,
        // returning the pool with no rows.
        if (host.numberList(result.pool) == CalculationHost::ListResult::Abort) {
            result.cancelled = true;
            return result;
        }
    }
    const NumberPool& pool = result.pool;
    // A pool without six different numbers cannot make a tip: as if the budget were spent at once.
    const bool poolUsable = pool.distinctNumbers() >= 6;

    host.status(texts.text(23));
    host.generationStarting();
    bool historyTestsSeen = false;
    // The budget and the tip count follow their up-downs, which may change while the run lasts.
    const auto laufMax = [&] {
        return static_cast<long long>(host.settings().rules.attemptsInThousands) * 1000;
    };
    long long& attempts = result.attempts;
    // An unusable pool counts as spent at once. Without six distinct numbers, the draw loop below
    // could never finish a tip.
    const auto spent = [&] { return attempts >= laufMax() || !poolUsable; };
    std::vector<std::array<int, 6>> binding; // the done rows that bind later candidates
    QElapsedTimer sinceEvents, running;
    sinceEvents.start();
    running.start();
    // The candidate shown in the status bar, formatted only when the window gets to show it.
    struct Shown {
        int row = 0;
        std::array<int, 6> tip{};
        int crossSum = 0;
    } shown;

    for (int row = 1; row <= 14; ++row) {
        std::array<int, 6> tip{};
        std::optional<int> crossSumLabel;
        if (const std::optional<std::array<QString, 6>> cells = host.lockedRow(row, input)) {
            const std::optional<std::array<int, 6>> numbers = lockedTip(*cells);
            if (numbers) {
                tip = *numbers;
                binding.push_back(tip);
            }
            // A locked row that is no complete tip stays as it is and binds nothing.
            host.rowDone(row, tip, std::nullopt);
            result.rows[std::size_t(row - 1)] = tip;
            continue;
        }

        // Row 1 always gets as far as the loop condition. Later rows are generated only within the
        // tip count while budget remains; the rest stay empty.
        const bool generate = row == 1 || (!spent() && row - 1 < host.settings().rules.tipCount);
        int filled = 0;
        while (generate && filled < 6 && !spent() && !host.stopRequested()) {
            // Status, progress and pending input are handled at most every eventIntervalMs, and
            // the latest candidate is formatted only then.
            if (sinceEvents.elapsed() >= input.eventIntervalMs) {
                if (shown.row != 0)
                    host.status(candidateStatus(shown.row, shown.tip, shown.crossSum, texts));
                host.attemptsMade(attempts, laufMax(), running.elapsed());
                host.processEvents();
                sinceEvents.restart();
            }
            ++attempts;
            const long long budget = laufMax();
            // The checks use ==, so each relaxation fires once. With a budget of 100000, forcePair
            // drops to 0 at 50000. From row 3 on, neverInWindowHits becomes 6 at 80000, the draw
            // limits become 2 and 1 at 90000, and 3 and 2 at 95000.
            if (attempts == budget / 2)
                host.relax(forcePair, 0);
            if (row >= 3) {
                if (attempts == budget - 20000)
                    host.relax(neverInWindowHits, 6);
                if (attempts == budget - 10000) {
                    host.relax(secondLastDrawLimit, 2);
                    host.relax(lastDrawLimit, 1);
                }
                if (attempts == budget - 5000) {
                    host.relax(secondLastDrawLimit, 3);
                    host.relax(lastDrawLimit, 2);
                }
            }

            tip.fill(0);
            filled = 0;
            while (filled < 6) {
                // Positions 0..end are drawn evenly, so each number is weighted by its count of
                // entries. Holes and repeats are skipped until six different numbers are in.
                const int value = pool.at(int(random.below(quint32(pool.end + 1))));
                if (value != 0 && std::find(tip.begin(), tip.begin() + filled, value) == tip.begin() + filled)
                    tip[std::size_t(filled++)] = value;
            }
            const int crossSum = tip[0] + tip[1] + tip[2] + tip[3] + tip[4] + tip[5];
            std::sort(tip.begin(), tip.end());
            shown = {row, tip, crossSum};
            bool historyReached = false;
            const bool accepted = CandidateCheck(tip, crossSum, binding, input.last, host.settings(),
                                                 host.history(), &historyReached);
            if (historyReached && !historyTestsSeen) {
                historyTestsSeen = true;
                host.historyTestsStarting();
            }
            // A rejected candidate clears the tip, so a stop request leaves an empty row.
            if (!accepted) {
                tip.fill(0);
                filled = 0;
            }
        }
        // Once the budget is reached or the pool is unusable, the row is reported with zeros and a
        // cross sum of 0.
        if (attempts >= laufMax() || !poolUsable)
            tip.fill(0);
        std::sort(tip.begin(), tip.end());
        crossSumLabel = tip[0] + tip[1] + tip[2] + tip[3] + tip[4] + tip[5];
        host.rowDone(row, tip, crossSumLabel);
        result.rows[std::size_t(row - 1)] = tip;
        if (tip[0] != 0)
            binding.push_back(tip);
    }

    result.budgetUsedUp = spent();
    result.status = texts.text(result.budgetUsedUp ? 25 : 26);
    host.status(result.status);
    // The saved start values go back through relax, so the controls show them again.
    host.relax(forcePair, savedForcePair);
    host.relax(lastDrawLimit, savedLastDrawLimit);
    host.relax(secondLastDrawLimit, savedSecondLastDrawLimit);
    host.relax(neverInWindowHits, savedNeverInWindowHits);
    return result;
}

QString calculationGaveUpMessage(const CalculationResult& result, int tipCount) {
    // Only the first tipCount rows, clamped to 0..14, are counted, and a row is filled when its
    // first number is not 0. Attempts are formatted with the locale's digit grouping.
    const int filled =
        int(std::count_if(result.rows.begin(), result.rows.begin() + std::clamp(tipCount, 0, 14),
                          [](const std::array<int, 6>& row) { return row[0] != 0; }));
    return QStringLiteral(
               "Die Berechnung hat nach %1 Versuchen aufgegeben: nur %2 von %3 Tipps erfüllen alle "
               "Bedingungen.\n\nLockern Sie die Bedingungen auf der Seite \"Berechnung\" oder "
               "erhöhen Sie dort unter \"Allgemein\" die Zahl der Versuche.")
        .arg(QLocale().toString(result.attempts))
        .arg(filled)
        .arg(tipCount);
}
