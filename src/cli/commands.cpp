/*
 * Runs each command and writes its answer to the given stream, mostly as JSON, returning the exit
 * status. Each run function first checks its own arguments and options, throwing UsageError, and
 * only then calls drawPath, which prepares Home on its first use; so a wrong command line changes
 * nothing on disk. The draw file is then read and handed to the statistics, tip check, history
 * search, calculation, update, archive or portal code. Statistics are dispatched through a table
 * keyed by kind name, and tip rows for check and search come from tipInput.
 */
#include "cli/commands.h"
#include "core/calc_rules.h"

#include "calc/headless_calculation.h"
#include "check/history_search.h"
#include "check/tip_check.h"
#include "cli/draw_server.h"
#include "cli/json.h"
#include "core/formats.h"
#include "core/message_catalogue.h"
#include "draws/archive_import.h"
#include "draws/archive_update.h"
#include "draws/draw_browser.h"
#include "draws/draw_calendar.h"
#include "draws/draw_check.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/manual_entry.h"
#include "draws/stale_draws.h"
#include "handover/portal_link.h"
#include "handover/ticket_number.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/io_error.h"
#include "platform/text_file.h"
#include "stats/digit_statistics.h"
#include "stats/run_statistics.h"
#include "stats/statistics.h"
#include "tips/tip_files.h"
#include "tips/tip_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <unistd.h>

namespace {

// One JSON object per record; each optional part is written as null where the record does not know
// it, rather than being left out.
QString drawJson(const DrawRecord& record) {
    return Json::object({
        {QStringLiteral("date"), Json::string(Formats::date(record.date()))},
        {QStringLiteral("numbers"), Json::intArray(record.numbers())},
        {QStringLiteral("zusatzzahl"),
         record.knowsZusatzzahl() ? Json::number(record.zusatzzahl()) : Json::null()},
        {QStringLiteral("superzahl"),
         record.knowsSuperzahl() ? Json::number(record.superzahl()) : Json::null()},
        {QStringLiteral("spiel77"), record.knowsSpiel77() ? Json::intArray(record.spiel77()) : Json::null()},
        {QStringLiteral("super6"), record.knowsSuper6() ? Json::intArray(record.super6()) : Json::null()},
    });
}

// On a terminal, a warning when the draw file lags behind the draws that have taken place.
void warnAboutMissingDraws(const std::vector<DrawRecord>& draws) {
    // Only when stderr is a terminal, so output piped into another program gets no extra line.
    if (!isatty(STDERR_FILENO))
        return;
    // newest ends as the greatest record date; with no draws it stays a default-constructed QDate.
    QDate newest;
    for (const DrawRecord& record : draws)
        newest = std::max(newest, record.date());
    const QString notice =
        missingDrawsNotice(missingDraws(newest, Clock::now()), MessageCatalogue().text(74));
    // An empty notice means no draw is missing, and nothing is written.
    if (!notice.isEmpty())
        QTextStream(stderr) << notice << '\n';
}

// The draw the tip check compares with: the first one on or after the end date, else the newest.
CurrentDraw currentDrawFor(const CliOptions& options) {
    // drawPath prepares Home on its first call. A missing file, or one that holds no draw, is an
    // IoError naming the path; the end date is --end or today.
    const QString path = options.drawPath();
    if (!DrawFile(path).exists())
        throw IoError(path, QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
    const std::vector<DrawRecord> draws = readAllDraws(path);
    warnAboutMissingDraws(draws);
    const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, options.end.value_or(Clock::today()));
    if (!choice)
        throw IoError(path, QStringLiteral("Die Datei enthält keine Ziehung."));
    return CurrentDraw::fromRecord(choice->record, choice->position);
}

// "a,b,c,d,e,f": six numbers from 1 to 49, as the cells of one tip row.
std::array<QString, 6> tipRowFromArgument(const QString& argument) {
    // Example: "3, 7,12,19,33,45" splits into six parts, and each is trimmed and passed through
    // normalizedCell. A part that normalizes to empty text, or one that repeats an earlier cell
    // ("3,3,..." fails at the second), ends the loop and the row is refused. A count other than
    // six is refused before the loop starts.
    const QStringList parts = argument.split(QLatin1Char(','));
    std::array<QString, 6> cells;
    bool valid = parts.size() == 6;
    for (int i = 0; valid && i < 6; ++i) {
        cells[static_cast<std::size_t>(i)] = TipSheet::normalizedCell(parts.at(i).trimmed());
        valid = !cells[static_cast<std::size_t>(i)].isEmpty() &&
                std::find(cells.begin(), cells.begin() + i, cells[std::size_t(i)]) == cells.begin() + i;
    }
    if (!valid)
        throw UsageError(
            QStringLiteral(
                "Ungültige Tippreihe \"%1\": erwartet werden sechs verschiedene Zahlen von 1 bis 49, "
                "getrennt durch Kommas.")
                .arg(argument));
    return cells;
}

// Zahl holds the six numbers at indices 1 to 6, the Zusatzzahl at 7 and the Superzahl at 8; index
// 0 is not read.
QString drawSummaryJson(const CurrentDraw& draw) {
    return Json::object({
        {QStringLiteral("date"), Json::string(Formats::date(draw.Datum1))},
        {QStringLiteral("numbers"),
         Json::intArray(std::array<int, 6>{draw.Zahl[1], draw.Zahl[2], draw.Zahl[3], draw.Zahl[4],
                                           draw.Zahl[5], draw.Zahl[6]})},
        {QStringLiteral("zusatzzahl"), zusatzzahlKnown(draw) ? Json::number(draw.Zahl[7]) : Json::null()},
        {QStringLiteral("superzahl"), draw.superzahlKnown ? Json::number(draw.Zahl[8]) : Json::null()},
    });
}

// "zusatz" and "super" are null where the draw (or the ticket number) leaves them unknown.
QString rowCheckJson(const RowCheck& row, const CurrentDraw& draw, const QString& losNr) {
    // The marks become numbers: 1 for a hit, 2 for the Zusatzzahl, 3 for a repeat and 0 for
    // anything else.
    QStringList marks;
    for (const CellMark mark : row.marks)
        marks << QString::number(mark == CellMark::Hit          ? 1
                                 : mark == CellMark::Zusatzzahl ? 2
                                 : mark == CellMark::Repeated   ? 3
                                                                : 0);
    // super depends on the ticket number as well as on the draw, so the same row can give a
    // boolean with one losNr and null with another.
    return Json::object({
        {QStringLiteral("numbers"), Json::intArray(row.numbers)},
        {QStringLiteral("hits"), Json::number(row.result.Gewinn)},
        {QStringLiteral("marks"), Json::array(marks)},
        {QStringLiteral("zusatz"), zusatzzahlKnown(draw) ? Json::boolean(row.result.Zusatz) : Json::null()},
        {QStringLiteral("super"),
         superzahlKnown(draw, losNr) ? Json::boolean(row.result.Super) : Json::null()},
        {QStringLiteral("wins"), Json::boolean(row.wins)},
        {QStringLiteral("label"), Json::string(row.hitLabel)},
        {QStringLiteral("class"), row.prize.number ? Json::number(*row.prize.number) : Json::null()},
        {QStringLiteral("classNote"), row.prize.note.isEmpty() ? Json::null() : Json::string(row.prize.note)},
    });
}

QString chartJson(const ChartData& chart) {
    QStringList points;
    for (const ChartPoint& point : chart.points) {
        // Any colour other than red or green is written as "series".
        const QString colour = point.colour == BarColour::Red     ? QStringLiteral("red")
                               : point.colour == BarColour::Green ? QStringLiteral("green")
                                                                  : QStringLiteral("series");
        points << Json::object({{QStringLiteral("x"), Json::number(point.x)},
                                {QStringLiteral("value"), Json::number(point.value)},
                                {QStringLiteral("color"), Json::string(colour)}});
    }
    // An automatic axis carries only its flag; a fixed one adds min and max.
    const QString axis = chart.axisAuto
                             ? Json::object({{QStringLiteral("auto"), Json::boolean(true)}})
                             : Json::object({{QStringLiteral("auto"), Json::boolean(false)},
                                             {QStringLiteral("min"), Json::number(chart.axisMin)},
                                             {QStringLiteral("max"), Json::number(chart.axisMax)}});
    // A chart without a title gets the literal JSON null.
    return Json::object(
        {{QStringLiteral("title"), chart.title ? Json::string(*chart.title) : QStringLiteral("null")},
         {QStringLiteral("points"), Json::array(points)},
         {QStringLiteral("axis"), axis}});
}

} // namespace

