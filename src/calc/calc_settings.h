#pragma once

#include "core/calc_rules.h"
#include "draws/draw_window.h"

#include <QDate>

class ControlSettings;

// What a calculation reads: its rules and the draw window's dates. The calculation takes a fresh
// snapshot whenever the window may have changed them.
struct CalcSettings {
    CalcRules rules;
    QDate start; // DateTimePicker2
    QDate end;   // DateTimePicker1

    DrawWindow drawWindow(bool startInclusive) const {
        return {start, end, startInclusive, rules.weekendDraws, rules.wednesdayDraws};
    }

    static CalcSettings fromControls(const ControlSettings& controls, const QDate& end);
};
