#include "stats/statistics.h"
#include "support/synthetic_history.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<DrawRecord>& history() {
    static const std::vector<DrawRecord> draws = syntheticHistory(6000);
    return draws;
}

const DrawWindow wholePeriod{QDate(1955, 10, 9), QDate(2040, 1, 1), true, true, true};

void frequency(benchmark::State& state) {
    const MessageCatalogue texts;
    for (auto _ : state)
        benchmark::DoNotOptimize(frequencyStatistic(history(), wholePeriod, texts));
}
BENCHMARK(frequency);

void overdue(benchmark::State& state) {
    const MessageCatalogue texts;
    for (auto _ : state)
        benchmark::DoNotOptimize(overdueStatistic(history(), wholePeriod, texts));
}
BENCHMARK(overdue);

} // namespace

BENCHMARK_MAIN();