namespace {

// The digit statistics' options: --position (1..n, n + 1 for all; default all) and
// --mode wie-oft|ausstehend (default ausstehend).
struct DigitChoice {
    int position = 0;
    DigitMode mode = DigitMode::Overdue;
};

// all is one past the digit count and means every position. For a game of 6 digits, all is 7:
// --position 7 asks for all positions and 8 is refused. Without --mode the mode is ausstehend,
// which maps to DigitMode::Overdue.
DigitChoice digitChoice(DigitGame game, const CliOptions& options) {
    const int all = digitCount(game) + 1;
    DigitChoice choice{all, DigitMode::Overdue};
    if (const auto text = options.value(QStringLiteral("position"))) {
        bool ok = false;
        choice.position = text->toInt(&ok);
        if (!ok || choice.position < 1 || choice.position > all)
            throw UsageError(QStringLiteral("--position erwartet 1 bis %1 (%1: alle Stellen).").arg(all));
    }
    const QString modeText = options.value(QStringLiteral("mode")).value_or(QStringLiteral("ausstehend"));
    if (modeText != QLatin1String("wie-oft") && modeText != QLatin1String("ausstehend"))
        throw UsageError(QStringLiteral("--mode erwartet wie-oft oder ausstehend."));
    choice.mode = modeText == QLatin1String("wie-oft") ? DigitMode::HowOften : DigitMode::Overdue;
    return choice;
}

// The start comes from digitStatisticStart, applied to the settings' start date and the end date,
// rather than from drawWindow.
ChartData digitChart(DigitGame game, const CliOptions& options, const std::vector<DrawRecord>& draws,
                     const MessageCatalogue& texts) {
    const DigitChoice choice = digitChoice(game, options);
    const QDate end = options.endDate();
    const QDate start = digitStatisticStart(options.settings.date(QStringLiteral("DateTimePicker2")), end);
    return digitStatistic(game, choice.position, choice.mode, draws, start, end, texts);
}

using StatisticRunner =
    std::function<ChartData(const CliOptions&, const std::vector<DrawRecord>&, const MessageCatalogue&)>;

// A std::map keeps the kinds sorted by name, which is the order statisticKinds lists them.
// frequency and superzahl pass startInclusive true to drawWindow; the other window-based kinds
// pass false.
const std::map<QString, StatisticRunner>& statistics() {
    using Draws = std::vector<DrawRecord>;
    // Built once, on the first call.
    static const std::map<QString, StatisticRunner> table = {
        {"frequency", [](const CliOptions& o, const Draws& d,
                         const MessageCatalogue& t) { return frequencyStatistic(d, o.drawWindow(true), t); }},
        {"overdue", [](const CliOptions& o, const Draws& d,
                       const MessageCatalogue& t) { return overdueStatistic(d, o.drawWindow(false), t); }},
        {"pairs",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return runStatistic(RunLength::Pairs, d, o.drawWindow(false), t);
         }},
        {"triples",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return runStatistic(RunLength::Triples, d, o.drawWindow(false), t);
         }},
        {"quads",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return runStatistic(RunLength::Quads, d, o.drawWindow(false), t);
         }},
        {"crosssums", [](const CliOptions& o, const Draws& d,
                         const MessageCatalogue& t) { return crossSumStatistic(d, o.drawWindow(false), t); }},
        {"primes",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return perDrawStatistic(NumberKind::Primes, d, o.drawWindow(false), t);
         }},
        {"odd",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return perDrawStatistic(NumberKind::Odd, d, o.drawWindow(false), t);
         }},
        {"even",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return perDrawStatistic(NumberKind::Even, d, o.drawWindow(false), t);
         }},
        {"superzahl", [](const CliOptions& o, const Draws& d,
                         const MessageCatalogue& t) { return superzahlFrequency(d, o.drawWindow(true), t); }},
        {"superzahl-overdue",
         [](const CliOptions& o, const Draws& d, const MessageCatalogue& t) {
             return superzahlOverdue(d, o.drawWindow(false), t);
         }},
        {"super6", [](const CliOptions& o, const Draws& d,
                      const MessageCatalogue& t) { return digitChart(DigitGame::Super6, o, d, t); }},
        {"spiel77", [](const CliOptions& o, const Draws& d,
                       const MessageCatalogue& t) { return digitChart(DigitGame::Spiel77, o, d, t); }},
    };
    return table;
}

} // namespace

