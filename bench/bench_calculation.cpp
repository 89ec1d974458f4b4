#include "calc/headless_calculation.h"
#include "draws/bundled_history.h"
#include "draws/draw_file.h"
#include "support/synthetic_history.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const std::vector<DrawRecord>& history() {
    static const std::vector<DrawRecord> draws = syntheticHistory(6000);
    return draws;
}

// One calculation as "quintora-cli tips" runs it: the last three draws captured, the history built,
// every test made. Returns the attempts it made.
long long calculateOnce(const std::vector<DrawRecord>& draws, ControlSettings& controls, quint32 seed) {
    const MessageCatalogue texts;
    const QDate end = draws.back().date();
    CalculationInput input;
    input.last = lastDrawsFor(draws, end, true, true);
    HeadlessCalculationHost host(draws, controls, end, texts);
    SeededRandom random(seed);
    const CalculationResult result = calculateTips(input, host, random, texts);
    benchmark::DoNotOptimize(result);
    return result.attempts;
}

// One history test over the whole draw window (the rule "never X hits in the draw window"): a tip
// that passes must look at every draw.
void wholeWindowHistoryTest(benchmark::State& state) {
    const DrawHistory drawHistory(history());
    CalcSettings settings;
    settings.rules.weekendDraws = settings.rules.wednesdayDraws = true;
    settings.rules.neverInWindowHits = 6;
    settings.start = QDate(1955, 10, 9);
    settings.end = history().back().date();
    const std::array<int, 6> tip = {3, 11, 19, 27, 35, 43};
    for (auto _ : state)
        benchmark::DoNotOptimize(Secheroderfuenfer(tip, settings, drawHistory));
}
BENCHMARK(wholeWindowHistoryTest);

// The worst case of a calculation: every candidate passes the tests against the recent draws and the
// whole draw window (so each of them asks the history about every draw of the window) and then fails
// the last test (six primes). 100,000 attempts at 5,000 and at 50,000 draws, with the history and its
// index built as a calculation builds them.
void worstCaseCalculation(benchmark::State& state) {
    const std::vector<DrawRecord> draws = syntheticHistory(int(state.range(0)));
    quint32 seed = 1;
    long long attempts = 0;
    for (auto _ : state) {
        ControlSettings controls;
        controls.setBool(ruleRow(&CalcRules::minimumPrimes).settingName(), true);
        controls.setInteger(ruleRow(&CalcRules::primes).settingName(), 6);
        controls.setInteger(ruleRow(&CalcRules::attemptsInThousands).settingName(), 100);
        attempts += calculateOnce(draws, controls, seed++);
    }
    state.counters["attempts/s"] = benchmark::Counter(double(attempts), benchmark::Counter::kIsRate);
}
BENCHMARK(worstCaseCalculation)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Building the in-memory history, done once per calculation.
void loadHistory(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawHistory(history()));
}
BENCHMARK(loadHistory);

// A whole calculation with the default settings: 12 tips.
void defaultCalculation(benchmark::State& state) {
    quint32 seed = 1;
    long long attempts = 0;
    for (auto _ : state) {
        ControlSettings controls;
        attempts += calculateOnce(history(), controls, seed++);
    }
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(defaultCalculation)->Unit(benchmark::kMillisecond);

// The calculation as "quintora-cli tips" runs it on the starting history (5031 real draws, end
// 22.07.2026, design settings): read the draw file, capture the last three draws, build the history
// and run the calculation with every test, the history tests included.
void bundledHistoryCalculation(benchmark::State& state) {
    QTemporaryDir dir;
    writeDrawFileAtomically(dir.filePath(DrawFile::DefaultName), bundledHistory());
    quint32 seed = 1;
    long long attempts = 0;
    for (auto _ : state) {
        ControlSettings controls;
        attempts += calculateOnce(readAllDraws(dir.filePath(DrawFile::DefaultName)), controls, seed++);
    }
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(bundledHistoryCalculation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
