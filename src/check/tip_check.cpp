#include "check/tip_check.h"

#include <algorithm>

namespace {

// Whether position k of the tip counts: a number 1 to 49 that no earlier position holds. A number
// typed twice counts once, and no number outside 1 to 49 ever matches (not even a damaged draw's 0).
bool counts(const std::array<int, 6>& numbers, int k) {
    const int number = numbers[static_cast<std::size_t>(k)];
    if (number < 1 || number > 49)
        return false;
    return std::find(numbers.begin(), numbers.begin() + k, number) == numbers.begin() + k;
}

// Whether `number` is among the six winning numbers.
bool drawn(const CurrentDraw& draw, int number) {
    for (int i = 1; i <= 6; ++i) {
        if (draw.Zahl[static_cast<std::size_t>(i)] == number)
            return true;
    }
    return false;
}

} // namespace

CheckResult Zettelcheck(const std::array<QString, 6>& tip, const CurrentDraw& draw, const QString& LosNr) {
    CheckResult result;
    std::array<int, 6> numbers{};
    for (int k = 0; k < 6; ++k) {
        const std::optional<int> number = cellNumber(tip[static_cast<std::size_t>(k)]);
        if (!number) {
            // Reading stopped while comparing with the first winning number: positions 1..k-1 count.
            for (int j = 0; j < k; ++j) {
                if (counts(numbers, j) && numbers[static_cast<std::size_t>(j)] == draw.Zahl[1]) {
                    result.Treffer[static_cast<std::size_t>(j + 1)] = 1;
                    ++result.Gewinn;
                }
            }
            return result;
        }
        numbers[static_cast<std::size_t>(k)] = *number;
    }

    // Each different tip number counts once, however often the tip or a damaged draw holds it.
    for (int k = 0; k < 6; ++k) {
        if (counts(numbers, k) && drawn(draw, numbers[static_cast<std::size_t>(k)])) {
            result.Treffer[static_cast<std::size_t>(k + 1)] = 1;
            ++result.Gewinn;
        }
    }
    if (zusatzzahlKnown(draw)) {
        for (int k = 0; k < 6; ++k) {
            if (counts(numbers, k) && numbers[static_cast<std::size_t>(k)] == draw.Zahl[7]) {
                result.Treffer[static_cast<std::size_t>(k + 1)] = 2;
                result.Zusatz = true;
            }
        }
    }
    if (LosNr.size() >= 7 && draw.superzahlKnown) {
        const std::optional<int> last = cellNumber(LosNr.mid(6, 1));
        result.Super = last && *last == draw.Zahl[8];
    }
    return result;
}

// What is unknown stays unknown: a draw without a stored Zusatzzahl, one from before the Superzahl, a
// ticket without a number.
bool zusatzzahlKnown(const CurrentDraw& draw) {
    return draw.zusatzzahlKnown && hasZusatzzahl(draw.Datum1) && draw.Zahl[7] >= 1 && draw.Zahl[7] <= 49;
}

bool superzahlKnown(const CurrentDraw& draw, const QString& LosNr) {
    return draw.superzahlKnown && draw.Datum1 >= superzahlFirstDrawn() && LosNr.size() >= 7 &&
           cellNumber(LosNr.mid(6, 1)).has_value();
}

PrizeClass rowPrize(const CheckResult& result, const CurrentDraw& draw, const QString& LosNr) {
    return prizeClass(draw.Datum1, result.Gewinn,
                      zusatzzahlKnown(draw) ? std::optional<bool>(result.Zusatz) : std::nullopt,
                      superzahlKnown(draw, LosNr) ? std::optional<bool>(result.Super) : std::nullopt);
}

RowCheck checkRow(const std::array<QString, 6>& cells, const CurrentDraw& draw, const QString& LosNr) {
    RowCheck row;
    for (int k = 0; k < 6; ++k) {
        const std::optional<int> number = cellNumber(cells[static_cast<std::size_t>(k)]);
        if (!number)
            return row;
        row.numbers[static_cast<std::size_t>(k)] = *number;
        row.crossSum += *number;
    }
    row.complete = true;
    std::sort(row.numbers.begin(), row.numbers.end());

    std::array<QString, 6> sorted;
    for (int k = 0; k < 6; ++k)
        sorted[static_cast<std::size_t>(k)] = QString::number(row.numbers[static_cast<std::size_t>(k)]);
    row.result = Zettelcheck(sorted, draw, LosNr);
    for (int k = 0; k < 6; ++k) {
        const auto position = static_cast<std::size_t>(k);
        const int hit = row.result.Treffer[position + 1];
        row.marks[position] = hit == 1 ? CellMark::Hit : (hit == 2 ? CellMark::Zusatzzahl : CellMark::None);
        if (std::count(row.numbers.begin(), row.numbers.end(), row.numbers[position]) > 1) {
            row.marks[position] = CellMark::Repeated;
            row.repeated = true;
        }
    }
    const int hits = row.result.Gewinn;
    // A row without six different numbers is no valid tip: it never wins.
    row.wins = !row.repeated && (hits >= 3 || (hits == 2 && row.result.Super && !hasZusatzzahl(draw.Datum1)));
    row.hitLabel = QString::number(hits);
    if (row.result.Zusatz)
        row.hitLabel += QStringLiteral(" + Z");
    if (row.result.Super)
        row.hitLabel += QStringLiteral(" + S");

    if (!row.repeated) {
        row.prize = rowPrize(row.result, draw, LosNr);
        row.prizeText = row.prize.describe(hits, row.result.Zusatz && zusatzzahlKnown(draw),
                                           row.result.Super && superzahlKnown(draw, LosNr));
    }
    return row;
}

namespace {
// Keeps the digits of `drawn` that equal the digit of `ticket` at the same place (from `offset`),
// every other digit becomes "-".
QString digitPattern(const QString& drawn, const QString& ticket, int offset) {
    QString pattern = drawn;
    for (int p = 0; p < pattern.size(); ++p) {
        const int t = p + offset;
        if (t >= ticket.size() || ticket.at(t) != pattern.at(p))
            pattern[p] = QLatin1Char('-');
    }
    return pattern;
}
} // namespace

std::optional<TicketLabel> ticketLabel(const QString& LosNr, const CurrentDraw& draw, bool spiel77,
                                       bool super6, const QString& scheinNrText) {
    if (LosNr.isEmpty() || draw.Spiel77Zahl.isEmpty())
        return std::nullopt;
    TicketLabel label{scheinNrText + QStringLiteral(": ") + LosNr, false};
    // A game whose digits the draw lacks has nothing to compare the ticket with.
    if (spiel77 && draw.spiel77Known) {
        const QString pattern = digitPattern(draw.Spiel77Zahl, LosNr, 0);
        if (pattern.size() >= 7 && pattern.at(6) != QLatin1Char('-'))
            label = {QStringLiteral("Spiel77: ") + pattern, true};
    }
    if (super6 && draw.super6Known) {
        const QString pattern = digitPattern(draw.Super6Zahl, LosNr, 1);
        if (pattern.size() >= 6 && pattern.at(5) != QLatin1Char('-'))
            label = {QStringLiteral("Super6: ") + pattern, true};
    }
    return label;
}