QStringList statisticKinds() {
    QStringList names;
    for (const auto& entry : statistics())
        names << entry.first;
    return names;
}

int runStatsCommand(const CliOptions& options, QTextStream& out) {
    // There must be exactly one argument, and it must be a key of the table; the message lists
    // every kind.
    if (options.arguments.size() != 1 || !statistics().count(options.arguments.first()))
        throw UsageError(QStringLiteral("\"stats\" erwartet genau eine dieser Arten: %1.")
                             .arg(statisticKinds().join(QStringLiteral(", "))));
    const QString kind = options.arguments.first();
    const bool digits = kind == QLatin1String("super6") || kind == QLatin1String("spiel77");
    // --position and --mode are refused for any kind other than the two digit statistics.
    if (!digits && (options.value(QStringLiteral("position")) || options.value(QStringLiteral("mode"))))
        throw UsageError(QStringLiteral("--position und --mode gelten nur für super6 und spiel77."));
    // The returned choice is dropped: the call is made only so its UsageError is thrown here, and
    // digitChart computes the choice again.
    if (digits) // the options are checked before the draws are read
        digitChoice(kind == QLatin1String("super6") ? DigitGame::Super6 : DigitGame::Spiel77, options);
    const MessageCatalogue texts;
    // drawPath runs only now, after every check above, and the whole draw file is read into memory
    // for the runner.
    out << chartJson(statistics().at(kind)(options, readAllDraws(options.drawPath()), texts)) << '\n';
    return 0;
}

namespace {

// The tip rows of a command: "a,b,c,d,e,f" arguments, or the rows of a tip file (--file) as loading
// it into the tip sheet reads them, with its ticket number; --losnr sets the ticket number.
struct TipInput {
    // rows holds six cells per tip row, and losNr is the ticket number the check uses. fromFile
    // records whether the rows came from --file, which decides whether the check output carries
    // losnr.
    std::vector<std::array<QString, 6>> rows;
    QString losNr;
    bool fromFile = false;
};

TipInput tipInput(const CliOptions& options, const QString& command) {
    TipInput input;
    if (const auto file = options.value(QStringLiteral("file"))) {
        // --file and row arguments exclude each other.
        if (!options.arguments.isEmpty())
            throw UsageError(
                QStringLiteral("\"%1\" nimmt Tippreihen oder --file, nicht beides.").arg(command));
        // The sheet as loading the file leaves it: 14 rows in their places (rows the file does not
        // name are empty), the ticket number of the file or else the stored one.
        const TipFiles::LoadedTips loaded = TipFiles::readTipFile(TextFile::read(*file));
        // A row the file leaves out becomes six empty cells, so every row keeps its position on
        // the sheet.
        for (const auto& row : loaded.rows)
            input.rows.push_back(row.value_or(std::array<QString, 6>{}));
        // The file's ticket number is used, or else the stored Losnummer setting.
        input.losNr = loaded.losNr.value_or(options.settings.text(QStringLiteral("Losnummer")));
        input.fromFile = true;
    } else {
        if (options.arguments.isEmpty())
            throw UsageError(
                QStringLiteral("\"%1\" erwartet Tippreihen \"a,b,c,d,e,f\" oder --file DATEI.qtf.")
                    .arg(command));
        // Each argument becomes one row; the first invalid argument throws, and the rest are not
        // looked at.
        for (const QString& argument : options.arguments)
            input.rows.push_back(tipRowFromArgument(argument));
    }
    // --losnr overrides both sources. Zero to seven digits are accepted, so an empty value clears
    // the ticket number.
    if (const auto losNr = options.value(QStringLiteral("losnr"))) {
        static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]{0,7}$"));
        if (!digitsOnly.match(*losNr).hasMatch())
            throw UsageError(
                QStringLiteral("--losnr erwartet höchstens 7 Ziffern, nicht \"%1\".").arg(*losNr));
        input.losNr = *losNr;
    }
    // The limit is TipSheet::Rows, checked for both sources after the rows are collected.
    if (input.rows.size() > std::size_t(TipSheet::Rows))
        throw UsageError(QStringLiteral("Höchstens %1 Tippreihen.").arg(TipSheet::Rows));
    return input;
}

} // namespace

