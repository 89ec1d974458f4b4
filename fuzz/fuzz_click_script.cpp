// A click-script template (".qcs") filled with a tip sheet and a ticket.
#include "fuzz_input.h"
#include "handover/click_script.h"
#include "platform/text_file.h"

// Feeds arbitrary template text to ClickScript::fill with a fixed tip row and a seven-digit
// ticket; only crashes count, the result is discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Decoded lines are joined again with CRLF so fill receives one text.
    const QString text = TextFile::decode(fuzzInput(data, size)).join(QStringLiteral("\r\n"));
    SheetRows rows{};
    rows[0] = {QStringLiteral("3"),  QStringLiteral("11"), QStringLiteral("17"),
               QStringLiteral("28"), QStringLiteral("40"), QStringLiteral("49")};
    ClickScript::Ticket ticket;
    ticket.digits = {1, 2, 3, 4, 5, 6, 7};
    // Filled in by fill, then ignored.
    bool usesTipFile = false;
    (void)ClickScript::fill(text, rows, ticket, QStringLiteral("/tmp/Tipps/20150418.qtf"), &usesTipFile);
    return 0;
}
