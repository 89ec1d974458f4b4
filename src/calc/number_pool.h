#pragma once

#include "calc/calc_settings.h"
#include "calc/candidate_check.h"
#include "core/message_catalogue.h"
#include "stats/chart_data.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The weighted list of numbers tips are drawn from: a number occurs as often as it is preferred.
// Entry 0 is a hole (no number). Positions 0 to `end` are in use; `end` is -1 for an empty pool.
struct NumberPool {
    std::vector<quint8> entries;
    int end = -1;

    int at(int position) const { return entries[std::size_t(position)]; }
    std::array<int, 50> counts() const; // entries per number 1..49 in positions 0..end
    int distinctNumbers() const;
};

// The statistics the pool is built from, as the chart shows them.
enum class PoolStatistic { Pairs, Triples, Quads, Frequency, Overdue };

class NumberPoolHost {
public:
    virtual ~NumberPoolHost();
    virtual ChartData statistic(PoolStatistic kind) = 0; // computes it (and shows it, in the window)
    virtual void status(const QString& text) = 0;        // status bar, second panel
};

// Builds the pool from the settings of the page "Statistisch", the statistics and the last three
// draws (everything up to the compaction; the number list dialog is the caller's).
NumberPool buildNumberPool(const CalcSettings& settings, const LastDraws& last, NumberPoolHost& host,
                           const MessageCatalogue& texts);

// Removes the holes of positions 0..end, filling each from the end.
void compactPool(NumberPool& pool);

// One number of the number list: whether it is checked and its weight text.
struct NumberListEntry {
    bool checked = false;
    QString weight;
};

// The pool rebuilt from the number list ("&Rechnen"): position 0 stays a hole, then every checked
// number as often as its weight (0, and a text that is no integer, count as 1; a negative weight
// writes nothing).
NumberPool poolFromNumberList(const std::array<NumberListEntry, 50>& list);

// The number list for a pool: a number is checked when it is in the pool, its weight is its count.
std::array<NumberListEntry, 50> numberListFromPool(const NumberPool& pool);

// A number list file (".qvl"): 49 lines, line n for the number n: the weight of a checked number,
// an empty line for an unchecked one. Saving gives a checked number without weight the weight "1".
QStringList numberListFileLines(std::array<NumberListEntry, 50>& list);
// Reading: a non-empty line checks the number and is its weight; an empty or missing line unchecks
// it with the weight "1".
std::array<NumberListEntry, 50> numberListFromFileLines(const QStringList& lines);