// tipInput runs before currentDrawFor, so a wrong row is reported before Home is prepared or the
// draw file is read. Every row is checked against the same draw with the same ticket number.
int runCheckCommand(const CliOptions& options, QTextStream& out) {
    const TipInput input = tipInput(options, QStringLiteral("check"));
    const CurrentDraw draw = currentDrawFor(options);

    QStringList rows;
    for (const auto& tip : input.rows)
        rows << rowCheckJson(checkRow(tip, draw, input.losNr), draw, input.losNr);
    // losnr appears in the output only when the rows came from a file.
    if (input.fromFile)
        out << Json::object({{QStringLiteral("draw"), drawSummaryJson(draw)},
                             {QStringLiteral("rows"), Json::array(rows)},
                             {QStringLiteral("losnr"), Json::string(input.losNr)}});
    else
        out << Json::object(
            {{QStringLiteral("draw"), drawSummaryJson(draw)}, {QStringLiteral("rows"), Json::array(rows)}});
    out << '\n';
    return 0;
}

int runSearchCommand(const CliOptions& options, QTextStream& out) {
    const TipInput input = tipInput(options, QStringLiteral("search"));
    bool ok = true;
    // The default is 6. Any integer is accepted here; only a non-number is refused.
    const int threshold = options.value(QStringLiteral("threshold")).value_or(QStringLiteral("6")).toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--threshold erwartet eine ganze Zahl."));
    // --first is a switch: only its presence counts.
    const bool stopAtFirst = options.value(QStringLiteral("first")).has_value();

    // Rows past the given ones stay as SheetRows default-constructs them; tipInput has already
    // limited the count to TipSheet::Rows.
    SheetRows rows;
    for (std::size_t row = 0; row < input.rows.size(); ++row)
        rows[row] = input.rows[row];
    // The search period runs from the settings' start date to --end or today, with the settings'
    // weekday choices.
    HistorySearch::Period period;
    period.start = options.settings.date(QStringLiteral("DateTimePicker2"));
    period.end = options.endDate();
    const CalcRules rules = options.settings.rules();
    period.saturdays = rules.weekendDraws;
    period.wednesdays = rules.wednesdayDraws;

    // Every question is answered with Yes, with --first the first with No.
    struct AnsweringHost : HistorySearch::Host {
        bool stopAtFirst = false;
        // Progress reports are ignored; everything is written once the search returns.
        void searching(const DrawRecord&, int) override {}
        void rowChecked(int, const HistorySearch::HitLabel&) override {}
        bool goOn(const HistorySearch::Stop&) override { return !stopAtFirst; }
    } host;
    host.stopAtFirst = stopAtFirst;
    const HistorySearch::Result result =
        HistorySearch::search(readAllDraws(options.drawPath()), rows, input.losNr, threshold, period, host);
    QStringList stops;
    for (const HistorySearch::Stop& stop : result.stops)
        stops << Json::object({{QStringLiteral("date"), Json::string(Formats::date(stop.date))},
                               {QStringLiteral("row"), Json::number(stop.row)},
                               {QStringLiteral("hits"), Json::number(stop.result.Gewinn)},
                               {QStringLiteral("zusatz"), Json::boolean(stop.result.Zusatz)},
                               {QStringLiteral("super"), Json::boolean(stop.result.Super)}});
    // The classes array skips the entry at index 0, so its first element is the count at index 1.
    out << Json::object({{QStringLiteral("stops"), Json::array(stops)},
                         {QStringLiteral("tally"), Json::intArray(result.tally)},
                         {QStringLiteral("classes"),
                          Json::intArray(std::vector<int>(result.classes.begin() + 1, result.classes.end()))},
                         {QStringLiteral("classUnknown"), Json::number(result.classUnknown)},
                         {QStringLiteral("searched"), Json::number(result.searched)}})
        << '\n';
    return 0;
}

// Only the plain listing and --check run here, so any argument is reported: as extra when --check
// is set, otherwise as an unknown action.
int runDrawsCommand(const CliOptions& options, QTextStream& out) {
    // "draws --check extra": the word that does not belong is named.
    if (!options.arguments.isEmpty() && options.value(QStringLiteral("check")))
        throw UsageError(QStringLiteral("\"draws --check\" erwartet keine weiteren Argumente, nicht \"%1\".")
                             .arg(options.arguments.join(QLatin1Char(' '))));
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("Unbekannte Aktion für \"draws\": \"%1\" (add oder delete).")
                             .arg(options.arguments.first()));
    const QString path = options.drawPath();
    const std::vector<DrawRecord> draws = readAllDraws(path);
    warnAboutMissingDraws(draws);
    // Without --check, the output has one JSON object per line, one line per record in file order.
    if (!options.value(QStringLiteral("check"))) {
        for (const DrawRecord& record : draws)
            out << drawJson(record) << '\n';
        return 0;
    }
    // With --check, each damaged or misplaced record gets a line, then an overfull note if the
    // file holds more than DrawFile::MaximumRecords, then a summary.
    const std::vector<DamagedRecord> damaged = damagedOrMisplacedRecords(draws);
    for (const DamagedRecord& record : damaged)
        out << damagedRecordLine(record) << '\n';
    const bool overfull = qint64(draws.size()) > DrawFile::MaximumRecords;
    if (overfull)
        out << QStringLiteral(
                   "Die Datei hält %1 Ziehungen, mehr als die %2, die eine Ziehungsdatei haben darf; "
                   "es werden keine Ziehungen mehr hinzugefügt, bis \"draws delete DATUM\" die "
                   "überzähligen gelöscht hat.")
                   .arg(draws.size())
                   .arg(DrawFile::MaximumRecords)
            << '\n';
    const QString summary = QStringLiteral("%1: %2 Ziehungen, davon %3 beschädigt.")
                                .arg(QDir::toNativeSeparators(path))
                                .arg(draws.size())
                                .arg(damaged.size());
    out << summary << '\n';
    // Any damage or an overfull file gives exit 1. out is flushed first so that, on a shared
    // terminal, the summary repeated on stderr comes after the lines already written.
    if (damaged.empty() && !overfull)
        return 0;
    out.flush();
    QTextStream(stderr) << summary << '\n';
    return 1;
}

