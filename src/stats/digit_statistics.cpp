#include "stats/digit_statistics.h"
#include "platform/own_text.h"

#include <algorithm>
#include <array>

namespace {

const QDate saturdaySuperzahlFrom = superzahlFirstDrawn();
const QDate wednesdaySuperzahlFrom(1995, 12, 1);
const QDate superzahlOverdueFrom(1995, 8, 1);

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
    const QDate saturdayStart = std::max(window.start, saturdaySuperzahlFrom);
    const QDate wednesdayStart = std::max(window.start, wednesdaySuperzahlFrom);
    std::array<int, 10> counters{};
    for (const DrawRecord& record : draws) {
        const QDate date = record.date();
        if (date > window.end)
            continue;
        const int weekday = date.dayOfWeek();
        const bool counts = (date >= saturdayStart && weekday == Qt::Saturday && window.weekendDraws) ||
                            (date >= wednesdayStart && weekday == Qt::Wednesday && window.wednesdayDraws);
        if (counts && record.superzahl() <= 9)
            ++counters[record.superzahl()];
    }
    ChartData chart = tenBars(counters, BarColour::Series);
    chart.title = texts.text(3);
    chart.pointText = OwnText::tr("Superzahl %1: %2-mal gezogen");
    return chart;
}

ChartData superzahlOverdue(const std::vector<DrawRecord>& draws, const DrawWindow& window,
                           const MessageCatalogue& texts) {
    DrawWindow period = window.withStartInclusive(false);
    period.start = std::max(period.start, superzahlOverdueFrom);
    std::array<int, 10> counters{};
    for (const DrawRecord& record : draws) {
        if (!period.accepts(record.date()))
            continue;
        for (int& counter : counters)
            ++counter;
        if (record.superzahl() <= 9)
            counters[record.superzahl()] = 1;
    }
    ChartData chart = tenBars(counters, BarColour::Series);
    chart.title = texts.text(38);
    chart.pointText = OwnText::tr("Superzahl %1: seit %2 Ziehungen ausstehend");
    return chart;
}

int digitCount(DigitGame game) {
    return game == DigitGame::Super6 ? 6 : 7;
}

QDate digitStatisticStart(const QDate& start, const QDate& end) {
    return end < start ? end.addDays(-365) : start;
}

ChartData digitStatistic(DigitGame game, int position, DigitMode mode, const std::vector<DrawRecord>& draws,
                         const QDate& start, const QDate& end, const MessageCatalogue& texts) {
    const int n = digitCount(game);
    const int firstByte = game == DigitGame::Super6 ? DrawRecord::Super6First : DrawRecord::Spiel77First;
    const bool all = position < 1 || position > n;
    std::array<int, 10> counters{};
    double drawCount = 0, digitTotal = 0;
    for (const DrawRecord& record : draws) {
        const QDate date = record.date();
        if (date < start || date > end)
            continue;
        // A draw without its add-on digits is not counted (its zeros are no draws of 0).
        if (!record.knowsAddOnDigits())
            continue;
        std::array<int, 7> digits{};
        for (int i = 0; i < n; ++i)
            digits[std::size_t(i)] = std::min<int>(record.byte(firstByte + i), 9);
        const int from = all ? 0 : position - 1;
        const int to = all ? n : position;
        if (mode == DigitMode::Overdue) {
            for (int& counter : counters)
                ++counter;
            for (int i = from; i < to; ++i)
                counters[std::size_t(digits[std::size_t(i)])] = 1;
        } else {
            for (int i = from; i < to; ++i)
                ++counters[std::size_t(digits[std::size_t(i)])];
        }
        ++drawCount;
        for (int i = from; i < to; ++i)
            digitTotal += digits[std::size_t(i)];
    }
    ChartData chart = tenBars(counters, BarColour::Green);
    chart.pointText = mode == DigitMode::HowOften ? OwnText::tr("Ziffer %1: %2-mal gezogen")
                                                  : OwnText::tr("Ziffer %1: seit %2 Ziehungen ausstehend");
    if (drawCount > 0) {
        chart.title = texts.text(0) + QStringLiteral("  ") + texts.text(1) + QStringLiteral(": ") +
                      QString::number(roundHalfEven(drawCount)) + QStringLiteral("    ") + texts.text(14) +
                      QStringLiteral(": ") + QString::number(roundHalfEven(digitTotal / drawCount));
    }
    return chart;
}
