// Records of a draw file as every reader takes them: the date, the texts, the damage check, the
// statistics over all of them, the current draw and the browser's step.
#include "calc/draw_history.h"
#include "check/tip_check.h"
#include "core/formats.h"
#include "draws/current_draw.h"
#include "draws/draw_browser.h"
#include "draws/draw_check.h"
#include "draws/draw_update.h"
#include "fuzz_input.h"
#include "stats/statistics.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<DrawRecord> records;
    for (size_t offset = 0; offset + DrawRecord::Size <= size; offset += DrawRecord::Size)
        records.push_back(DrawRecord::deserialize(reinterpret_cast<const char*>(data + offset)));
    for (const DrawRecord& record : records) {
        (void)Formats::drawDate(record.date());
        (void)Formats::date(record.date());
        // Written again, a record reads back as it was; a sound one goes through the draw server's line
        // knowing what it knew.
        // (compared byte for byte: a date that is NaN equals nothing)
        char bytes[DrawRecord::Size], again[DrawRecord::Size];
        record.serialize(bytes);
        DrawRecord::deserialize(bytes).serialize(again);
        if (std::memcmp(bytes, again, sizeof bytes) != 0)
            std::abort();
        if (!recordDamage(record) && record.date().isValid()) {
            const std::optional<ParsedResult> sent = parseResultLine(resultLine(record), record.date());
            if (!sent || sent->record.knowsZusatzzahl() != record.knowsZusatzzahl() ||
                sent->record.knowsSuperzahl() != record.knowsSuperzahl() ||
                sent->record.knowsSpiel77() != record.knowsSpiel77() ||
                sent->record.knowsSuper6() != record.knowsSuper6() || !sameDraw(sent->record, record))
                std::abort();
        }
    }
    (void)damagedRecords(records);
    if (!records.empty()) {
        const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(records, QDate(2015, 4, 18));
        if (choice) {
            const CurrentDraw current = CurrentDraw::fromRecord(choice->record, choice->position);
            (void)chosenDrawTexts(choice->record, choice->firstOfFile);
            (void)current;
        }
    }
    return 0;
}
