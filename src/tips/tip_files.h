#pragma once

#include "core/message_catalogue.h"
#include "tips/tip_sheet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The cells of the 14 rows of the tip sheet.
using SheetRows = std::array<std::array<QString, TipSheet::Positions>, TipSheet::Rows>;

namespace TipFiles {

// The tip file as saved: 14 row lines ("3,11,17,28,40,49"; an empty row ",,,,,") and the ticket line.
QStringList tipFileLines(const SheetRows& rows, const QString& losNr);

// The date a saved tip file is named after: the draw after the end date (Sunday and Wednesday + 3
// days, Saturday + 4), on any other weekday today.
QDate proposedDate(const QDate& endDate, const QDate& today);
// "yyyymmdd.qtf".
QString proposedFileName(const QDate& endDate, const QDate& today);

// One line into six cells: positions 1 to 5 up to the next comma, position 6 up to a colon, else up
// to a comma, else the rest; every cell as the tip sheet keeps it (a number 1 to 49, else empty).
std::array<QString, TipSheet::Positions> parseRow(const QString& line);

// What a tip file gives: a row for each line read as a row, and the ticket number when the file
// names one. Rows 1 to 12 come from lines 1 to 12; lines 13 and 14 are rows when they hold a comma,
// otherwise the ticket number; line 15 is the ticket number. A line with a comma is never taken as
// the ticket number.
struct LoadedTips {
    std::array<std::optional<std::array<QString, TipSheet::Positions>>, TipSheet::Rows> rows;
    std::optional<QString> losNr;
};
LoadedTips readTipFile(const QStringList& lines);
// Whether the lines can be a tip file at all: text without control characters (a binary file, an
// image, is none). Loading such a file would only empty the sheet.
bool isTipText(const QStringList& lines);

// The hand-over tip file: one line per present row (first cell not empty), the six cells each
// followed by a comma, then the Superzahl digit: "3,11,17,28,40,49,7".
QStringList handOverLines(const SheetRows& rows, int superzahlDigit);
// "<home>Tipps/<aktDatum yyyymmdd>.qtf".
QString handOverPath(const QString& home, const QDate& aktDatum);

// The date the tip text is meant for: the current draw plus 7 days, or with both weekday boxes
// checked 3 after a Wednesday draw and 4 after any other.
QDate tipTextDate(const QDate& currentDraw, bool saturdays, bool wednesdays);
// "Tipp.txt": title line, 46 "~", an empty line, a line per present row (" 1. Tipp:  3    9   17 ...").
// nullopt (and `problem` set) when a present row has a cell that is not a number.
std::optional<QStringList> tipTextLines(const SheetRows& rows, const QDate& drawDate,
                                        const MessageCatalogue& texts, QString* problem);

} // namespace TipFiles
