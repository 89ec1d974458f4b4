#include "cli/draw_server.h"
#include "core/formats.h"
#include "draws/draw_file.h"
#include "support/synthetic_history.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The draw server answering the update's request for one date, as "quintora-cli serve" answers it
// (the request already parsed), at 1,000 and at 50,000 draws: the answer should not depend on the
// history's size.
void drawServerRequests(benchmark::State& state) {
    QTemporaryDir dir;
    const std::vector<DrawRecord> draws = syntheticHistory(int(state.range(0)));
    const QString path = dir.filePath(DrawFile::DefaultName);
    writeDrawFileAtomically(path, draws);
    const DrawServerContent content{path, QStringLiteral("https://example.org/"), dir.path()};
    HttpRequest request;
    request.method = "GET";
    const QDate date = draws[draws.size() / 2].date();
    request.target = "/zahlen/lotto_neu.asp?Programm=VodivER&Datum=" +
                     date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    request.url = QUrl(QString::fromLatin1(request.target));
    for (auto _ : state) {
        const HttpResponse response = answerDrawServerRequest(content, request);
        if (response.status != 200 || response.body.isEmpty())
            state.SkipWithError("no draw line");
        benchmark::DoNotOptimize(response);
    }
    state.counters["requests/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(drawServerRequests)->Arg(1000)->Arg(50000);

} // namespace

BENCHMARK_MAIN();
