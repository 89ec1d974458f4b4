/*
 * Builds ten-bar charts, one bar per digit 0..9: how often and how long since each Superzahl was
 * drawn, and the same for the Spiel 77 or Super 6 digits. Each function filters the records
 * through a DrawWindow day set, tallies into a ten-slot array and hands it to tenBars, which fixes
 * the axis to the values. The overdue variants store the running draw number of each digit's last
 * appearance and turn it into a distance at the end.
 */
#include "stats/digit_statistics.h"
#include "platform/own_text.h"

#include <algorithm>
#include <array>

namespace {

// These are the earliest dates from which Saturday draws, Wednesday draws and the overdue count
// consider a Superzahl.
const QDate saturdaySuperzahlFrom = superzahlFirstDrawn();
const QDate wednesdaySuperzahlFrom(1995, 12, 1);
const QDate superzahlOverdueFrom(1995, 8, 1);

// Builds bars 0..9 in digit order, all in one colour.
ChartData tenBars(const std::array<int, 10>& counters, BarColour colour) {
    ChartData chart;
    for (int k = 0; k <= 9; ++k)
        chart.points.push_back({k, double(counters[std::size_t(k)]), colour});
    chart.fixAxisToValues();
    return chart;
}

} // namespace

ChartData superzahlFrequency(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                             const MessageCatalogue& texts) {
    // Saturdays from the Superzahl's first draw, Wednesdays from theirs, up to the end.
    const DrawWindow::Days saturdays =
        DrawWindow{std::max(window.start, saturdaySuperzahlFrom), window.end}.days();
    const DrawWindow::Days wednesdays =
        DrawWindow{std::max(window.start, wednesdaySuperzahlFrom), window.end}.days();
    std::array<int, 10> counters{};
    for (const DrawRecord& record : draws) {
        const int weekday = dayOfWeekOfDayCount(record.dayCount);
        const bool counts =
            (window.weekendDraws && weekday == Qt::Saturday && saturdays.accepts(record.dayCount)) ||
            (window.wednesdayDraws && weekday == Qt::Wednesday && wednesdays.accepts(record.dayCount));
        // The bound of 9 keeps the index inside the ten counters, and a record without a known
        // Superzahl adds nothing.
        if (counts && record.knowsSuperzahl() && record.superzahl() <= 9)
            ++counters[record.superzahl()];
    }
    ChartData chart = tenBars(counters, BarColour::Series);
    chart.title = texts.text(3);
    chart.pointText = OwnText::tr("Superzahl %1: %2-mal gezogen");
    return chart;
}

ChartData superzahlOverdue(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts) {
    // Clearing the start flag drops draws on the start date, and the start is then raised so that
    // it never lies before the overdue floor.
    DrawWindow counted = window.withStartInclusive(false);
    counted.start = std::max(counted.start, superzahlOverdueFrom);
    const DrawWindow::Days period = counted.days();
    std::array<int, 10> lastSeen{};
    int seen = 0;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.dayCount))
            continue;
        // A draw whose Superzahl nobody knows is no draw of the Superzahl.
        if (!record.knowsSuperzahl())
            continue;
        // seen numbers only draws with a known Superzahl, so unknown ones lengthen no distance.
        ++seen;
        if (record.superzahl() <= 9)
            lastSeen[record.superzahl()] = seen;
    }
    // The draws since each digit was last drawn (1 in the draw that drew it); all of them for a digit
    // not drawn.
    std::array<int, 10> counters;
    for (std::size_t d = 0; d < counters.size(); ++d)
        counters[d] = lastSeen[d] ? seen - lastSeen[d] + 1 : seen;
    ChartData chart = tenBars(counters, BarColour::Series);
    chart.title = texts.text(38);
    chart.pointText = OwnText::tr("Superzahl %1: seit %2 Ziehungen ausstehend");
    return chart;
}

int digitCount(DigitGame game) {
    return game == DigitGame::Super6 ? 6 : 7;
}

QDate digitStatisticStart(const QDate& start, const QDate& end) {
    // When end lies before start, the result is 365 days before end; otherwise start is returned
    // unchanged.
    return end < start ? end.addDays(-365) : start;
}

ChartData digitStatistic(DigitGame game, int position, DigitMode mode, const std::vector<DrawRecord>& draws,
                         const QDate& start, const QDate& end, const MessageCatalogue& texts) {
    const int n = digitCount(game);
    const int firstByte = game == DigitGame::Super6 ? DrawRecord::Super6First : DrawRecord::Spiel77First;
    // Any position outside 1..n, such as n + 1, selects every position, 0..n-1 in the loop below.
    const bool all = position < 1 || position > n;
    std::array<int, 10> counters{};
    std::array<int, 10> lastSeen{}; // overdue: the draw that last drew the digit
    long long drawCount = 0, digitTotal = 0;
    const DrawWindow::Days period = DrawWindow{start, end, true, true, true}.days();
    const int from = all ? 0 : position - 1;
    const int to = all ? n : position;
    const bool overdue = mode == DigitMode::Overdue;
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.dayCount))
            continue;
        // A draw without this game's digits is not counted (its zeros are no draws of 0).
        if (!(firstByte == DrawRecord::Spiel77First ? record.knowsSpiel77() : record.knowsSuper6()))
            continue;
        ++drawCount;
        for (int i = from; i < to; ++i) {
            // Clamping to 9 keeps the index in range for a stored value above 9.
            const int digit = std::min<int>(record.byte(firstByte + i), 9);
            if (overdue)
                lastSeen[std::size_t(digit)] = int(drawCount);
            else
                ++counters[std::size_t(digit)];
            // digitTotal sums every examined digit. With all positions the title's average is the
            // digit sum per draw; with one position it is the mean digit.
            digitTotal += digit;
        }
    }
    if (overdue) {
        for (std::size_t d = 0; d < counters.size(); ++d)
            counters[d] = lastSeen[d] ? int(drawCount) - lastSeen[d] + 1 : int(drawCount);
    }
    ChartData chart = tenBars(counters, BarColour::Green);
    chart.pointText = mode == DigitMode::HowOften ? OwnText::tr("Ziffer %1: %2-mal gezogen")
                                                  : OwnText::tr("Ziffer %1: seit %2 Ziehungen ausstehend");
    // Without counted draws the title stays nullopt. Three draws with digit sums 5, 6 and 8
    // average 19/3, which is shown as 6.
    if (drawCount > 0) {
        chart.title = texts.text(0) + QStringLiteral("  ") + texts.text(1) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(drawCount))) + QStringLiteral("    ") +
                      texts.text(14) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(double(digitTotal) / double(drawCount)));
    }
    return chart;
}
