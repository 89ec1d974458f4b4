#pragma once

#include "draws/draw_record.h"
#include "draws/draw_window.h"

#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

// The draws in a form made for the calculation's history tests: per draw its day, weekday class and
// a bit mask of its winning numbers. Answers exactly what reading the draw file and checking the tip
// with the tip check would answer, damaged records included (each different number counts once).
//
// A test asks whether any draw of a window has at least X hits with the tip. The answer comes from an
// index built on first use for each X (and for the Zusatzzahl counted or not): every X-number subset
// of every draw's numbers, mapped to the days of the draws that hold it, per weekday class. A tip then
// costs C(6, X) lookups and a range check on the window instead of a scan of every draw.
class DrawHistory {
public:
    DrawHistory();
    explicit DrawHistory(const std::vector<DrawRecord>& draws);

    int size() const { return int(days_.size()); }

    // Whether the tip (a mask of six different numbers) has fewer than `x` hits in every draw with
    // `startDay` < day <= `endDay` that passes the weekday filter. A hit is a winning number of the
    // draw in the tip; with `countZusatzzahl`, a Zusatzzahl in the tip (draws before the cut-over)
    // adds one more.
    bool fewerHitsThan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                       bool wednesdayDraws, bool countZusatzzahl) const;
    // The same answer from a scan of every draw in the window: the reference the index is held to.
    bool fewerHitsThanByScan(quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                             bool wednesdayDraws, bool countZusatzzahl) const;

private:
    enum Flags : quint8 { Weekend = 1, Wednesday = 2 };
    struct SubsetIndex;
    struct Indexes;
    const SubsetIndex& subsetIndex(int x, bool countZusatzzahl) const;
    SubsetIndex buildIndex(int x, bool countZusatzzahl) const;
    // Whether draw `i` is in the window, passes the weekday filter and has at least `x` hits.
    bool reaches(std::size_t i, quint64 tipMask, int x, double startDay, double endDay, bool weekendDraws,
                 bool wednesdayDraws, bool countZusatzzahl) const;

    // One entry per draw, in file order, kept in separate arrays so the scan reads little memory.
    std::vector<double> days_;         // the whole day
    std::vector<quint64> masks_;       // winning numbers 1..49
    std::vector<quint8> flags_;        // weekday class
    std::vector<quint8> zusatzzahlen_; // 0 when none or on/after the cut-over
    bool ascending_ = true;
    // Draws whose Zusatzzahl is one of their winning numbers (a damaged record): counted twice with
    // the Zusatzzahl, so their seven-number set does not say their hits; scanned apart.
    std::vector<int> zusatzzahlTwice_;
    std::shared_ptr<Indexes> indexes_; // built on first use, shared by copies (the draws never change)
};

quint64 numberMask(const int* numbers, int count);
