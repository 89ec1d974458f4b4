#pragma once

#include "draws/draw_record.h"
#include "draws/draw_window.h"

#include <QtGlobal>

#include <vector>

// The draws in a form made for the calculation's history tests: per draw its day, weekday class and
// a bit mask of its winning numbers. Answers exactly what reading the draw file and checking the tip
// with the tip check would answer, damaged records included.
class DrawHistory {
public:
    DrawHistory() = default;
    explicit DrawHistory(const std::vector<DrawRecord>& draws);

    int size() const { return int(entries_.size()); }

    // Whether the tip (a mask of six different numbers) has fewer than `x` hits in every draw with
    // `startDay` < day <= `endDay` that passes the weekday filter. A hit is a winning number of the
    // draw in the tip; with `countZusatzzahl`, a Zusatzzahl in the tip (draws before the cut-over)
    // adds one more.
    bool fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                       bool wednesdayDraws, bool countZusatzzahl) const;

private:
    struct Entry {
        double day;
        quint64 mask; // winning numbers 1..49 (sound draws)
        std::array<quint8, 6> numbers;
        quint8 zusatzzahl; // 0 when the draw has none or is on or after the cut-over
        bool sound;        // six different numbers from 1 to 49
        WeekdayClass weekday;
    };
    int hits(const Entry& entry, quint64 tipMask, bool countZusatzzahl) const;

    std::vector<Entry> entries_;
    bool ascending_ = true;
};

quint64 numberMask(const int* numbers, int count);
