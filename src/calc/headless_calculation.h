#pragma once

#include "calc/draw_history.h"
#include "calc/growing_statistics.h"
#include "calc/tip_generation.h"
#include "core/control_settings.h"
#include "draws/draw_browser.h"
#include "draws/draw_record.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The last three draws as the calculation captures them: the draw chosen for the end date (the first
// on or after it, else the newest), then two steps back through the draw browser.
LastDraws lastDrawsFor(const std::vector<DrawRecord>& draws, const QDate& end, bool weekendDraws,
                       bool wednesdayDraws);
// The same from the draw already chosen for the end date (nullopt: no draws).
LastDraws lastDrawsFrom(const std::vector<DrawRecord>& draws, const std::optional<DrawChoice>& chosen,
                        bool weekendDraws, bool wednesdayDraws);

// The calculation without a window: settings from a ControlSettings, statistics and the history tests
// computed from the draws (as the window computes them from the draw file), the number list
// confirmed with OK.
class HeadlessCalculationHost : public CalculationHost {
public:
    HeadlessCalculationHost(const std::vector<DrawRecord>& draws, ControlSettings& controls, const QDate& end,
                            const MessageCatalogue& texts);
    // With the history tests' form of `draws` made once for many calculations (it must outlive the host).
    HeadlessCalculationHost(const std::vector<DrawRecord>& draws, const DrawHistory& history,
                            ControlSettings& controls, const QDate& end, const MessageCatalogue& texts);

    const CalcSettings& settings() override { return settings_; }
    const DrawHistory& history() override { return history_; }
    void relax(const CalcRuleRow& rule, int value) override;
    void processEvents() override;
    bool stopRequested() override { return stop_; }
    ListResult numberList(NumberPool&) override { return ListResult::Ok; }
    void rowDone(int row, const std::array<int, 6>& numbers, std::optional<int> crossSum) override;
    ChartData statistic(PoolStatistic kind) override;
    void status(const QString& text) override { statusLog.push_back(text); }

    // Statistics that count on from the last calculation's (the parameter test's steps); it must
    // outlive the host. Without, each statistic counts the whole history.
    void setGrowingStatistics(GrowingStatistics* statistics) { growing_ = statistics; }

    // Called at every processEvents(); tests use it to request a stop or change a setting.
    std::function<void(HeadlessCalculationHost&)> onEvents;
    void requestStop() { stop_ = true; }

    QStringList statusLog;
    int rowsDone = 0;
    QStringList relaxations; // "CheckBox8=0", "UpDown6=6", ... in order
    int eventsProcessed = 0;

private:
    const std::vector<DrawRecord>& draws_;
    ControlSettings& controls_;
    QDate end_;
    const MessageCatalogue& texts_;
    CalcSettings settings_;
    std::optional<DrawHistory> ownHistory_;
    const DrawHistory& history_;
    bool stop_ = false;
    GrowingStatistics* growing_ = nullptr;
};
