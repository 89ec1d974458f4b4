#pragma once

#include "draws/draw_record.h"

#include <vector>

// A realistic draw history for benchmarks: `count` draws, Saturdays and (from 2000 on) Wednesdays,
// starting 09.10.1955, six different numbers 1..49 each, Zusatzzahl before the cut-over, add-on digits.
std::vector<DrawRecord> syntheticHistory(int count, unsigned seed = 1);
