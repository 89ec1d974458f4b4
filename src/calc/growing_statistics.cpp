/*
 * Keeps running frequency, overdue and run counts for a draw window whose end only moves forward,
 * adding just the draws between the old end and the new one. statistic asks grow to extend the
 * track for that kind. When grow refuses, the track is cleared and the chart comes from the full
 * statistics functions instead. The incremental path relies on the draws being in date order,
 * which the constructor checks once.
 */
#include "calc/growing_statistics.h"

GrowingStatistics::GrowingStatistics(const std::vector<DrawRecord>& draws, const MessageCatalogue& texts)
    : draws_(draws), texts_(texts) {
    std::optional<qint64> previous;
    for (const DrawRecord& record : draws) {
        const std::optional<qint64> day = DayCounts::wholeDay(record.dayCount);
        // A draw without a whole day, or one earlier than the draw before it, turns off growing
        // for good: grow then returns false on every call.
        if (!day || (previous && *day < *previous)) {
            ascending_ = false;
            break;
        }
        previous = day;
    }
}

bool GrowingStatistics::grow(Track& track, PoolStatistic kind, const DrawWindow& window) {
    if (!ascending_ || !window.end.isValid())
        return false;
    // The window must keep the same start, start inclusivity and weekday filters, and its end must
    // be no earlier than the end already counted. Only then are the counts a prefix of the new
    // window's counts.
    const bool sameWindow = track.started && track.window.start == window.start &&
                            track.window.startInclusive == window.startInclusive &&
                            track.window.weekendDraws == window.weekendDraws &&
                            track.window.wednesdayDraws == window.wednesdayDraws &&
                            track.window.end <= window.end;
    if (!sameWindow) {
        track = Track{};
        track.started = true;
        // The run length is set only on a fresh track. Frequency and Overdue get Quads here but
        // never use runs.
        track.runs.length = kind == PoolStatistic::Pairs     ? RunLength::Pairs
                            : kind == PoolStatistic::Triples ? RunLength::Triples
                                                             : RunLength::Quads;
    }
    track.window = window;
    // The draws are in date order: those up to the end are the next ones, and a draw the window
    // refuses now (before its start, another weekday) it refuses at every later end too.
    const DrawWindow::Days days = window.days();
    const qint64 end = qint64(dayCountFromDate(window.end));
    for (; track.next < draws_.size(); ++track.next) {
        const DrawRecord& record = draws_[track.next];
        // next stays on this draw, so a later call with a further end resumes from it. The
        // dereference relies on ascending_, which holds only when every draw has a whole day.
        if (*DayCounts::wholeDay(record.dayCount) > end)
            break;
        if (!days.accepts(record.dayCount))
            continue;
        switch (kind) {
        case PoolStatistic::Frequency:
            track.frequency.add(record);
            break;
        case PoolStatistic::Overdue:
            track.overdue.add(record);
            break;
        case PoolStatistic::Pairs:
        case PoolStatistic::Triples:
        case PoolStatistic::Quads:
            track.runs.add(record);
            break;
        }
    }
    return true;
}

ChartData GrowingStatistics::statistic(PoolStatistic kind, const DrawWindow& window) {
    Track& track = tracks_[std::size_t(kind)];
    if (!grow(track, kind, window)) {
        // Clearing the track makes the next call start counting afresh.
        track = Track{};
        switch (kind) {
        case PoolStatistic::Frequency:
            return frequencyStatistic(draws_, window, texts_);
        case PoolStatistic::Overdue:
            return overdueStatistic(draws_, window, texts_);
        case PoolStatistic::Pairs:
            return runStatistic(RunLength::Pairs, draws_, window, texts_);
        case PoolStatistic::Triples:
            return runStatistic(RunLength::Triples, draws_, window, texts_);
        case PoolStatistic::Quads:
            return runStatistic(RunLength::Quads, draws_, window, texts_);
        }
    }
    switch (kind) {
    case PoolStatistic::Frequency:
        return frequencyChart(track.frequency, texts_);
    case PoolStatistic::Overdue:
        return overdueChart(track.overdue, texts_);
    default:
        return runChart(track.runs, texts_);
    }
}
