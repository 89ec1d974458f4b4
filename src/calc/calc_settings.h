#pragma once

#include "draws/draw_window.h"

#include <QDate>

#include <array>

class ControlSettings;

// The settings a calculation reads: the check boxes CheckBox1..35, the up-down positions
// UpDown1..21 and the draw window's dates. The calculation takes a fresh snapshot whenever the
// window may have changed them.
struct CalcSettings {
    std::array<bool, 36> box{};   // index = check box number
    std::array<int, 22> upDown{}; // index = up-down number
    QDate start;                  // DateTimePicker2
    QDate end;                    // DateTimePicker1

    bool checkBox(int number) const { return box[std::size_t(number)]; }
    int position(int number) const { return upDown[std::size_t(number)]; }
    DrawWindow drawWindow(bool startInclusive) const {
        return {start, end, startInclusive, checkBox(16), checkBox(17)};
    }

    static CalcSettings fromControls(const ControlSettings& controls, const QDate& end);
};
