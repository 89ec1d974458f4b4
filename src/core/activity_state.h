#pragma once

#include <QObject>

#include <array>

// What the window is busy with: the one place its buttons, menus and stop keys read whether a
// calculation, an update, an analysis or a search runs, whether it was asked to stop, and how far it
// got. Several may run at once (an update started while a calculation lets the window work).
class ActivityState : public QObject {
    Q_OBJECT

public:
    enum class Activity { Calculating, Updating, AnalysingParameters, AnalysingDraws, Searching };
    static constexpr int Count = 5;

    bool isRunning(Activity activity) const { return entry(activity).running; }
    bool isIdle() const; // nothing runs
    bool isAnalysing() const {
        return isRunning(Activity::AnalysingParameters) || isRunning(Activity::AnalysingDraws);
    }
    // Starts `activity` with no stop asked and no progress; false, changing nothing, when it runs already.
    bool begin(Activity activity);
    void end(Activity activity);
    // The activity stops at its next step (nothing happens when it does not run).
    void requestStop(Activity activity);
    void requestStopAll(); // the window closes
    bool stopRequested(Activity activity) const { return entry(activity).stopRequested; }
    // How far it got: `done` of `total` (draws, attempts).
    void setProgress(Activity activity, int done, int total);
    int done(Activity activity) const { return entry(activity).done; }
    int total(Activity activity) const { return entry(activity).total; }

    // Begins an activity for as long as it lives (when it could begin: see `began`).
    class Run {
    public:
        Run(ActivityState& state, Activity activity)
            : state_(state), activity_(activity), began_(state.begin(activity)) {}
        ~Run() {
            if (began_)
                state_.end(activity_);
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        bool began() const { return began_; }

    private:
        ActivityState& state_;
        Activity activity_;
        bool began_;
    };

signals:
    void changed(); // an activity began, ended or was asked to stop (not on progress)

private:
    struct Entry {
        bool running = false;
        bool stopRequested = false;
        int done = 0, total = 0;
    };
    const Entry& entry(Activity activity) const { return entries_[std::size_t(activity)]; }
    Entry& entry(Activity activity) { return entries_[std::size_t(activity)]; }
    std::array<Entry, Count> entries_;
};
