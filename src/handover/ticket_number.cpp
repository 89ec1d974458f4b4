/*
 * Works out the seven ticket digits and the ticket price for the submission dialog. digitsOf and
 * text convert between a number string and its digits. chooseSuperzahl reads the Superzahl
 * frequency and overdue charts to fix digit 7, and propose draws the other six until matches finds
 * no stored Spiel 77 or Super 6 result at the test level. searchMessage and proposalNote turn
 * those comparisons into dialog text, with neverDrawnReach giving the date the check reaches.
 * tipPrice, price and priceLine compute and word the cost, and presetDays picks the starting draw
 * day.
 */
#include "handover/ticket_number.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "stats/digit_statistics.h"

#include <algorithm>

namespace TicketNumber {

std::optional<Digits> digitsOf(const QString& number) {
    if (number.size() != 7)
        return std::nullopt;
    Digits digits{};
    for (int i = 0; i < 7; ++i) {
        const QChar c = number.at(i);
        // Only ASCII 0 to 9 count: "12a4567" gives nullopt, as does the six-character "123456" at
        // the size check.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digits[std::size_t(i)] = c.unicode() - '0';
    }
    return digits;
}

QString text(const Digits& digits) {
    QString result;
    for (const int digit : digits)
        result += QString::number(digit);
    return result;
}

namespace {

std::array<double, 10> digitValues(const ChartData& chart) {
    std::array<double, 10> values{};
    // Points outside 0 to 9 are ignored, and a digit the chart lacks keeps the value 0.
    for (const ChartPoint& point : chart.points) {
        if (point.x >= 0 && point.x <= 9)
            values[std::size_t(point.x)] = point.value;
    }
    return values;
}

// The digit with the smallest (or largest) value among those `allowed`, lowest on ties; -1 if none.
int extremeDigit(const std::array<double, 10>& values, const std::array<bool, 10>& allowed, bool largest) {
    int best = -1;
    for (int digit = 0; digit <= 9; ++digit) {
        if (!allowed[std::size_t(digit)])
            continue;
        const double value = values[std::size_t(digit)];
        // The strict comparison keeps the earlier digit on equal values, so ties go to the lowest
        // digit.
        if (best < 0 || (largest ? value > values[std::size_t(best)] : value < values[std::size_t(best)]))
            best = digit;
    }
    return best;
}

std::array<bool, 10> allDigits() {
    std::array<bool, 10> all;
    all.fill(true);
    return all;
}

} // namespace

int chooseSuperzahl(SuperzahlRule rule, bool excludeRecent, int x, const std::vector<DrawRecord>& draws,
                    const DrawWindow& window, SeededRandom& random, const MessageCatalogue& texts) {
    switch (rule) {
    case SuperzahlRule::Random: {
        if (!excludeRecent)
            return int(random.below(10));
        const std::array<double, 10> overdue = digitValues(superzahlOverdue(draws, window, texts));
        // If no digit reaches x, the retry loop below could not stop, so any random digit is taken
        // instead.
        if (std::all_of(overdue.begin(), overdue.end(), [x](double value) { return value < x; }))
            return int(random.below(10)); // every digit excluded: none can be avoided
        int digit = 0;
        // Retries until the drawn digit's overdue value is at least x; the check above ensures
        // such a digit exists.
        do
            digit = int(random.below(10));
        while (overdue[std::size_t(digit)] < x);
        return digit;
    }
    case SuperzahlRule::LeastFrequent: {
        const std::array<double, 10> frequency = digitValues(superzahlFrequency(draws, window, texts));
        if (!excludeRecent)
            return extremeDigit(frequency, allDigits(), false);
        const std::array<double, 10> overdue = digitValues(superzahlOverdue(draws, window, texts));
        std::array<bool, 10> allowed{};
        for (std::size_t digit = 0; digit < 10; ++digit)
            allowed[digit] = overdue[digit] > x;
        const int digit = extremeDigit(frequency, allowed, false);
        // With every digit excluded, allowed is all false and extremeDigit returns -1, so the
        // choice falls back to all digits.
        return digit >= 0 ? digit : extremeDigit(frequency, allDigits(), false);
    }
    case SuperzahlRule::LongestOverdue:
        return extremeDigit(digitValues(superzahlOverdue(draws, window, texts)), allDigits(), true);
    }
    return 0;
}

bool matches(const Digits& digits, const DrawRecord& record, int level) {
    const std::array<int, 7> spiel77 = record.spiel77();
    const std::array<int, 6> super6 = record.super6();
    // From which ticket digit (0-based) the comparison runs, for Spiel 77 and for Super 6.
    const int from = std::clamp(level, 1, 4) - 1;
    const int spielFrom = level <= 1 ? 0 : from;
    const int superFrom = std::max(1, from);
    // A game whose digits the draw lacks matches nothing.
    bool spiel = record.knowsSpiel77(), super = record.knowsSuper6();
    for (int i = spielFrom; i < 7; ++i)
        spiel = spiel && digits[std::size_t(i)] == spiel77[std::size_t(i)];
    for (int i = superFrom; i < 7; ++i)
        super = super && digits[std::size_t(i)] == super6[std::size_t(i - 1)];
    return spiel || super;
}

Proposal propose(int superzahl, int level, const std::vector<DrawRecord>& draws, SeededRandom& random) {
    Proposal proposal;
    proposal.level = level;
    const auto draw = [&] {
        for (int i = 0; i < 6; ++i)
            proposal.digits[std::size_t(i)] = int(random.below(10));
        proposal.digits[6] = superzahl;
    };
    draw();
    // Starts at 1 to count the first draw, so each level allows 1000 candidates before it is
    // lowered and the count starts over.
    int rejections = 1;
    while (proposal.level > 0) {
        // Each candidate is compared with every stored draw. The level only falls, so the loop
        // ends at level 0 at the latest.
        const bool rejected = std::any_of(draws.begin(), draws.end(), [&](const DrawRecord& record) {
            return matches(proposal.digits, record, proposal.level);
        });
        if (!rejected)
            break;
        draw();
        if (++rejections > 1000) {
            --proposal.level;
            rejections = 1;
        }
    }
    return proposal;
}

QString neverDrawnReach(const std::vector<DrawRecord>& draws) {
    QDate lastKnown;
    for (const DrawRecord& record : draws) {
        // Only draws that know one of the two games count, since matches and searchMessage find
        // nothing in the others.
        if (record.knowsSpiel77() || record.knowsSuper6())
            lastKnown = std::max(lastKnown, record.date());
    }
    if (!lastKnown.isValid())
        return OwnText::tr("(keine gespeicherte Ziehung kennt Spiel 77 oder Super 6)");
    return OwnText::tr("(geprüft bis zum %1)").arg(Formats::date(lastKnown));
}

QString proposalNote(const Proposal& proposal, const std::vector<DrawRecord>& draws) {
    if (proposal.level <= 0)
        return OwnText::tr("Ohne Vergleich mit den gezogenen Zahlen vorgeschlagen.");
    return OwnText::tr("Nie als Spiel 77 oder Super 6 gezogen %1").arg(neverDrawnReach(draws));
}

QString searchMessage(const Digits& digits, const std::vector<DrawRecord>& draws) {
    for (const DrawRecord& record : draws) {
        // Records are searched in the order given and the first hit answers. When one record
        // matches both games, the Super 6 wording wins.
        const bool spiel =
            record.knowsSpiel77() && std::equal(digits.begin(), digits.end(), record.spiel77().begin());
        const std::array<int, 6> super6 = record.super6();
        const bool super =
            record.knowsSuper6() && std::equal(digits.begin() + 1, digits.end(), super6.begin());
        if (spiel || super)
            return (super ? OwnText::tr("LosNr. wurde am %1 bei der Super 6 gezogen")
                          : OwnText::tr("LosNr. wurde am %1 im Spiel 77 gezogen"))
                .arg(record.date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    return OwnText::tr("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen") + QLatin1Char(' ') +
           neverDrawnReach(draws);
}

std::optional<double> tipPrice(const QDate& day) {
    struct Period {
        QDate from;
        double euros;
    };
    // Newest first; before the first no price is established here.
    static const Period prices[] = {
        {QDate(2020, 9, 23), 1.20}, {QDate(2013, 5, 3), 1.00}, {QDate(2002, 1, 1), 0.75}};
    for (const Period& period : prices) {
        if (day >= period.from)
            return period.euros;
    }
    return std::nullopt;
}

std::optional<double> price(int tips, bool spiel77, bool super6, bool gluecksspirale, bool saturday,
                            bool wednesday, double oneDayFee, double bothDaysFee, const QDate& today,
                            bool zeroWithoutDay) {
    // Checked before the tip price, so a ticket without a day costs 0 even on a day with no
    // established price.
    if (zeroWithoutDay && !saturday && !wednesday)
        return 0.0;
    const std::optional<double> perTip = tipPrice(today);
    if (!perTip)
        return std::nullopt;
    double perDay = tips * *perTip;
    perDay += (spiel77 ? Spiel77Price : 0.0) + (super6 ? Super6Price : 0.0);
    const double perWeek = gluecksspirale ? GluecksspiralePrice : 0.0; // drawn on Saturdays only
    // Example with both fees 0: two tips at 1,20 plus Spiel 77 give 2,40 + 2,50 = 4,90 per day.
    // Both days make 9,80, and the Glücksspirale adds 5,00 once, for 14,80.
    return (saturday && wednesday ? perDay * 2 + bothDaysFee : perDay + oneDayFee) + perWeek;
}

QString priceLine(const std::optional<double>& euros, int tips, const QDate& today,
                  bool gluecksspiraleOnBothDays) {
    if (!euros)
        return OwnText::tr("Preis am %1 nicht bekannt").arg(Formats::date(today));
    const std::optional<double> perTip = tipPrice(today);
    // A zero price, or a day without a tip price, is shown as the bare amount without the
    // breakdown.
    if (*euros == 0.0 || !perTip)
        return priceText(*euros);
    const QString tipsText = tips == 1 ? OwnText::tr("Tipp") : OwnText::tr("Tipps");
    if (gluecksspiraleOnBothDays)
        return OwnText::tr("%1 (%2 %3 zu je %4, Glücksspirale 1×)")
            .arg(priceText(*euros))
            .arg(tips)
            .arg(tipsText)
            .arg(priceText(*perTip));
    return OwnText::tr("%1 (%2 %3 zu je %4)")
        .arg(priceText(*euros))
        .arg(tips)
        .arg(tipsText)
        .arg(priceText(*perTip));
}

QString priceText(double euros) {
    return Formats::currency(euros);
}

Days presetDays(const QDate& today, bool saturdaysOnly) {
    if (saturdaysOnly)
        return {true, false};
    // Sunday to Wednesday preset Wednesday; Thursday, Friday and Saturday fall to the default,
    // which presets Saturday.
    switch (today.dayOfWeek()) {
    case Qt::Sunday:
    case Qt::Monday:
    case Qt::Tuesday:
    case Qt::Wednesday:
        return {false, true};
    default:
        return {true, false};
    }
}

} // namespace TicketNumber
