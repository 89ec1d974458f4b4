#pragma once

#include "draws/draw_record.h"

#include <QString>

#include <optional>
#include <vector>

// What makes a stored draw damaged, or nullopt: a date that is no day from 1955 to 2100 (NaN and
// infinite ones included), or numbers and digits outside what a draw can hold (six different
// winning numbers 1 to 49, Zusatzzahl 0 to 49, Superzahl 0 to 9, digits 0 to 9). Reading never
// depends on it: a damaged draw is shown as it is and listed.
std::optional<QString> recordDamage(const DrawRecord& record);

struct DamagedRecord {
    qint64 position = 0; // 1 for the first record of the file
    DrawRecord record;
    QString reason;
};

// The damaged draws of a file (listed at the start and by `draws --check`).
std::vector<DamagedRecord> damagedRecords(const std::vector<DrawRecord>& records);
// The damaged draws and, in file order with them, the sound ones that stand where they should not: a
// date on a day without a draw, a date stored a second time, or a date before one stored ahead of it
// (`draws --check`).
std::vector<DamagedRecord> damagedOrMisplacedRecords(const std::vector<DrawRecord>& records);

// One line per damaged record: "Datensatz 17 (?? ??.??.??): <reason>".
QString damagedRecordLine(const DamagedRecord& damaged);
