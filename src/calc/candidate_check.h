#pragma once

#include "calc/calc_settings.h"
#include "calc/draw_history.h"

#include <array>
#include <vector>

// Values 1..8 (six winning numbers, Zusatzzahl, Superzahl) of the last, second-last and third-last
// draw, as captured when a calculation starts; index 0 of each is unused.
struct LastDraws {
    std::array<std::array<int, 9>, 3> values{};
};

// Whether the tip reached fewer than `x` hits in every draw of the last N / 2 weeks up to the end date
// (start excluded, weekday filter applied; the Zusatzzahl counts with CheckBox35).
bool dreierodervierer(const std::array<int, 6>& tip, int x, int n, const CalcSettings& settings,
                      const DrawHistory& history);

// Whether the tip never reached UpDown6 hits in the draw window (start excluded).
bool Secheroderfuenfer(const std::array<int, 6>& tip, const CalcSettings& settings,
                       const DrawHistory& history);

// Decides whether a candidate (six different numbers, ascending) may stand, applying the tests in
// their order and stopping at the first that fails. `rows` are the earlier rows that bind it.
// `historyReached`, when given, is set when the candidate got as far as the history tests.
bool CandidateCheck(const std::array<int, 6>& tip, int crossSum, const std::vector<std::array<int, 6>>& rows,
                    const LastDraws& last, const CalcSettings& settings, const DrawHistory& history,
                    bool* historyReached = nullptr);
