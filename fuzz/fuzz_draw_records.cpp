// Records of a draw file as every reader takes them: the date, the texts, the damage check, the
// statistics over all of them, the current draw and the browser's step.
#include "core/formats.h"
#include "calc/draw_history.h"
#include "check/tip_check.h"
#include "draws/current_draw.h"
#include "draws/draw_browser.h"
#include "draws/draw_check.h"
#include "draws/draw_update.h"
#include "fuzz_input.h"
#include "stats/statistics.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<DrawRecord> records;
    for (size_t offset = 0; offset + DrawRecord::Size <= size; offset += DrawRecord::Size)
        records.push_back(DrawRecord::deserialize(reinterpret_cast<const char*>(data + offset)));
    for (const DrawRecord& record : records) {
        (void)Formats::drawDate(record.date());
        (void)Formats::date(record.date());
        (void)resultLine(record);
        (void)recordDamage(record);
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
