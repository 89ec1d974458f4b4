#pragma once

#include "draws/draw_record.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The draw the entry dialog starts from: the first draw of `date`, or the newest draw when no draw
// has that date. Throws IoError when the draw file is missing or empty.
DrawRecord prefillDraw(const QString& drawPath, const QDate& date);
// The same from the draws read already (`drawPath` names the file in the error).
DrawRecord prefillDraw(const std::vector<DrawRecord>& draws, const QString& drawPath, const QDate& date);

// What is wrong with an entered draw, or nullopt: six different winning numbers 1 to 49, a Zusatzzahl
// 0 to 49, a Superzahl 0 to 9 and every add-on digit 0 to 9.
std::optional<QString> enteredDrawProblem(const DrawRecord& record);

// Reads one add-on digit as typed: a single digit 0 to 9.
std::optional<int> enteredDigit(const QString& text);

// The draw stored for `date` that entering `record` would replace: nullopt when none is stored for that
// date, or when the stored one is the entered draw itself (winning numbers in any order).
std::optional<DrawRecord> drawReplacedBy(const std::vector<DrawRecord>& draws, const DrawRecord& record);
// "Sa 25.04.15: 3 5 10 14 25 49, Zusatzzahl 7, Superzahl 3, Spiel 77 1234567, Super 6 123456".
QString drawDescription(const DrawRecord& record);

// Stores an entered draw with its winning numbers sorted: appended when it is later than the newest
// draw; otherwise the file is rewritten through a temporary file with the draw at its place, every
// stored draw of its date replaced, and the Wednesday draws before 04.06.1986 left out.
void storeEnteredDraw(const QString& drawPath, DrawRecord record);

// Removes every draw of `date`, rewriting the file through a temporary file.
// Throws IoError when the file holds no draw, or none of that date.
void deleteDraws(const QString& drawPath, const QDate& date);
