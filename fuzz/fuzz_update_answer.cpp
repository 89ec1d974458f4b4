// An update server's answer for one date, as the update reads it before storing anything.
#include "draws/draw_check.h"
#include "draws/draw_update.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const UpdateAnswer answer = parseUpdateAnswer(fuzzInput(data, size), QDate(2015, 4, 18));
    if (answer.results) {
        for (const ParsedResult& result : *answer.results) {
            // What the update stores is always a sound draw of the requested date.
            if (recordDamage(result.record) || result.record.date() != QDate(2015, 4, 18))
                std::abort();
            // The line the draw server writes for it reads back as the same draw, knowing the same.
            const std::optional<ParsedResult> again =
                parseResultLine(resultLine(result.record), result.record.date());
            const DrawRecord& stored = result.record;
            if (!again || !sameDraw(again->record, stored) ||
                again->record.knowsZusatzzahl() != stored.knowsZusatzzahl() ||
                again->record.knowsSuperzahl() != stored.knowsSuperzahl() ||
                again->record.knowsSpiel77() != stored.knowsSpiel77() ||
                again->record.knowsSuper6() != stored.knowsSuper6())
                std::abort();
        }
    }
    return 0;
}
