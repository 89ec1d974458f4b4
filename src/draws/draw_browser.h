#pragma once

#include "draws/draw_record.h"

#include <QDate>

#include <optional>
#include <vector>

enum class StepDirection { Back, Forward };

// Where a step of the draw browser ends.
struct BrowseStep {
    int position = 0;            // index of the draw shown after the step
    bool moved = false;          // false: no draw in the stepping direction passes the weekday filter
    StepDirection lastDirection; // direction of the last single step (a forward step may turn round)
};

// One step from `position` to the previous or next draw of `draws` (file order), skipping draws of a
// weekday class that is switched off. A filtered newest draw turns a forward step round; when no
// draw in the stepping direction passes, the step stays on `position`. `draws` must not be empty.
BrowseStep browseStep(const std::vector<DrawRecord>& draws, int position, StepDirection direction,
                      bool weekendDraws, bool wednesdayDraws);

// Whether the weekday filter of the browser skips a draw of this date.
bool browserSkips(const QDate& date, bool weekendDraws, bool wednesdayDraws);

// The draw chosen for a date: the first one dated on or after it, else the newest one.
struct DrawChoice {
    int position = 0;
    DrawRecord record;
    bool firstOfFile = false;
};
std::optional<DrawChoice> chooseDrawOnOrAfter(const std::vector<DrawRecord>& draws, const QDate& target);

// chooseDrawOnOrAfter for targets that never go back (a later target's draw is never earlier in the
// file): each choice reads only the draws passed since the one before. A target that goes back starts
// again from the first draw.
class DrawChooser {
public:
    explicit DrawChooser(const std::vector<DrawRecord>& draws) : draws_(draws) {}
    std::optional<DrawChoice> choose(const QDate& target);

private:
    const std::vector<DrawRecord>& draws_;
    std::size_t next_ = 0; // every draw before it is dated before the last target
    QDate last_;
};
