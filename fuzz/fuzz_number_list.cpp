// A number list file (".qvl") as the number list dialog loads it, and the pool "Rechnen" builds from it.
#include "calc/number_pool.h"
#include "fuzz_input.h"
#include "platform/text_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::array<NumberListEntry, 50> list = numberListFromFileLines(TextFile::decode(fuzzInput(data, size)));
    const NumberPool pool = poolFromNumberList(list);
    for (int position = 1; position <= pool.end; ++position) {
        if (pool.at(position) < 1 || pool.at(position) > 49)
            std::abort();
    }
    (void)numberListFileLines(list);
    return 0;
}
