// The public archive's JSON as the starting history is read from it.
#include "draws/bundled_history.h"
#include "draws/draw_check.h"
#include "fuzz_input.h"
#include "platform/io_error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        for (const DrawRecord& record : drawsFromArchiveJson(fuzzInput(data, size), QStringLiteral("fuzz")))
            if (recordDamage(record))
                std::abort(); // what is taken from the archive is always a sound draw
    } catch (const IoError&) {
    }
    return 0;
}
