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
    return std::popcount(candidate & numberMask(values.data() + 1, count));
}

} // namespace

bool dreierodervierer(const std::array<int, 6>& tip, int x, int n, const CalcSettings& settings,
                      const DrawHistory& history) {
    const double end = dayCountFromDate(settings.end);
    const double start = end - (n / 2.0) * 7.0;
    return history.fewerHitsThan(tipMask(tip), x, start, end, settings.checkBox(16), settings.checkBox(17),
                                 settings.checkBox(35));
}

bool Secheroderfuenfer(const std::array<int, 6>& tip, const CalcSettings& settings,
                       const DrawHistory& history) {
    return history.fewerHitsThan(tipMask(tip), settings.position(6), dayCountFromDate(settings.start),
                                 dayCountFromDate(settings.end), settings.checkBox(16), settings.checkBox(17),
                                 settings.checkBox(35));
}

bool CandidateCheck(const std::array<int, 6>& tip, int crossSum, const std::vector<std::array<int, 6>>& rows,
                    const LastDraws& last, const CalcSettings& settings, const DrawHistory& history,
                    bool* historyReached) {
    const quint64 candidate = tipMask(tip);
    const int m = settings.checkBox(35) ? 7 : 6;

    // 1. Overlap with earlier rows.
    if (!rows.empty()) {
        int hmax = 0, hmin = 6;
        const int upper = settings.position(3), lower = settings.position(9);
        for (const std::array<int, 6>& row : rows) {
            const int h = std::popcount(candidate & numberMask(row.data(), 6));
            if (settings.checkBox(27) && (h > upper || h < lower))
                return false;
            hmax = std::max(hmax, h);
            hmin = std::min(hmin, h);
        }
        if (settings.checkBox(3) && hmin > upper)
            return false;
        if (settings.checkBox(24) && hmax < lower)
            return false;
    }

    // 2. Runs.
    bool pair = false, triple = false;
    for (int i = 0; i < 5; ++i) {
        if (tip[std::size_t(i)] + 1 == tip[std::size_t(i + 1)]) {
            pair = true;
            if (i < 4 && tip[std::size_t(i + 1)] + 1 == tip[std::size_t(i + 2)])
                triple = true;
        }
    }
    if (settings.checkBox(8) && !pair)
        return false;
    if (settings.checkBox(18) && triple)
        return false;

    // 3. Cross sum.
    if (crossSum < settings.position(1) || crossSum > settings.position(2))
        return false;

    // 4. to 6. The last three draws.
    const std::array<std::pair<int, int>, 3> limits = {{{4, 4}, {5, 5}, {23, 11}}};
    for (std::size_t d = 0; d < 3; ++d) {
        const auto [box, upDown] = limits[d];
        if (settings.checkBox(box) && settings.position(upDown) > 0 &&
            hitsIn(candidate, last.values[d], m) > settings.position(upDown))
            return false;
    }

    // 7. and 8. Even and odd numbers.
    const int odd = int(std::count_if(tip.begin(), tip.end(), [](int v) { return v % 2 == 1; }));
    if (settings.checkBox(25) && 6 - odd < settings.position(15))
        return false;
    if (settings.checkBox(26) && odd < settings.position(16))
        return false;

    // 9. The remaining tests apply only with CheckBox28.
    if (!settings.checkBox(28))
        return true;

    // 10. Recent draws.
    if (historyReached)
        *historyReached = true;
    if (!dreierodervierer(tip, settings.position(17), settings.position(18), settings, history))
        return false;
    if (settings.checkBox(34) &&
        !dreierodervierer(tip, settings.position(20), settings.position(21), settings, history))
        return false;

    // 11. The whole draw window.
    if (settings.checkBox(9) && !Secheroderfuenfer(tip, settings, history))
        return false;

    // 12. Primes.
    if (settings.checkBox(22) &&
        primzahlen(tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]) < settings.position(10))
        return false;
    return true;
}