// toInt accepts a negative number, and the conversion to quint32 wraps it, so -1 becomes
// 4294967295. Without --seed the result is empty.
std::optional<quint32> seedOption(const CliOptions& options) {
    const auto seed = options.value(QStringLiteral("seed"));
    if (!seed)
        return std::nullopt;
    bool ok = false;
    const int value = seed->trimmed().toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--seed erwartet eine ganze Zahl, nicht \"%1\".").arg(*seed));
    return quint32(value);
}

// Each --lock names a row from 1 to 14, whose six cells are read from the stored tip sheet
// settings and normalized; naming the same row twice gives the same cells. Unnamed rows stay empty
// optionals.
std::array<std::optional<std::array<QString, 6>>, 14> lockedRowsOption(const CliOptions& options,
                                                                       const ControlSettings& controls) {
    std::array<std::optional<std::array<QString, 6>>, 14> locked;
    for (const QString& text : options.values(QStringLiteral("lock"))) {
        bool ok = false;
        const int row = text.toInt(&ok);
        if (!ok || row < 1 || row > 14)
            throw UsageError(
                QStringLiteral("--lock erwartet eine Reihe von 1 bis 14, nicht \"%1\".").arg(text));
        std::array<QString, 6> cells;
        for (int position = 1; position <= 6; ++position)
            cells[std::size_t(position - 1)] =
                TipSheet::normalizedCell(controls.text(TipSheet::cellName(row, position)));
        locked[std::size_t(row - 1)] = cells;
    }
    return locked;
}

int runTipsCommand(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"tips\" erwartet keine weiteren Argumente."));
    // Seeded from the clock first, then reseeded with --seed when it is given, so --seed fixes the
    // random sequence.
    SeededRandom random;
    random.seedFromClock();
    if (const std::optional<quint32> seed = seedOption(options))
        random.setSeed(*seed);
    // A copy of the settings, read by lockedRowsOption and handed to the calculation host.
    ControlSettings controls = options.settings;
    CalculationInput input;
    input.locked = lockedRowsOption(options, controls);

    const std::vector<DrawRecord> draws = readAllDraws(options.drawPath());
    const CalcRules rules = controls.rules();
    const bool weekend = rules.weekendDraws, wednesday = rules.wednesdayDraws;
    // As in the window: the end date moves to the draw chosen for it.
    QDate end = options.endDate();
    // When no draw is chosen, end stays as given.
    if (const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, end))
        end = choice->record.date();

    // These are the recent draws up to the moved end date, filtered by the settings' weekday
    // choices.
    input.last = lastDrawsFor(draws, end, weekend, wednesday);

    const MessageCatalogue texts;
    HeadlessCalculationHost host(draws, controls, end, texts);
    const CalculationResult result = calculateTips(input, host, random, texts);

    // The sheet after the closing full check: complete rows sorted, a locked partial row as it is.
    QStringList rows;
    // Each sheet row gives one array. A locked row lists its non-empty cells, sorted only when all
    // six are filled, so a partial locked row keeps its order. An unlocked row lists the
    // calculated numbers unless the first is 0, which marks a row without a tip and gives an empty
    // array.
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const auto& locked = input.locked[std::size_t(row - 1)];
        QStringList numbers;
        if (locked) {
            std::vector<int> values;
            for (const QString& cell : *locked) {
                if (!cell.isEmpty())
                    values.push_back(cell.toInt());
            }
            if (values.size() == 6)
                std::sort(values.begin(), values.end());
            for (const int value : values)
                numbers << QString::number(value);
        } else if (result.rows[std::size_t(row - 1)][0] != 0) {
            for (const int value : result.rows[std::size_t(row - 1)])
                numbers << QString::number(value);
        }
        rows << Json::array(numbers);
    }
    QStringList pool;
    // The pool runs from index 0 to end inclusive.
    for (int i = 0; i <= result.pool.end; ++i)
        pool << QString::number(result.pool.at(i));
    out << Json::object({{QStringLiteral("rows"), Json::array(rows)},
                         {QStringLiteral("attempts"), Json::number(double(result.attempts))},
                         {QStringLiteral("status"), Json::string(result.status)},
                         {QStringLiteral("pool"), Json::array(pool)}})
        << '\n';
    return 0;
}

namespace {

// The update without a window: one line per requested date.
class CliUpdateHost : public UpdateHost {
public:
    // Answers the update's callbacks without a window. HTTP requests go through its own
    // HttpClient, a stop is never requested, status and progress are dropped, and each requested
    // date prints one line.
    explicit CliUpdateHost(QTextStream& out) : out_(out) {}
    HttpClient::Response get(const QUrl& url, const HttpClient::Options& options) override {
        return http_.get(url, options);
    }
    bool stopRequested() override { return false; }
    void status(int, const QString&) override {}
    // The latest message is kept until another one replaces it, and requested reads it.
    void showMessage(const QString& text) override { message_ = text; }
    void requesting(const QDate&) override {}
    void stored(const ParsedResult&) override {}
    // The checks run in order: a failed connection, then a message shown by the update, then a
    // status other than 200, and only then the stored count. Example: status 200, no message and
    // stored 1 print "1 Ziehung"; stored 3 prints "3 Ziehungen".
    void requested(const QDate& date, const HttpClient::Response& response, int stored) override {
        out_ << Formats::date(date) << ' ';
        if (!response.ok)
            out_ << "Fehler " << response.status << '-' << response.reason;
        else if (!message_.isEmpty())
            out_ << "nicht lesbar: " << message_.simplified();
        else if (response.status != 200)
            out_ << "Failed : " << response.status << ' ' << response.reason;
        else
            out_ << stored << (stored == 1 ? " Ziehung" : " Ziehungen");
        out_ << '\n';
        // Flushed for each date, so progress shows while the update runs.
        out_.flush();
    }

private:
    QTextStream& out_;
    HttpClient http_;
    QString message_;
};

// The URL is passed in, so the settings' ArchiveUrl and an import address both use this; the proxy
// always comes from the settings.
ArchiveUpdateSettings archiveSettings(const CliOptions& options, const QString& url) {
    ArchiveUpdateSettings settings;
    settings.url = url;
    settings.proxyHost = options.settings.text(QStringLiteral("ProxyHostEdit"));
    settings.proxyPort = options.settings.text(QStringLiteral("ProxyPortEdit"));
    return settings;
}

// A date that does not parse is a UsageError quoting the text.
QDate dateArgument(const QString& text) {
    const std::optional<QDate> date = Formats::parseDate(text);
    if (!date)
        throw UsageError(QStringLiteral("Ungültiges Datum \"%1\" (erwartet TT.MM.JJJJ).").arg(text));
    return *date;
}

} // namespace

