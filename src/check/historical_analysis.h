#pragma once

#include "core/control_settings.h"
#include "core/message_catalogue.h"
#include "draws/draw_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The window (or the command-line companion) as the two historical analyses see it.
class AnalysisHost {
public:
    virtual ~AnalysisHost();
    // `done` of `total` draws are finished; `date` is the draw being worked on.
    virtual void progress(int done, int total, const QDate& date) = 0;
    // The parameter test calculates the tips with the draws up to `end`.
    virtual void calculating(const QDate& /*end*/) {}
    // Called often, also inside every calculation: handle pending input (at most every few ms).
    virtual void processEvents() {}
    virtual bool stopRequested() = 0;
    // The draw study found a draw with at least the threshold of hits: go on? (false ends it, no report)
    virtual bool continueAfterMatch(const QDate& /*matchDate*/) { return true; }
};

// Rows per hit count 0..6, without [0] and with [1] a Zusatzzahl hit.
using HitTable = std::array<std::array<int, 2>, 7>;

// The parameter test: from the draw chosen for `start`, the tips of the calculation on the day of the
// draw before are checked against each later draw, step by step (3 days with both weekday boxes
// checked, otherwise 6; each step shows the first draw on or after the new date, or the newest). The
// last draw is evaluated twice, as the steps end only when a step finds no later draw.
struct ParameterTestInput {
    ControlSettings controls; // the calculation's settings (CheckBox20 is ignored: no number list dialog)
    QDate start;              // DateTimePicker1
    QDate today;              // where the steps begin to compare from
    quint32 luckyNumber = 0;  // SeededRandom starts from it for every calculation
    std::array<std::optional<std::array<QString, 6>>, 14> locked; // cells of the locked rows
    QString losNr;
};

struct ParameterTestResult {
    bool stopped = false;
    HitTable weekend{}; // draws dated Saturday or Sunday
    HitTable other{};
    int draws = 0;                                     // evaluated draws (the last one twice)
    std::array<std::array<QString, 6>, 14> lastTips{}; // the tip sheet after the last calculation
    QDate lastDate;                                    // DateTimePicker1 at the end
};

ParameterTestResult runParameterTest(const std::vector<DrawRecord>& draws, const ParameterTestInput& input,
                                     AnalysisHost& host, const MessageCatalogue& texts);

// "Test.txt": entry 33, 13 count lines (i "x" and, up to 5, i "x + ZZ"), an empty line, the draws.
QStringList parameterTestReport(const ParameterTestResult& result, const MessageCatalogue& texts);

// The draw study: each draw from the one chosen for `start` on, compared with every earlier draw of
// the draw window (from `windowStart`, no weekday filter) and with the next three draws as the
// browser steps to them (weekday filter applied).
struct DrawStudyInput {
    QDate start;       // DateTimePicker1
    QDate windowStart; // DateTimePicker2
    bool weekendDraws = true;
    bool wednesdayDraws = true;
    int threshold = 6; // a draw with at least this many hits against an earlier draw is asked about
};

struct DrawStudyResult {
    bool stopped = false; // stopped, or the question answered No: no report
    std::array<int, 7> earlier{};
    std::array<int, 7> next1{}, next2{}, next3{};
    int draws = 0;         // draws compared
    int lastPosition = -1; // the draw the study ended on
};

DrawStudyResult runDrawStudy(const std::vector<DrawRecord>& draws, const DrawStudyInput& input,
                             AnalysisHost& host);

// The lines of "Test.rtf": entry 40 and seven counts, then " " and entries 41, 42, 43 each with seven.
QStringList drawStudyReportLines(const DrawStudyResult& result, const MessageCatalogue& texts);

// A rich-text document with one paragraph per line (characters outside ASCII escaped).
QByteArray richTextDocument(const QStringList& lines);

// The reports in the program directory `home` (ending with a separator): "Test.txt" (ANSI, CR LF) and
// "Test.rtf"; each replaces the file only when all was written. Failures throw IoError.
QString parameterTestReportPath(const QString& home);
QString drawStudyReportPath(const QString& home);
void writeParameterTestReport(const QString& home, const QStringList& lines);
void writeDrawStudyReport(const QString& home, const QStringList& lines);
