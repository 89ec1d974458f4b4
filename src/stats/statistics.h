#pragma once

#include "core/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"

#include <array>
#include <vector>

bool isPrime(int number); // the primes up to 49

// How many of six numbers are prime.
int primzahlen(int Zahl1, int zahl2, int zahl3, int zahl4, int zahl5, int Zahl6);

// The counts behind the frequency and the overdue statistics, one draw at a time (a draw the window
// accepts, in file order), so a window that grows is counted once.
struct FrequencyCounts {
    std::array<int, 50> counters{};
    long long draws = 0, crossSumTotal = 0;
    void add(const DrawRecord& record);
};
ChartData frequencyChart(const FrequencyCounts& counts, const MessageCatalogue& texts);
struct OverdueCounts {
    std::array<int, 50> lastSeen{}; // the count of the draw that last drew each number, 0 for none
    int seen = 0;
    void add(const DrawRecord& record);
};
ChartData overdueChart(const OverdueCounts& counts, const MessageCatalogue& texts);

// How often each number 1..49 was drawn (six winning numbers and the Zusatzzahl) in the window;
// a draw on the start date counts. Bars of primes red, others green; axis fixed to the values.
ChartData frequencyStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts);

// For each number 1..49: 1 plus the counted draws after its last appearance in the window; a draw on
// the start date does not count.
ChartData overdueStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts);

// How often each cross sum (sum of the six winning numbers) occurred, from the smallest to the largest
// seen; a draw on the start date does not count. Series colour, automatic axis.
ChartData crossSumStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                            const MessageCatalogue& texts);

enum class NumberKind { Primes, Odd, Even };

// How many draws had 0..6 prime (odd, even) numbers among their six winning numbers, with the share
// of such numbers in the title; a draw on the start date does not count.
ChartData perDrawStatistic(NumberKind kind, const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts);

// How often each number occurs on the tip sheet; `cells` in row order. The first cell that holds no
// number ends the counting.
ChartData tipDistributionStatistic(const std::vector<QString>& cells, const MessageCatalogue& texts);
