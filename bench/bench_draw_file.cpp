#include "draws/draw_file.h"
#include "draws/draw_window.h"
#include "support/synthetic_history.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct HistoryFile {
    QTemporaryDir dir;
    QString path = dir.filePath("Zahlen08.dat");
    explicit HistoryFile(int draws) {
        DrawFile file(path);
        file.create();
        for (const DrawRecord& record : syntheticHistory(draws))
            file.write(record);
        file.close();
    }
};

// Reading the whole history, as every statistic does.
void readAll(benchmark::State& state) {
    HistoryFile history(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAllDraws(history.path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readAll)->Arg(6000);

// Reading record by record and applying the draw window.
void readAndFilter(benchmark::State& state) {
    HistoryFile history(static_cast<int>(state.range(0)));
    const DrawWindow window{QDate(1955, 10, 9), QDate(2030, 1, 1), true, true, false};
    for (auto _ : state) {
        DrawFile file(history.path);
        file.openExisting();
        int used = 0;
        while (!file.atEnd())
            used += window.accepts(file.readNext().date()) ? 1 : 0;
        benchmark::DoNotOptimize(used);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readAndFilter)->Arg(6000);

// Rewriting the file through a temporary file, as the manual entry and the deletion do.
void rewrite(benchmark::State& state) {
    HistoryFile history(static_cast<int>(state.range(0)));
    for (auto _ : state)
        rewriteThroughTemporary(history.path, [](const DrawRecord& r, DrawFile& out) { out.write(r); });
}
BENCHMARK(rewrite)->Arg(6000);

} // namespace

BENCHMARK_MAIN();
