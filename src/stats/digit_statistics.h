#pragma once

#include "core/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"

#include <QDate>

#include <vector>

// Superzahl statistics: ten points, one per Superzahl 0..9, axis fixed to the values.

// How often each Superzahl was drawn: Saturday draws from 07.12.1991, Wednesday draws from
// 01.12.1995 on (and not before the window's start), each only with its weekday box ticked; draws
// on other weekdays never count.
ChartData superzahlFrequency(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts);

// For each Superzahl the counted draws since its last appearance, that draw included; the period
// never starts before 01.08.1995 and a draw on its start date does not count.
ChartData superzahlOverdue(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts);

// Spiel 77 and Super 6 digits.
enum class DigitGame { Super6, Spiel77 };
enum class DigitMode { HowOften, Overdue }; // "wie oft", "ausstehend"

int digitCount(DigitGame game); // 6 or 7; position digitCount + 1 means all positions

// The start date the digit statistics use: the start, or one year before the end when the end lies
// before the start (the window keeps that start afterwards).
QDate digitStatisticStart(const QDate& start, const QDate& end);

// The distribution of the digits at `position` (1..n) or of all digits (n + 1) of the draws from
// `start` to `end`, both included, without weekday filter; draws whose digits are all 0 are skipped.
// Green bars, axis fixed to the values.
ChartData digitStatistic(DigitGame game, int position, DigitMode mode, const std::vector<DrawRecord>& draws,
                         const QDate& start, const QDate& end, const MessageCatalogue& texts);
