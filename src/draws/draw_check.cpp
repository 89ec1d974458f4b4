/*
 * Checks stored draws for damage and, for the check command, for misplacement, and turns each
 * finding into a line of text. recordDamage puts a date-range test in front of enteredDrawProblem,
 * and damagedRecords lists each record that fails it. damagedOrMisplacedRecords also tests the
 * sound records against the draw calendar and against the date of the last well-placed draw.
 * Record positions count from 1.
 */
#include "draws/draw_check.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "draws/draw_calendar.h"
#include "draws/manual_entry.h"

std::optional<QString> recordDamage(const DrawRecord& record) {
    const QDate date = record.date();
    if (!date.isValid() || date.year() < 1955 || date.year() > 2100)
        return OwnText::tr("Das Datum ist kein Tag zwischen 1955 und 2100.");
    return enteredDrawProblem(record);
}

std::vector<DamagedRecord> damagedRecords(const std::vector<DrawRecord>& records) {
    std::vector<DamagedRecord> damaged;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const std::optional<QString> reason = recordDamage(records[i]))
            damaged.push_back({qint64(i) + 1, records[i], *reason});
    }
    return damaged;
}

std::vector<DamagedRecord> damagedOrMisplacedRecords(const std::vector<DrawRecord>& records) {
    std::vector<DamagedRecord> listed;
    // Only a sound, well-placed draw moves `before`, so a listed record never becomes the
    // reference. For dates 08.01, 05.01, 11.01, the second is listed as standing after 08.01, and
    // the third is still compared with 08.01 and accepted.
    QDate before; // the date of the last sound draw
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const std::optional<QString> reason = recordDamage(records[i])) {
            listed.push_back({qint64(i) + 1, records[i], *reason});
            continue;
        }
        // Draws stand in date order, one per date, on draw days: a date twice, one out of order or a day
        // without a draw skews every count.
        const QDate date = records[i].date();
        if (const std::optional<QString> noDraw = DrawCalendar::noDrawReason(date))
            listed.push_back({qint64(i) + 1, records[i], *noDraw});
        else if (before.isValid() && date == before)
            listed.push_back({qint64(i) + 1, records[i], OwnText::tr("Der Tag ist schon gespeichert.")});
        else if (before.isValid() && date < before)
            listed.push_back(
                {qint64(i) + 1, records[i],
                 OwnText::tr("Die Ziehung steht nach einer späteren (%1).").arg(Formats::date(before))});
        else
            before = date;
    }
    return listed;
}

// The two-string arg fills %2 and %3 in one pass, so a "%" sequence inside the date text or the
// reason is not substituted again.
QString damagedRecordLine(const DamagedRecord& damaged) {
    return OwnText::tr("Datensatz %1 (%2): %3")
        .arg(damaged.position)
        .arg(Formats::drawDate(damaged.record.date()), damaged.reason);
}
