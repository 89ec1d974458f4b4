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
            (void)resultLine(result.record);
        }
    }
    return 0;
}