// Eleven arguments: the date, six numbers, the Zusatzzahl, the Superzahl, seven spiel77 digits and
// six super6 digits. "-" marks an unknown value only from the Zusatzzahl on. The draw file is
// touched only after every check passes.
int runDrawsAdd(const CliOptions& options, QTextStream& out) {
    const QStringList& a = options.arguments;
    if (a.size() != 11)
        throw UsageError(QStringLiteral("\"draws add\" erwartet DATUM, sechs Zahlen, Zusatzzahl, Superzahl, "
                                        "die sieben Ziffern von Spiel 77 und die sechs von Super 6 "
                                        "(\"-\" für einen unbekannten Wert)."));
    DrawRecord record;
    record.setDate(dateArgument(a.at(0)));
    // The date must lie between the first draw day and today, and DrawCalendar must give no reason
    // why no draw took place on it.
    if (record.date() < QDate(1955, 10, 9) || record.date() > Clock::today())
        throw UsageError(QStringLiteral("Das Datum %1 liegt nicht zwischen dem 09.10.1955 und heute.")
                             .arg(Formats::date(record.date())));
    if (const std::optional<QString> noDraw = DrawCalendar::noDrawReason(record.date()))
        throw UsageError(*noDraw);
    const auto unknown = [](const QString& text) { return text.trimmed() == QLatin1String("-"); };
    // k is the argument index, and it also names the field: index 3 is "Gewinnzahl 3", 7 the
    // Zusatzzahl and 8 the Superzahl. Below 7 a "-" is just a failed number, so each of the six
    // winning numbers returns a value or throws.
    const auto number = [&](int k, int low, int high) -> std::optional<int> {
        if (k >= 7 && unknown(a.at(k)))
            return std::nullopt;
        bool ok = false;
        const int value = a.at(k).toInt(&ok);
        const QString field = k == 7   ? QStringLiteral("Zusatzzahl")
                              : k == 8 ? QStringLiteral("Superzahl")
                                       : QStringLiteral("Gewinnzahl %1").arg(k);
        if (!ok || value < low || value > high)
            throw UsageError(QStringLiteral("%1: \"%2\" ist keine Zahl von %3 bis %4.")
                                 .arg(field, Formats::shown(a.at(k)))
                                 .arg(low)
                                 .arg(high));
        return value;
    };
    for (int k = 1; k <= 6; ++k)
        record.setByte(k, quint8(*number(k, 1, 49)));
    const std::optional<int> zusatzzahl = number(7, 0, 49);
    // A Zusatzzahl of 0 is stored as unknown, the same as "-".
    record.setZusatzzahl(zusatzzahl && *zusatzzahl > 0 ? zusatzzahl : std::nullopt); // 0: none
    record.setSuperzahl(number(8, 0, 9));
    // The text must have exactly count characters, each accepted by enteredDigit. The result
    // always has seven slots; for six digits the last one stays 0 and is dropped when the super6
    // value is built.
    const auto digits = [&](const QString& text, int count,
                            const QString& game) -> std::optional<std::array<int, 7>> {
        if (unknown(text))
            return std::nullopt;
        std::array<int, 7> result{};
        bool whole = text.size() == count;
        for (int i = 0; whole && i < count; ++i) {
            const std::optional<int> digit = enteredDigit(text.mid(i, 1));
            whole = digit.has_value();
            result[std::size_t(i)] = digit.value_or(0);
        }
        if (!whole)
            throw UsageError(QStringLiteral("%1: \"%2\" sind nicht %3 Ziffern (oder \"-\" für unbekannt).")
                                 .arg(game, Formats::shown(text))
                                 .arg(count));
        return result;
    };
    record.setSpiel77(digits(a.at(9), 7, QStringLiteral("Spiel 77")));
    if (const std::optional<std::array<int, 7>> six = digits(a.at(10), 6, QStringLiteral("Super 6")))
        record.setSuper6(
            std::array<int, 6>{(*six)[0], (*six)[1], (*six)[2], (*six)[3], (*six)[4], (*six)[5]});
    else
        record.setSuper6(std::nullopt);
    // Checks across the whole record run last; any problem message becomes the UsageError.
    if (const std::optional<QString> problem = enteredDrawProblem(record))
        throw UsageError(*problem);
    // This is the first point where Home is prepared and the file is written.
    storeEnteredDraw(options.drawPath(), record);
    out << "gespeichert: " << resultLine(record) << '\n';
    return 0;
}

int runDrawsDelete(const CliOptions& options, QTextStream& out) {
    // Exactly one date argument is allowed; deleteDraws gets the date only after it parses.
    if (options.arguments.size() != 1)
        throw UsageError(QStringLiteral("\"draws delete\" erwartet ein Datum."));
    const QDate date = dateArgument(options.arguments.at(0));
    deleteDraws(options.drawPath(), date);
    out << "gelöscht: " << Formats::date(date) << '\n';
    return 0;
}

