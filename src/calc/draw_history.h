#pragma once

#include "draws/draw_record.h"
#include "draws/draw_window.h"

#include <QtGlobal>

#include <array>
#include <vector>

// The draws in a form made for the calculation's history tests: per draw its day, weekday class and
// a bit mask of its winning numbers. Answers exactly what reading the draw file and checking the tip
// with the tip check would answer, damaged records included (each different number counts once).
class DrawHistory {
public:
    DrawHistory() = default;
    explicit DrawHistory(const std::vector<DrawRecord>& draws);

    int size() const { return int(days_.size()); }

    // Whether the tip (a mask of six different numbers) has fewer than `x` hits in every draw with
    // `startDay` < day <= `endDay` that passes the weekday filter. A hit is a winning number of the
    // draw in the tip; with `countZusatzzahl`, a Zusatzzahl in the tip (draws before the cut-over)
    // adds one more.
    bool fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                       bool wednesdayDraws, bool countZusatzzahl) const;

private:
    enum Flags : quint8 { Weekend = 1, Wednesday = 2 };

    // One entry per draw, in file order, kept in separate arrays so the scan reads little memory.
    std::vector<double> days_;         // the whole day
    std::vector<quint64> masks_;       // winning numbers 1..49
    std::vector<quint8> flags_;        // weekday class
    std::vector<quint8> zusatzzahlen_; // 0 when none or on/after the cut-over
    bool ascending_ = true;
};

quint64 numberMask(const int* numbers, int count);
