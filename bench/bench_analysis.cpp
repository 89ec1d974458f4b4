#include "check/historical_analysis.h"
#include "draws/bundled_history.h"
#include "support/synthetic_history.h"

#include <benchmark/benchmark.h>

namespace {

// 6000 synthetic draws: weekly from 1955, Wednesday and Saturday from 2000 (ends in 2037).
const std::vector<DrawRecord>& history() {
    static const std::vector<DrawRecord> draws = syntheticHistory(6000);
    return draws;
}

struct QuietHost : AnalysisHost {
    int calculations = 0;
    void progress(int, int, const QDate&) override {}
    void calculating(const QDate&) override { ++calculations; }
    bool stopRequested() override { return false; }
};

// The parameter test with the design settings over the last ten years of draws, as the window and
// "quintora-cli analyse parameters" run it: one whole calculation (statistics, pool, history tests)
// per draw, then the check of the tips against the draw.
void parameterTestTenYears(benchmark::State& state) {
    const MessageCatalogue texts;
    ParameterTestInput input;
    input.start = history().back().date().addYears(-10);
    input.today = QDate(2040, 1, 1);
    input.luckyNumber = 4711;
    int calculations = 0, draws = 0;
    for (auto _ : state) {
        QuietHost host;
        const ParameterTestResult result = runParameterTest(history(), input, host, texts);
        calculations = host.calculations;
        draws = result.draws;
        benchmark::DoNotOptimize(result);
    }
    state.counters["calculations"] = calculations;
    state.counters["draws"] = draws;
}
BENCHMARK(parameterTestTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parameter test from the first draw on: over the whole real history as the program ships it, and
// over 20,000 synthetic draws.
void parameterTestWholeHistory(benchmark::State& state) {
    static const std::vector<DrawRecord> bundled = bundledHistory();
    static const std::vector<DrawRecord> synthetic = syntheticHistory(20000);
    const std::vector<DrawRecord>& draws = state.range(0) == 0 ? bundled : synthetic;
    const MessageCatalogue texts;
    ParameterTestInput input;
    input.start = draws.front().date();
    input.today = draws.back().date().addDays(1);
    input.luckyNumber = 4711;
    int steps = 0;
    for (auto _ : state) {
        QuietHost host;
        const ParameterTestResult result = runParameterTest(draws, input, host, texts);
        steps = result.draws;
        benchmark::DoNotOptimize(result);
    }
    state.counters["draws"] = double(draws.size());
    state.counters["steps"] = steps;
}
BENCHMARK(parameterTestWholeHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The draw study over the whole history: every draw against every earlier one and the next three.
void drawStudyWholeHistory(benchmark::State& state) {
    static const std::vector<DrawRecord> large = syntheticHistory(50000);
    const std::vector<DrawRecord>& all = state.range(0) == 50000 ? large : history();
    DrawStudyInput input;
    input.start = all.front().date();
    input.windowStart = all.front().date();
    input.threshold = 7;
    int draws = 0;
    for (auto _ : state) {
        QuietHost host;
        const DrawStudyResult result = runDrawStudy(all, input, host);
        draws = result.draws;
        benchmark::DoNotOptimize(result);
    }
    state.counters["draws"] = draws;
}
BENCHMARK(drawStudyWholeHistory)->Arg(6000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
