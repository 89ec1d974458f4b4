/*
 * Runs a calculation host without a window. Settings come from a ControlSettings and the end date,
 * and the history tests use a DrawHistory that is either built from the draws or lent by the
 * caller. Statistics are counted from the draws, optionally through GrowingStatistics. The whole
 * settings are rebuilt from the controls after each event callback, and the rules are re-read
 * after each relaxation. lastDrawsFor and lastDrawsFrom fill the LastDraws that the candidate
 * check compares tips with.
 */
#include "calc/headless_calculation.h"

#include "draws/draw_browser.h"
#include "stats/run_statistics.h"
#include "stats/statistics.h"

LastDraws lastDrawsFor(const std::vector<DrawRecord>& draws, const QDate& end, bool weekendDraws,
                       bool wednesdayDraws) {
    return lastDrawsFrom(draws, chooseDrawOnOrAfter(draws, end), weekendDraws, wednesdayDraws);
}

LastDraws lastDrawsFrom(const std::vector<DrawRecord>& draws, const std::optional<DrawChoice>& choice,
                        bool weekendDraws, bool wednesdayDraws) {
    LastDraws last;
    // With no draws every value stays 0, which the number mask ignores, so the last-draw tests
    // find no hits.
    if (!choice)
        return last;
    int position = choice->position;
    for (std::size_t d = 0; d < 3; ++d) {
        // The first pass uses the chosen draw itself. Each later pass steps back once through the
        // browser with the same weekday filter.
        if (d > 0)
            position =
                browseStep(draws, position, StepDirection::Back, weekendDraws, wednesdayDraws).position;
        const DrawRecord& record = draws[std::size_t(position)];
        for (int k = 1; k <= 8; ++k)
            last.values[d][std::size_t(k)] = record.byte(k);
    }
    return last;
}

HeadlessCalculationHost::HeadlessCalculationHost(const std::vector<DrawRecord>& draws,
                                                 ControlSettings& controls, const QDate& end,
                                                 const MessageCatalogue& texts)
    : draws_(draws), controls_(controls), end_(end), texts_(texts),
      settings_(CalcSettings::fromControls(controls, end)), ownHistory_(std::in_place, draws),
      history_(*ownHistory_) {
}

HeadlessCalculationHost::HeadlessCalculationHost(const std::vector<DrawRecord>& draws,
                                                 const DrawHistory& history, ControlSettings& controls,
                                                 const QDate& end, const MessageCatalogue& texts)
    : draws_(draws), controls_(controls), end_(end), texts_(texts),
      settings_(CalcSettings::fromControls(controls, end)), history_(history) {
}

void HeadlessCalculationHost::relax(const CalcRuleRow& rule, int value) {
    // When both the working rules and the controls already hold the value, only the log entry is
    // added.
    if (rule.valueIn(settings_.rules) == value && rule.valueIn(controls_.rules()) == value) {
        relaxations
            << QStringLiteral("%1=%2").arg(rule.controlName()).arg(value); // as it was: nothing to read again
        return;
    }
    if (rule.kind == CalcRuleRow::Kind::CheckBox)
        controls_.set(rule.settingName(), value != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    else
        controls_.setInteger(rule.settingName(), value);
    settings_.rules = controls_.rules();
    relaxations << QStringLiteral("%1=%2").arg(rule.controlName()).arg(value);
}

void HeadlessCalculationHost::processEvents() {
    ++eventsProcessed;
    if (onEvents) {
        onEvents(*this);
        // The callback may have changed the controls, so the whole settings are rebuilt. Without a
        // callback they stay as they are.
        settings_ = CalcSettings::fromControls(controls_, end_);
    }
}

void HeadlessCalculationHost::rowDone(int row, const std::array<int, 6>&, std::optional<int>) {
    rowsDone = row;
}

ChartData HeadlessCalculationHost::statistic(PoolStatistic kind) {
    if (growing_)
        return growing_->statistic(kind, settings_.drawWindow(kind == PoolStatistic::Frequency));
    switch (kind) {
    case PoolStatistic::Pairs:
        return runStatistic(RunLength::Pairs, draws_, settings_.drawWindow(false), texts_);
    case PoolStatistic::Triples:
        return runStatistic(RunLength::Triples, draws_, settings_.drawWindow(false), texts_);
    case PoolStatistic::Quads:
        return runStatistic(RunLength::Quads, draws_, settings_.drawWindow(false), texts_);
    case PoolStatistic::Frequency:
        return frequencyStatistic(draws_, settings_.drawWindow(true), texts_);
    case PoolStatistic::Overdue:
        return overdueStatistic(draws_, settings_.drawWindow(false), texts_);
    }
    return {};
}
