/*
 * Finds which draws of a period a search admits, labels a row's hits, and searches the tip sheet
 * through the draw history. `search` first marks each row as complete (six readable cells) and as
 * holding six different numbers. It then walks the draws in file order and hands each admitted
 * draw to the host. Each row is checked against that draw, and the search counts hits and prize
 * classes. A row at the threshold is recorded as a stop, and the host's answer can end the whole
 * search at once.
 */
#include "check/history_search.h"

#include <QElapsedTimer>

#include <algorithm>
#include <bit>

namespace HistorySearch {

bool admits(const Period& period, const QDate& date) {
    if (date < period.start || date > period.end)
        return false;
    switch (date.dayOfWeek()) {
    case Qt::Saturday:
    case Qt::Sunday:
        return period.saturdays;
    case Qt::Wednesday:
        return period.wednesdays;
    default:
        return false;
    }
}

HitLabel hitLabel(const CheckResult& result, const QDate& drawDate) {
    // The Superzahl shows and makes two hits win only for draws without a Zusatzzahl.
    const bool superCounts = result.Super && !hasZusatzzahl(drawDate);
    HitLabel label{QString::number(result.Gewinn), result.Gewinn >= 3 || (result.Gewinn == 2 && superCounts)};
    if (result.Zusatz)
        label.text += QStringLiteral(" + Z");
    if (superCounts)
        label.text += QStringLiteral(" + S");
    return label;
}

Result search(const std::vector<DrawRecord>& draws, const SheetRows& rows, const QString& losNr,
              int threshold, const Period& period, Host& host) {
    Result result;
    std::array<bool, 14> complete{}, different{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        complete[row] = std::all_of(rows[row].begin(), rows[row].end(),
                                    [](const QString& cell) { return cellNumber(cell).has_value(); });
        // One bit per number, clamped to 0..63 so the shift never overflows. Cells 3, 3, 7, 12,
        // 20, 41 set five bits, so the row is not "different".
        quint64 mask = 0;
        for (const QString& cell : rows[row])
            mask |= quint64(1) << std::clamp(cellNumber(cell).value_or(0), 0, 63);
        different[row] = complete[row] && std::popcount(mask) == 6;
    }
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    for (std::size_t position = 0; position < draws.size(); ++position) {
        const DrawRecord& record = draws[position];
        if (!admits(period, record.date()))
            continue;
        // Only admitted draws reach this check, so events are handled at most once per draw and at
        // least 15 ms apart.
        if (sinceEvents.elapsed() >= 15) {
            host.processEvents();
            sinceEvents.restart();
        }
        ++result.searched;
        const CurrentDraw draw = CurrentDraw::fromRecord(record, int(position));
        host.searching(record, int(position));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const CheckResult check = Zettelcheck(rows[row], draw, losNr);
            host.rowChecked(int(row) + 1, hitLabel(check, record.date()));
            if (complete[row])
                ++result.tally[std::size_t(std::clamp(check.Gewinn, 0, 6))];
            if (different[row]) {
                const PrizeClass prize = rowPrize(check, draw, losNr);
                if (prize.number)
                    ++result.classes[std::size_t(*prize.number)];
                else if (!prize.known)
                    ++result.classUnknown;
            }
            if (check.Gewinn < threshold)
                continue;
            const Stop stop{record.date(), int(row) + 1, check};
            result.stops.push_back(stop);
            // "No" returns at once: later rows of this draw and all later draws stay unchecked.
            if (!host.goOn(stop)) {
                result.ended = true;
                return result;
            }
        }
    }
    return result;
}

} // namespace HistorySearch
