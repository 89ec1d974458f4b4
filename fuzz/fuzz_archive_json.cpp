// The public archive's formats (its JSON, its tidy JSON, CSV) as an import reads them, and its JSON as the
// starting history is read from it.
#include "draws/archive_import.h"
#include "draws/bundled_history.h"
#include "draws/draw_calendar.h"
#include "draws/draw_check.h"
#include "fuzz_input.h"
#include "platform/io_error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzInput(data, size);
    try {
        for (const DrawRecord& record : drawsFromArchiveJson(input, QStringLiteral("fuzz")))
            if (recordDamage(record))
                std::abort(); // what is taken from the archive is always a sound draw
    } catch (const IoError&) {
    }
    try {
        const Archive::Content content = Archive::parse(input, QStringLiteral("fuzz"));
        for (std::size_t i = 0; i < content.draws.size(); ++i) {
            const DrawRecord& record = content.draws[i].record;
            // A sound draw on a draw day; the archive never knows the add-on games.
            if (recordDamage(record) || !DrawCalendar::isDrawDay(record.date()) || record.knowsSpiel77() ||
                record.knowsSuper6())
                std::abort();
            if (i > 0 && !(content.draws[i - 1].record.date() < content.draws[i].record.date()))
                std::abort(); // one draw per date, in date order
        }
    } catch (const IoError&) {
    }
    return 0;
}
