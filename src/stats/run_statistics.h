#pragma once

#include "core/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"

#include <array>
#include <vector>

// Runs of consecutive numbers: pairs (n, n+1), triples and quads.
enum class RunLength { Pairs = 2, Triples = 3, Quads = 4 };

// The counts behind a run statistic, one accepted draw at a time.
struct RunCounts {
    RunLength length = RunLength::Pairs;
    std::array<int, 50> counters{};
    int draws = 0, runTotal = 0;
    void add(const DrawRecord& record);
};
ChartData runChart(const RunCounts& counts, const MessageCatalogue& texts);

// For each first number n, in how many counted draws the whole run n, n+1, ... was among the six
// winning numbers (a draw on the start date does not count). A run counts when the tip check of the
// run, with "0" in the remaining places, has as many hits as the run is long.
// Pairs: 48 points, triples: 47, both with the axis fixed to the values; quads: 49 points, automatic
// axis, the last three always 0.
ChartData runStatistic(RunLength length, const std::vector<DrawRecord>& draws, const DrawWindow& window,
                       const MessageCatalogue& texts);

// The hit count the tip check gives for the run of `length` numbers from `first`, with "0" in the
// remaining places, against the winning numbers of `record`.
int runHits(const DrawRecord& record, int first, int length);