// The archive route is taken when the settings' Ziehungsquelle is the archive and --server is
// absent; any --server forces the update-server route.
int runUpdateCommand(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"update\" erwartet keine weiteren Argumente."));
    CliUpdateHost host(out);
    // The draw source of the settings; --server asks an update server in any case.
    if (!options.value(QStringLiteral("server")) &&
        options.settings.integer(QStringLiteral("Ziehungsquelle")) == ControlSettings::DrawSourceArchive) {
        const ArchiveUpdateResult result = runArchiveUpdate(
            options.drawPath(), archiveSettings(options, options.settings.text(QStringLiteral("ArchiveUrl"))),
            host);
        // The summary goes to stdout and, on failure, again to stderr.
        out << archiveUpdateSummary(result) << '\n';
        if (result.failed)
            QTextStream(stderr) << archiveUpdateSummary(result) << '\n';
        // Refused draws are an error, as they are for "import".
        return result.failed || !result.import.refused.empty() ? 1 : 0;
    }
    // --server overrides the settings' UpdateServer.
    UpdateSettings settings;
    settings.server = options.value(QStringLiteral("server"))
                          .value_or(options.settings.text(QStringLiteral("UpdateServer")));
    settings.proxyHost = options.settings.text(QStringLiteral("ProxyHostEdit"));
    settings.proxyPort = options.settings.text(QStringLiteral("ProxyPortEdit"));
    // Both the start and the upper bound come from the end date; for example, an --end in the
    // future gives today as the last day asked for.
    settings.start = options.endDate();
    // --end: the update asks for no day after it.
    settings.today = std::min(options.endDate(), Clock::today());
    const UpdateResult result = runDrawUpdate(options.drawPath(), settings, host);
    out << result.requests << (result.requests == 1 ? " Anfrage. " : " Anfragen. ") << updateSummary(result)
        << '\n';
    if (result.failed)
        QTextStream(stderr) << updateSummary(result) << '\n'; // the reason, wherever stdout goes
    return result.failed ? 1 : 0;
}

int runImportCommand(const CliOptions& options, QTextStream& out) {
    if (options.arguments.size() != 1)
        throw UsageError(
            QStringLiteral("\"import\" erwartet eine Datei oder eine Adresse (http:// oder https://)."));
    const QString source = options.arguments.front();
    Archive::ImportResult result;
    if (source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://"))) {
        CliUpdateHost host(out);
        const ArchiveUpdateResult update =
            runArchiveUpdate(options.drawPath(), archiveSettings(options, source), host);
        // A failed download is a CommandFailure carrying the update's summary, not a file error.
        if (update.failed)
            throw CommandFailure(archiveUpdateSummary(update));
        result = update.import;
    } else {
        // The archive is read before Home is made ready: a file that cannot be read changes nothing.
        const auto archive = Archive::parse(Archive::readFile(source), source);
        // merge is given the draw path only now, after the archive has been read and parsed.
        result = Archive::merge(options.drawPath(), archive);
    }
    // Each refused entry becomes an object with its position and reason; the position goes in as a
    // number string.
    QStringList refused;
    for (const Archive::Refused& entry : result.refused)
        refused << Json::object({{QStringLiteral("position"), QString::number(entry.position)},
                                 {QStringLiteral("reason"), Json::string(entry.reason)}});
    out << Json::object({{QStringLiteral("added"), Json::number(result.added)},
                         {QStringLiteral("kept"), Json::number(result.kept)},
                         {QStringLiteral("filled"), Json::number(result.filled)},
                         {QStringLiteral("refused"), Json::array(refused)}})
        << '\n';
    out.flush();
    // Only the first line of the summary goes to stderr, after out has been flushed above.
    QTextStream(stderr) << Archive::summary(result, 0).section(QLatin1Char('\n'), 0, 0) << '\n';
    // Any refused entry makes the exit status 1, even when some draws were added.
    return result.refused.empty() ? 0 : 1;
}

int runServeCommand(const CliOptions& options, QTextStream& out) {
    bool ok = false;
    // The default port is 8049; a non-number or a value above 65535 is refused.
    const uint port = options.value(QStringLiteral("port")).value_or(QStringLiteral("8049")).toUInt(&ok);
    if (!ok || port > 65535)
        throw UsageError(QStringLiteral("--port erwartet eine Portnummer."));
    const QHostAddress address(options.value(QStringLiteral("bind")).value_or(QStringLiteral("127.0.0.1")));
    if (address.isNull())
        throw UsageError(QStringLiteral("--bind erwartet eine IP-Adresse."));
    const QString base = options.value(QStringLiteral("base-link")).value_or(PortalLink::BuiltInBaseLink);
    if (const QString refusal = PortalLink::addressRefusal(base); !refusal.isEmpty())
        throw UsageError(QStringLiteral("--base-link: %1").arg(refusal));
    // home ends with a separator, so appending "Script" names a directory inside Home. drawPath
    // prepares Home here, after the options are checked.
    const DrawServerContent content{options.drawPath(), base, options.home + QStringLiteral("Script")};
    HttpServer server(
        [content](const HttpRequest& request) { return answerDrawServerRequest(content, request); });
    server.setLog([](const HttpRequest& request, int status, qint64 bytes) {
        QTextStream(stderr) << drawServerLogLine(request, status, bytes) << '\n';
    });
    // listen returns the port in use, which is printed below, or 0 on failure, which is reported
    // on stderr with exit 1.
    const quint16 listening = server.listen(address, quint16(port));
    if (listening == 0) {
        QTextStream(stderr) << "Der Server kann nicht an " << address.toString() << ':' << port
                            << " lauschen.\n";
        return 1;
    }
    out << "Ziehungsserver auf http://" << address.toString() << ':' << listening << '\n';
    out.flush();
    // The event loop runs until the application quits, and its exit code is the command's.
    return QCoreApplication::exec();
}

