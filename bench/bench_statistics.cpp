/*
 * Benchmarks each draw statistic over the same 6000 synthetic draws and one window that lets every
 * draw through, so the timings can be compared. Each benchmark passes a lambda to run, which calls
 * it repeatedly and reports throughput in draws per second. The history is built once on first use
 * and shared by every benchmark.
 */
#include "stats/digit_statistics.h"
#include "stats/run_statistics.h"
#include "stats/statistics.h"
#include "support/synthetic_history.h"

#include <benchmark/benchmark.h>

namespace {

// Built on the first call and kept for the process, so generating the draws is never part of a
// timing.
const std::vector<DrawRecord>& history() {
    static const std::vector<DrawRecord> draws = syntheticHistory(6000);
    return draws;
}

// Start date included and both weekend and Wednesday draws counted, reaching to 2040, so no draw
// of the history is filtered out.
const DrawWindow wholePeriod{QDate(1955, 10, 9), QDate(2040, 1, 1), true, true, true};
const MessageCatalogue texts;

// DoNotOptimize keeps the result from being thrown away; the items counted are the whole history
// per iteration, however many draws the statistic actually uses.
template <typename Statistic> void run(benchmark::State& state, Statistic statistic) {
    for (auto _ : state)
        benchmark::DoNotOptimize(statistic());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(history().size()));
}

void frequency(benchmark::State& s) {
    run(s, [] { return frequencyStatistic(history(), wholePeriod, texts); });
}
void overdue(benchmark::State& s) {
    run(s, [] { return overdueStatistic(history(), wholePeriod, texts); });
}
void pairs(benchmark::State& s) {
    run(s, [] { return runStatistic(RunLength::Pairs, history(), wholePeriod, texts); });
}
void triples(benchmark::State& s) {
    run(s, [] { return runStatistic(RunLength::Triples, history(), wholePeriod, texts); });
}
void quads(benchmark::State& s) {
    run(s, [] { return runStatistic(RunLength::Quads, history(), wholePeriod, texts); });
}
void crossSums(benchmark::State& s) {
    run(s, [] { return crossSumStatistic(history(), wholePeriod, texts); });
}
void primes(benchmark::State& s) {
    run(s, [] { return perDrawStatistic(NumberKind::Primes, history(), wholePeriod, texts); });
}
void odd(benchmark::State& s) {
    run(s, [] { return perDrawStatistic(NumberKind::Odd, history(), wholePeriod, texts); });
}
void even(benchmark::State& s) {
    run(s, [] { return perDrawStatistic(NumberKind::Even, history(), wholePeriod, texts); });
}
void superzahl(benchmark::State& s) {
    run(s, [] { return superzahlFrequency(history(), wholePeriod, texts); });
}
void superzahlOverdueStat(benchmark::State& s) {
    run(s, [] { return superzahlOverdue(history(), wholePeriod, texts); });
}
void spiel77All(benchmark::State& s) {
    // The digit statistics take only the window's start and end dates, not its weekday choices.
    run(s, [] {
        return digitStatistic(DigitGame::Spiel77, 8, DigitMode::Overdue, history(), wholePeriod.start,
                              wholePeriod.end, texts);
    });
}
void super6All(benchmark::State& s) {
    run(s, [] {
        return digitStatistic(DigitGame::Super6, 7, DigitMode::HowOften, history(), wholePeriod.start,
                              wholePeriod.end, texts);
    });
}

// Registered with default settings, so the library chooses each iteration count.
BENCHMARK(frequency);
BENCHMARK(overdue);
BENCHMARK(pairs);
BENCHMARK(triples);
BENCHMARK(quads);
BENCHMARK(crossSums);
BENCHMARK(primes);
BENCHMARK(odd);
BENCHMARK(even);
BENCHMARK(superzahl);
BENCHMARK(superzahlOverdueStat);
BENCHMARK(spiel77All);
BENCHMARK(super6All);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
