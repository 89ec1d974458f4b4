// Language files as choosing a language reads them: the component list and its translation (the input
// split at its first NUL byte), the records looked up as the loader walks the components, the catalogue.
#include "core/language_files.h"
#include "core/message_catalogue.h"
#include "fuzz_input.h"
#include "platform/text_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzInput(data, size);
    const qsizetype split = input.indexOf('\0');
    const QStringList list = TextFile::decode(split < 0 ? input : input.left(split));
    std::optional<QStringList> translations;
    if (split >= 0)
        translations = TextFile::decode(input.mid(split + 1));

    const std::vector<Languages::ComponentRecord> records = Languages::parseComponentList(list);
    if (records.size() != std::size_t(list.size() / 5))
        std::abort();
    Languages::RecordMatcher matcher(records);
    static const char* const walk[][2] = {{"Form1", "Aktualisieren1"}, {"Form1", "BitBtn4"},
                                          {"Form1", "Label28"},        {"Form5", "BitBtn1"},
                                          {"Form3", "BitBtn1"},        {"Form1", "TabSheet4"}};
    for (const auto& [owner, name] : walk) {
        if (const std::optional<int> i = matcher.match(QString::fromLatin1(owner), QString::fromLatin1(name)))
            (void)Languages::textsFor(records, *i, translations);
    }
    const QStringList catalogue =
        Languages::catalogueFrom(translations.value_or(list), MessageCatalogue::designTexts());
    if (catalogue.size() != MessageCatalogue::entryCount())
        std::abort();
    (void)Languages::componentListLines(records);
    return 0;
}
