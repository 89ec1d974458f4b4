// What a client sends the draw server, read as requests one after another.
#include "fuzz_input.h"
#include "server/http_server.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray buffer = fuzzInput(data, size);
    HttpServerLimits limits;
    limits.maxHeaderBytes = 512;
    limits.maxBodyBytes = 256;
    for (int requests = 0; requests < 64; ++requests) {
        const HttpParse parse = parseHttpRequest(buffer, limits);
        if (parse.outcome != HttpParse::Outcome::Request)
            break;
        if (parse.consumed <= 0 || parse.consumed > buffer.size())
            std::abort();
        buffer = buffer.mid(parse.consumed);
    }
    return 0;
}
