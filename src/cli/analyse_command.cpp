/*
 * Runs the two historical studies from the command line. Each run function first checks its
 * arguments and throws UsageError before the draw file is read. It then fills the study's input
 * from the options, the settings and the draw file, and runs the study with a host that reports
 * progress on standard error. It writes the study's report into the data directory and only then
 * prints the counts as one JSON object line.
 */
#include "check/historical_analysis.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "core/calc_rules.h"
#include "core/formats.h"
#include "draws/draw_file.h"
#include "platform/clock.h"

#include <QStringList>

#include <unistd.h>

namespace {

// Progress on standard error when it is a terminal; every question of the draw study is answered Yes.
class CliAnalysisHost : public AnalysisHost {
public:
    // Each call rewrites one line: the carriage return goes back to its start, and the three
    // trailing spaces blank what a longer earlier line left behind. The call where done equals
    // total ends the line with a newline instead. An invalid date leaves the date part out.
    void progress(int done, int total, const QDate& date) override {
        if (!terminal_)
            return;
        QTextStream err(stderr);
        err << '\r' << done << " von " << total << " Ziehungen";
        if (date.isValid())
            err << " (" << Formats::date(date) << ')';
        err << (done == total ? "\n" : "   ");
        err.flush();
    }
    // The study is never asked to stop from here.
    bool stopRequested() override { return false; }

private:
    // Read once when the host is made; with standard error going to a file or pipe, no progress is
    // written at all.
    const bool terminal_ = ::isatty(STDERR_FILENO) == 1;
};

// Each entry of the table becomes a JSON array of its integers, and the entries together one outer
// array, in table order.
QString hitTableJson(const HitTable& table) {
    QStringList rows;
    for (const auto& pair : table)
        rows << Json::intArray(pair);
    return Json::array(rows);
}

} // namespace

int runAnalyseParameters(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"analyse parameters\" erwartet keine weiteren Argumente."));
    // The lucky number is required here; its range 1 to 99999999 is checked by the option table
    // before this runs.
    const std::optional<quint32> seed = seedOption(options);
    if (!seed)
        throw UsageError(QStringLiteral("\"analyse parameters\" erwartet --seed N (die Glückszahl)."));
    ParameterTestInput input;
    input.controls = options.settings;
    // The settings become the controls first, because the locked rows are read against those
    // controls.
    input.locked = lockedRowsOption(options, input.controls);
    const std::vector<DrawRecord> draws = readAllDraws(options.drawPath());
    input.start = options.endDate();
    input.today = Clock::today();
    input.luckyNumber = *seed;
    const MessageCatalogue texts;
    CliAnalysisHost host;
    const ParameterTestResult result = runParameterTest(draws, input, host, texts);
    // The report file is written before anything goes to the output stream.
    writeParameterTestReport(options.home, parameterTestReport(result, texts));
    out << Json::object({{QStringLiteral("weekend"), hitTableJson(result.weekend)},
                         {QStringLiteral("other"), hitTableJson(result.other)},
                         {QStringLiteral("draws"), Json::number(result.draws)}})
        << '\n';
    return 0;
}

int runAnalyseDraws(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"analyse draws\" erwartet keine weiteren Argumente."));
    DrawStudyInput input;
    if (const auto threshold = options.value(QStringLiteral("threshold"))) {
        bool ok = false;
        // Trimmed, so spaces around the number are accepted; without the option the input keeps
        // its own default threshold.
        input.threshold = threshold->trimmed().toInt(&ok);
        if (!ok)
            throw UsageError(
                QStringLiteral("--threshold erwartet eine ganze Zahl, nicht \"%1\".").arg(*threshold));
    }
    const std::vector<DrawRecord> draws = readAllDraws(options.drawPath());
    input.start = options.endDate();
    // The study window begins at the date stored under this settings name, which --set can change
    // for one run.
    input.windowStart = options.settings.date(QStringLiteral("DateTimePicker2"));
    const CalcRules rules = options.settings.rules();
    input.weekendDraws = rules.weekendDraws;
    input.wednesdayDraws = rules.wednesdayDraws;
    CliAnalysisHost host;
    const DrawStudyResult result = runDrawStudy(draws, input, host);
    const MessageCatalogue texts;
    writeDrawStudyReport(options.home, drawStudyReportLines(result, texts));
    out << Json::object({{QStringLiteral("earlier"), Json::intArray(result.earlier)},
                         {QStringLiteral("next1"), Json::intArray(result.next1)},
                         {QStringLiteral("next2"), Json::intArray(result.next2)},
                         {QStringLiteral("next3"), Json::intArray(result.next3)},
                         {QStringLiteral("draws"), Json::number(result.draws)}})
        << '\n';
    return 0;
}
