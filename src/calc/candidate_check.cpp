/*
 * Decides whether a six-number candidate stands by working on bit masks of the numbers, so each
 * overlap is one AND and a bit count. CandidateCheck runs the local tests first (overlap with
 * earlier rows, runs, cross sum, the last three draws, even and odd counts) and returns false at
 * the first that fails. Only when rules.historyRules is set does it go on to the DrawHistory
 * queries made through dreierodervierer and Secheroderfuenfer, and then to the prime count.
 */
#include "calc/candidate_check.h"

#include "draws/draw_record.h"
#include "stats/statistics.h"

#include <algorithm>
#include <bit>

namespace {

quint64 tipMask(const std::array<int, 6>& tip) {
    return numberMask(tip.data(), 6);
}

// Hits of the candidate in the first `count` of the values (index 1 on).
int hitsIn(quint64 candidate, const std::array<int, 9>& values, int count) {
    // Values start at index 1, so a count of 7 takes the six winning numbers and the Zusatzzahl
    // but never the Superzahl at index 8.
    return std::popcount(candidate & numberMask(values.data() + 1, count));
}

} // namespace

bool dreierodervierer(const std::array<int, 6>& tip, int x, int n, const CalcSettings& settings,
                      const DrawHistory& history) {
    const double end = dayCountFromDate(settings.end);
    // N counts half weeks: with N = 10 the start lies 35 days before the end. The start day itself
    // falls outside the window.
    const double start = end - (n / 2.0) * 7.0;
    return history.fewerHitsThan(tipMask(tip), x, start, end, settings.rules.weekendDraws,
                                 settings.rules.wednesdayDraws, settings.rules.zusatzzahlCounts);
}

bool Secheroderfuenfer(const std::array<int, 6>& tip, const CalcSettings& settings,
                       const DrawHistory& history) {
    return history.fewerHitsThan(tipMask(tip), settings.rules.neverInWindowHits,
                                 dayCountFromDate(settings.start), dayCountFromDate(settings.end),
                                 settings.rules.weekendDraws, settings.rules.wednesdayDraws,
                                 settings.rules.zusatzzahlCounts);
}

bool CandidateCheck(const std::array<int, 6>& tip, int crossSum, const std::vector<std::array<int, 6>>& rows,
                    const LastDraws& last, const CalcSettings& settings, const DrawHistory& history,
                    bool* historyReached) {
    const quint64 candidate = tipMask(tip);
    const CalcRules& rules = settings.rules;
    const int m = rules.zusatzzahlCounts ? 7 : 6;

    // 1. Overlap with earlier rows.
    if (!rows.empty()) {
        // hmin starts at 6, the most a six-number row can share, so the first row's count replaces
        // it.
        int hmax = 0, hmin = 6;
        const int upper = rules.mostShared, lower = rules.leastShared;
        for (const std::array<int, 6>& row : rows) {
            const int h = std::popcount(candidate & numberMask(row.data(), 6));
            if (rules.boundsForEveryTip && (h > upper || h < lower))
                return false;
            hmax = std::max(hmax, h);
            hmin = std::min(hmin, h);
        }
        // At least one row must share no more than the upper bound. This fails only when even the
        // least-sharing row exceeds it.
        if (rules.limitMostShared && hmin > upper)
            return false;
        // Likewise, at least one row must reach the lower bound.
        if (rules.limitLeastShared && hmax < lower)
            return false;
    }

    // 2. Runs.
    bool pair = false, triple = false;
    for (int i = 0; i < 5; ++i) {
        // The tip is ascending, so a run is a set of consecutive neighbours. For 3, 4, 5, the step
        // at i = 0 sets pair, and the i + 2 check sets triple.
        if (tip[std::size_t(i)] + 1 == tip[std::size_t(i + 1)]) {
            pair = true;
            if (i < 4 && tip[std::size_t(i + 1)] + 1 == tip[std::size_t(i + 2)])
                triple = true;
        }
    }
    if (rules.forcePair && !pair)
        return false;
    if (rules.noRunsOfThree && triple)
        return false;

    // 3. Cross sum.
    if (crossSum < rules.crossSumFrom || crossSum > rules.crossSumTo)
        return false;

    // 4. to 6. The last three draws.
    const std::array<std::pair<bool, int>, 3> limits = {
        {{rules.limitLastDraw, rules.lastDrawLimit},
         {rules.limitSecondLastDraw, rules.secondLastDrawLimit},
         {rules.limitThirdLastDraw, rules.thirdLastDrawLimit}}};
    for (std::size_t d = 0; d < 3; ++d) {
        const auto [limited, limit] = limits[d];
        // A limit of 0 leaves that draw unchecked even when the rule is enabled. With m = 7, the
        // draw's Zusatzzahl counts as a hit too.
        if (limited && limit > 0 && hitsIn(candidate, last.values[d], m) > limit)
            return false;
    }

    // 7. and 8. Even and odd numbers.
    const int odd = int(std::count_if(tip.begin(), tip.end(), [](int v) { return v % 2 == 1; }));
    if (rules.minimumEven && 6 - odd < rules.even)
        return false;
    if (rules.minimumOdd && odd < rules.odd)
        return false;

    // 9. The remaining tests apply only with CheckBox28.
    if (!rules.historyRules)
        return true;

    // 10. Recent draws.
    if (historyReached)
        *historyReached = true;
    // historyReached is already set, so it reports reaching the history tests even when one of
    // them rejects the candidate.
    if (!dreierodervierer(tip, rules.recentHits, rules.recentDraws, settings, history))
        return false;
    if (rules.secondRecentRule &&
        !dreierodervierer(tip, rules.secondRecentHits, rules.secondRecentDraws, settings, history))
        return false;

    // 11. The whole draw window.
    if (rules.neverInWindow && !Secheroderfuenfer(tip, settings, history))
        return false;

    // 12. Primes.
    if (rules.minimumPrimes && primzahlen(tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]) < rules.primes)
        return false;
    return true;
}
