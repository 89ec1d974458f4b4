#pragma once

#include "check/tip_check.h"
#include "draws/draw_record.h"
#include "tips/tip_files.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The search of the tip sheet through the draw history: every draw of the period whose weekday the
// search admits is compared with the 14 rows, and every row that reaches the threshold asks whether
// to go on.
namespace HistorySearch {

struct Period {
    QDate start, end;      // both included
    bool saturdays = true; // Saturday and Sunday draws ("Samstag Ziehungen")
    bool wednesdays = true;
};

// Saturday and Sunday draws with `saturdays`, Wednesday draws with `wednesdays`; no other weekday.
bool admits(const Period& period, const QDate& date);

// A row's hit label after a search step: the hits, " + Z" for the Zusatzzahl, " + S" for the
// Superzahl of a draw from 04.05.2013 on; red for a winning row.
struct HitLabel {
    QString text;
    bool red = false;
};
HitLabel hitLabel(const CheckResult& result, const QDate& drawDate);

struct Stop {
    QDate date;
    int row = 0; // 1..14
    CheckResult result;
};

class Host {
public:
    virtual ~Host() = default;
    // A draw is being compared: it becomes the current draw (`position` in the file).
    virtual void searching(const DrawRecord& record, int position) = 0;
    // Row `row` (1..14) was compared with it.
    virtual void rowChecked(int row, const HitLabel& label) = 0;
    // A row reached the threshold: true goes on, false ends the search.
    virtual bool goOn(const Stop& stop) = 0;
    // Called about every 15 ms while the search runs.
    virtual void processEvents() {}
};

struct Result {
    std::vector<Stop> stops;       // in the order asked
    std::array<int, 7> tally{};    // per hit count 0..6: how many comparisons of a complete row reached it
    std::array<int, 10> classes{}; // per prize class 1..9 (index 0 unused): comparisons of a complete row
    int classUnknown = 0;          // comparisons with hits whose class the draw's era does not establish
    int searched = 0;              // draws compared
    bool ended = false;            // ended by "No"
};

// Searches the rows through the draws in file order (labels and stops are as the tip check gives
// them for the row's cells as they stand).
Result search(const std::vector<DrawRecord>& draws, const SheetRows& rows, const QString& losNr,
              int threshold, const Period& period, Host& host);

} // namespace HistorySearch
