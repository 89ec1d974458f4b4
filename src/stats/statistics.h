#pragma once

#include "app/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"

#include <vector>

bool isPrime(int number); // the primes up to 49

// How often each number 1..49 was drawn (six winning numbers and the Zusatzzahl) in the window;
// a draw on the start date counts. Bars of primes red, others green; axis fixed to the values.
ChartData frequencyStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts);

// For each number 1..49: 1 plus the counted draws after its last appearance in the window; a draw on
// the start date does not count.
ChartData overdueStatistic(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts);
