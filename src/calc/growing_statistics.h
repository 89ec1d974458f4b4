#pragma once

#include "calc/number_pool.h"
#include "core/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"
#include "stats/run_statistics.h"
#include "stats/statistics.h"

#include <array>
#include <vector>

// The calculation's statistics for a window whose end moves on (the parameter test calculates once
// per draw): each statistic keeps its counts and adds only the draws up to the new end, instead of
// counting the whole history again. The charts are those the statistics functions give. A file out
// of date order, an end that goes back, or another start or weekday filter counts from the beginning.
class GrowingStatistics {
public:
    GrowingStatistics(const std::vector<DrawRecord>& draws, const MessageCatalogue& texts);

    ChartData statistic(PoolStatistic kind, const DrawWindow& window);

private:
    struct Track {
        bool started = false;
        DrawWindow window;    // start, weekday filter and the end counted up to
        std::size_t next = 0; // the first draw not looked at
        FrequencyCounts frequency;
        OverdueCounts overdue;
        RunCounts runs;
    };
    // Counts the draws up to the window's end into the track; false when it cannot grow to it.
    bool grow(Track& track, PoolStatistic kind, const DrawWindow& window);

    const std::vector<DrawRecord>& draws_;
    const MessageCatalogue& texts_;
    bool ascending_ = true; // every draw has a date, none before the one before it
    std::array<Track, 5> tracks_;
};
