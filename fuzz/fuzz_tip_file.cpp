// A tip file (".qtf") as "Tipps laden" reads it: decoded, split into rows and the ticket number.
#include "fuzz_input.h"
#include "platform/text_file.h"
#include "tips/tip_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = TextFile::decode(fuzzInput(data, size));
    const TipFiles::LoadedTips loaded = TipFiles::readTipFile(lines);
    for (const auto& row : loaded.rows) {
        if (!row)
            continue;
        // Every cell the sheet receives is empty or a number from 1 to 49.
        for (const QString& cell : *row) {
            bool ok = false;
            const int number = cell.toInt(&ok);
            if (!cell.isEmpty() && (!ok || number < 1 || number > 49))
                std::abort();
        }
    }
    return 0;
}
