/*
 * Checks, describes, stores and deletes draws entered by hand. Validation, description and prefill
 * work on records in memory. storeEnteredDraw reads the file, then either appends the draw or
 * rewrites the file through a temporary. deleteDraws first checks that the date is stored and then
 * rewrites the file without it.
 */
#include "draws/manual_entry.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "draws/draw_calendar.h"
#include "draws/draw_file.h"
#include "draws/draw_window.h"
#include "platform/io_error.h"

#include <algorithm>
#include <bit>

#include <QStringList>

DrawRecord prefillDraw(const QString& drawPath, const QDate& date) {
    return prefillDraw(readAllDraws(drawPath), drawPath, date);
}

DrawRecord prefillDraw(const std::vector<DrawRecord>& draws, const QString& drawPath, const QDate& date) {
    if (draws.empty())
        throw IoError(drawPath, OwnText::tr("Lesen hinter dem Dateiende: die Datei enthält keine Ziehung."));
    const auto found =
        std::find_if(draws.begin(), draws.end(), [&](const DrawRecord& r) { return r.date() == date; });
    // When a date is stored twice, the first match wins; with no match, the last record read
    // stands in.
    return found != draws.end() ? *found : draws.back();
}

std::optional<QString> enteredDrawProblem(const DrawRecord& record) {
    // Each number sets its own bit of a 64-bit mask (bits 1 to 49), so a repeated number sets a
    // bit already set: 3 5 5 10 14 25 gives popcount 5 and the distinctness error.
    quint64 mask = 0;
    for (int k = 1; k <= 6; ++k) {
        if (record.byte(k) < 1 || record.byte(k) > 49)
            return OwnText::tr("Die Gewinnzahlen müssen zwischen 1 und 49 liegen.");
        mask |= quint64(1) << record.byte(k);
    }
    if (std::popcount(mask) != 6)
        return OwnText::tr("Die sechs Gewinnzahlen müssen verschieden sein.");
    if (record.zusatzzahl() > 49)
        return OwnText::tr("Die Zusatzzahl muss zwischen 0 und 49 liegen.");
    if (record.superzahl() > 9)
        return OwnText::tr("Die Superzahl muss zwischen 0 und 9 liegen.");
    // Every byte from the first Spiel 77 digit through the last byte of the record must be a
    // single digit.
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k) {
        if (record.byte(k) > 9)
            return OwnText::tr("Jede Ziffer von Spiel 77 und Super 6 muss zwischen 0 und 9 liegen.");
    }
    return std::nullopt;
}

std::optional<int> enteredDigit(const QString& text) {
    const QString digit = text.trimmed();
    // The text must be exactly one character after trimming: " 7 " gives 7, while "12" and "" give
    // nullopt.
    if (digit.size() != 1 || digit.at(0) < QLatin1Char('0') || digit.at(0) > QLatin1Char('9'))
        return std::nullopt;
    return digit.at(0).digitValue();
}

namespace {
DrawRecord withSortedNumbers(DrawRecord record) {
    std::array<int, 6> numbers = record.numbers();
    std::sort(numbers.begin(), numbers.end());
    record.setNumbers(numbers);
    return record;
}
} // namespace

std::optional<DrawRecord> drawReplacedBy(const std::vector<DrawRecord>& draws, const DrawRecord& record) {
    for (const DrawRecord& stored : draws) {
        if (stored.date() != record.date())
            continue;
        // Filling in what the stored draw lacks replaces nothing; another value, or one left unknown that
        // the stored draw knows, does.
        const bool keepsAll = (!stored.knowsZusatzzahl() || record.knowsZusatzzahl()) &&
                              (!stored.knowsSuperzahl() || record.knowsSuperzahl()) &&
                              (!stored.knowsSpiel77() || record.knowsSpiel77()) &&
                              (!stored.knowsSuper6() || record.knowsSuper6());
        // If the stored draw knows its Superzahl and the entered one leaves it unknown, keepsAll
        // is false, so the stored draw is returned even when every value agrees.
        if (drawDisagreement(stored, record) || !keepsAll)
            return stored;
    }
    return std::nullopt;
}

QString drawDescription(const DrawRecord& record) {
    QStringList numbers;
    for (const int number : record.numbers())
        numbers << QString::number(number);
    const auto shown = [](std::optional<int> value) {
        return value ? QString::number(*value) : UnknownValue;
    };
    return OwnText::tr("%1: %2, Zusatzzahl %3, Superzahl %4, Spiel 77 %5, Super 6 %6")
        .arg(Formats::drawDate(record.date()), numbers.join(QLatin1Char(' ')),
             shown(record.knownZusatzzahl()), shown(record.knownSuperzahl()), record.spiel77Text(),
             record.super6Text());
}

void storeEnteredDraw(const QString& drawPath, DrawRecord record) {
    record = withSortedNumbers(record);

    const std::vector<DrawRecord> stored = readAllDraws(drawPath);
    const bool replaces = std::any_of(stored.begin(), stored.end(),
                                      [&](const DrawRecord& old) { return old.date() == record.date(); });
    // A draw of a date already stored takes that record's place, so only a new date can overflow
    // the file's record limit.
    if (!replaces && qint64(stored.size()) >= DrawFile::MaximumRecords)
        throw IoError(drawPath, drawFileFullReason(qint64(stored.size()), record.date()));
    // A draw later than the newest stored one needs no rewrite; an equal date falls through so the
    // stored draw is replaced.
    if (stored.empty() || record.date() > stored.back().date()) {
        appendDraws(drawPath, {record});
        return;
    }
    const QDate firstWednesdayKept = DrawCalendar::firstWednesdayDraw();
    bool written = false;
    rewriteThroughTemporary(
        drawPath,
        [&](const DrawRecord& old, DrawFile& out) {
            const QDate date = old.date();
            // Wednesday draws older than the first kept Wednesday are dropped from the rewritten
            // file.
            if (weekdayClass(date) == WeekdayClass::Wednesday && date < firstWednesdayKept)
                return;
            // The entered draw goes before the first stored draw of its date or later, and each
            // stored draw of its date is left out: stored dates 1, 5, 9 with an entry for 5 give
            // 1, entry, 9.
            if (date >= record.date() && !written) {
                out.write(record);
                written = true;
            }
            if (date != record.date())
                out.write(old);
        },
        [&](DrawFile& out) {
            // When every stored draw is older, the entered draw ends the file.
            if (!written)
                out.write(record);
        });
}

void deleteDraws(const QString& drawPath, const QDate& date) {
    // A missing file skips both checks and goes straight to the rewrite.
    if (DrawFile(drawPath).exists()) {
        const std::vector<DrawRecord> draws = readAllDraws(drawPath);
        if (draws.empty())
            throw IoError(drawPath,
                          OwnText::tr("Lesen hinter dem Dateiende: die Datei enthält keine Ziehung."));
        // Nothing to delete is no success.
        if (std::none_of(draws.begin(), draws.end(),
                         [&](const DrawRecord& draw) { return draw.date() == date; }))
            throw IoError(drawPath, OwnText::tr("Die Datei enthält keine Ziehung vom %1.")
                                        .arg(date.toString(QStringLiteral("dd.MM.yyyy"))));
    }
    rewriteThroughTemporary(drawPath, [&](const DrawRecord& old, DrawFile& out) {
        if (old.date() != date)
            out.write(old);
    });
}