// Writes every setting as one JSON object: booleans and integers as typed values, every other type
// as text.
int runSettingsCommand(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"settings\" erwartet keine weiteren Argumente."));
    QStringList members;
    for (const QString& name : options.settings.names()) {
        QString value;
        switch (options.settings.type(name)) {
        case ControlSettings::Type::Bool:
            value = Json::boolean(options.settings.boolean(name));
            break;
        case ControlSettings::Type::Integer:
            value = Json::number(options.settings.integer(name));
            break;
        default:
            value = Json::string(options.settings.textOf(name));
            break;
        }
        // Each member is built from the name's JSON string, a colon and the value.
        members << Json::string(name) + QLatin1Char(':') + value;
    }
    // The refusal goes to stderr, while the object still shows the settings as parsing left them.
    if (!options.settingsRefusal.isEmpty())
        QTextStream(stderr) << options.settingsRefusal << '\n';
    out << '{' << members.join(QLatin1Char(',')) << "}\n";
    return 0;
}

// Builds a ticket from a tip file or the stored sheet, together with the options and settings. It
// then asks the product server for a link through PortalLink and prints it.
int runLinkCommand(const CliOptions& options, QTextStream& out) {
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"link\" erwartet keine weiteren Argumente."));
    const ControlSettings& settings = options.settings;

    // The tips: a tip file, else the tip sheet as the window stored it.
    SheetRows rows;
    QString losNr = settings.text(QStringLiteral("Losnummer"));
    if (const auto file = options.value(QStringLiteral("file"))) {
        const TipFiles::LoadedTips loaded = TipFiles::readTipFile(TextFile::read(*file));
        // A row the file leaves out keeps the default-constructed cells of SheetRows.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (loaded.rows[row])
                rows[row] = *loaded.rows[row];
        }
        // The file's ticket number replaces the stored one when the file has one.
        losNr = loaded.losNr.value_or(losNr);
    } else {
        for (int row = 1; row <= TipSheet::Rows; ++row) {
            for (int position = 1; position <= TipSheet::Positions; ++position)
                rows[std::size_t(row - 1)][std::size_t(position - 1)] =
                    TipSheet::normalizedCell(settings.text(TipSheet::cellName(row, position)));
        }
    }
    PortalLink::Ticket ticket;
    const std::optional<QString> givenLosNr = options.value(QStringLiteral("losnr"));
    // --losnr is checked here only for its length, and it overrides both the file's and the stored
    // ticket number.
    if (givenLosNr && givenLosNr->size() > 7)
        throw UsageError(
            QStringLiteral("--losnr erwartet höchstens 7 Ziffern, nicht \"%1\".").arg(*givenLosNr));
    ticket.losNr = givenLosNr.value_or(losNr);
    // presetDays picks the preset from today's date and the saturdaysOnly rule; its saturday flag
    // sets the default for --days.
    const TicketNumber::Days preset =
        TicketNumber::presetDays(Clock::today(), settings.rules().saturdaysOnly);
    // The value is upper-cased, so "sm" is accepted, and "-" chooses neither day. Example: SM sets
    // both flags, while M sets only wednesday.
    const QString days = options.value(QStringLiteral("days"))
                             .value_or(QString(preset.saturday ? QStringLiteral("S") : QStringLiteral("M")))
                             .toUpper();
    if (!QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("SM"), QStringLiteral("MS"),
                     QStringLiteral("-")}
             .contains(days))
        throw UsageError(QStringLiteral("--days erwartet S, M, SM oder -."));
    ticket.saturday = days.contains(QLatin1Char('S'));
    ticket.wednesday = days.contains(QLatin1Char('M'));
    // Each add-on is on when its switch is given or when its setting is 1.
    ticket.spiel77 = options.value(QStringLiteral("spiel77")).has_value() ||
                     settings.integer(QStringLiteral("Spiel77Ja")) == 1;
    ticket.super6 = options.value(QStringLiteral("super6")).has_value() ||
                    settings.integer(QStringLiteral("Super6Ja")) == 1;
    ticket.gluecksspirale = options.value(QStringLiteral("gs")).has_value();
    bool ok = true;
    // The default is the rules' tipCount; the result must lie from 1 to 14.
    const int tips =
        options.value(QStringLiteral("tips")).value_or(QString::number(settings.rules().tipCount)).toInt(&ok);
    if (!ok || tips < 1 || tips > 14)
        throw UsageError(QStringLiteral("--tips erwartet eine Zahl von 1 bis 14."));

    // The base request, as the window makes it.
    HttpClient::Options http;
    http.proxyHost = settings.text(QStringLiteral("ProxyHostEdit")).trimmed();
    // An empty optional from proxyPort is refused as a usage error.
    const std::optional<quint16> port = HttpClient::proxyPort(settings.text(QStringLiteral("ProxyPortEdit")));
    if (!port)
        throw UsageError(QStringLiteral("Der Proxy-Port ist keine gültige Portnummer."));
    http.proxyPort = *port;
    const QString server = settings.text(QStringLiteral("ProductServer"));
    // The ProductServer setting goes through the same addressRefusal check as serve's --base-link.
    if (const QString refusal = PortalLink::addressRefusal(server); !refusal.isEmpty())
        throw UsageError(QStringLiteral("ProductServer: %1").arg(refusal));
    HttpClient client;
    const PortalLink::Answer answer = PortalLink::request(client, http, server, ticket, rows, tips);
    // Only a link reaches stdout; each other outcome becomes a CommandFailure with its text.
    switch (answer.outcome) {
    case PortalLink::Answer::Outcome::NoConnection:
        throw CommandFailure(answer.text + QLatin1Char('.'));
    case PortalLink::Answer::Outcome::ServerMessage:
        throw CommandFailure(QStringLiteral("Der Server meldet: ") + answer.text.simplified());
    case PortalLink::Answer::Outcome::Refused:
        throw CommandFailure(answer.text);
    case PortalLink::Answer::Outcome::Link:
        break;
    }
    out << answer.text << '\n';
    return 0;
}
