#pragma once

#include "check/prize_class.h"
#include "draws/current_draw.h"
#include "tips/tip_sheet.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

// The result of checking one tip against the current draw.
struct CheckResult {
    int Gewinn = 0;               // tip numbers equal to a winning number
    std::array<int, 9> Treffer{}; // index 1..6: 0 no hit, 1 winning number, 2 Zusatzzahl
    bool Zusatz = false;          // a tip number equals the Zusatzzahl (draws before the cut-over)
    bool Super = false;           // the last digit of the ticket number equals the Superzahl
};

// Checks a tip (six texts) against the draw. Each different tip number from 1 to 49 counts once: a
// number typed twice, or drawn twice in a damaged record, is one hit (marked at its first position),
// and numbers outside 1 to 49 never match. A text that is not a decimal integer ends the check at
// that point: the numbers are read while the first winning number is compared, so only the positions
// before it have been compared, and only with that first number.
CheckResult Zettelcheck(const std::array<QString, 6>& tip, const CurrentDraw& draw, const QString& LosNr);

// Repeated: the cell's number stands more than once in the row (an input error).
enum class CellMark { None, Hit, Zusatzzahl, Repeated };

// One row of the tip sheet after the full check.
struct RowCheck {
    bool complete = false;        // all six cells hold numbers; otherwise nothing else is set
    std::array<int, 6> numbers{}; // sorted ascending
    int crossSum = 0;
    CheckResult result;
    std::array<CellMark, 6> marks{};
    bool repeated = false; // a number stands more than once: the row never wins
    bool wins = false;
    QString hitLabel;  // "3", "3 + Z", "2 + S", "5 + Z + S"
    PrizeClass prize;  // by the rules of the draw's date; no class for a row with a repeated number
    QString prizeText; // "Gewinnklasse 8: 3 Richtige", with a note where a value was unknown
};

RowCheck checkRow(const std::array<QString, 6>& cells, const CurrentDraw& draw, const QString& LosNr);

// Whether the draw's Zusatzzahl is known (a draw before the cut-over with one stored), and whether a
// Superzahl hit can be told (a draw from 07.12.1991 on and a ticket number with its seventh digit).
bool zusatzzahlKnown(const CurrentDraw& draw);
bool superzahlKnown(const CurrentDraw& draw, const QString& LosNr);
// The prize class of a checked tip of six different numbers.
PrizeClass rowPrize(const CheckResult& result, const CurrentDraw& draw, const QString& LosNr);

// Rows per hit count 0..6, without and with a Zusatzzahl hit; a hit count outside 0..6 (none the tip
// check gives) would count at the nearest end.
struct Statistik {
    std::array<std::array<int, 2>, 7> rows{};
    void reset() { rows = {}; }
    void count(const CheckResult& result) {
        const std::size_t hits = static_cast<std::size_t>(std::clamp(result.Gewinn, 0, 6));
        ++rows[hits][result.Zusatz ? 1 : 0];
    }
};

// The ticket label after the full check; nullopt when the label is left as it is.
struct TicketLabel {
    QString caption;
    bool red = false;
};
std::optional<TicketLabel> ticketLabel(const QString& LosNr, const CurrentDraw& draw, bool spiel77,
                                       bool super6, const QString& scheinNrText);
