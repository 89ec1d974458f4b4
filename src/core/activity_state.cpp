/*
 * Keeps one entry per Activity in a fixed array indexed by the enum's value; `begin`, `end` and
 * `requestStop` emit `changed` only when they alter the running or stop flag, and `setProgress`
 * writes silently.
 */
#include "core/activity_state.h"

#include <algorithm>

bool ActivityState::isIdle() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; });
}

bool ActivityState::begin(Activity activity) {
    Entry& e = entry(activity);
    if (e.running)
        return false;
    // A fresh start clears the previous run's stop request and progress.
    e = Entry{true, false, 0, 0};
    emit changed();
    return true;
}

void ActivityState::end(Activity activity) {
    Entry& e = entry(activity);
    if (!e.running)
        return;
    e.running = false;
    emit changed();
}

void ActivityState::requestStop(Activity activity) {
    Entry& e = entry(activity);
    if (!e.running || e.stopRequested)
        return;
    e.stopRequested = true;
    emit changed();
}

void ActivityState::requestStopAll() {
    for (int i = 0; i < Count; ++i)
        requestStop(Activity(i));
}

void ActivityState::setProgress(Activity activity, int done, int total) {
    Entry& e = entry(activity);
    e.done = done;
    e.total = total;
}
