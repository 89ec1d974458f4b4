/*
 * Describes the interface languages and reads and writes the component list, a flat file of five
 * lines per component. parseComponentList and componentListLines are inverse to each other.
 * RecordMatcher walks the parsed records forward while a loader visits the components in turn.
 * textsFor picks each component's caption, hint and character set either from its record or from a
 * translation file's line pair, and catalogueFrom fits a language file's lines to the length of
 * the design texts.
 */
#include "core/language_files.h"

namespace Languages {

const std::array<Language, 9>& all() {
    // The array is built once, on the first call. Index equals position, which byIndex relies on.
    static const std::array<Language, 9> languages = {{{"Deutsch1", "de", 0},
                                                       {"Englisch1", "en", 1},
                                                       {"Franzsisch1", "fr", 2},
                                                       {"Spanisch1", "sp", 3},
                                                       {"Trkisch1", "tr", 4},
                                                       {"Russisch1", "ru", 5},
                                                       {"Niederlndisch1", "nl", 6},
                                                       {"schechisch1", "cz", 7},
                                                       {"Polnisch1", "pl", 8}}};
    return languages;
}

std::optional<Language> byIndex(int index) {
    if (index < 0 || index >= int(all().size()))
        return std::nullopt;
    return all()[std::size_t(index)];
}

QString path(const QString& home, const QString& name, const QString& code) {
    // home is joined without a separator, so it must end in one: path("/opt/q/", "bezeich.txt",
    // "en") gives "/opt/q/land/bezeich.txt.en".
    QString result = home + Directory + QLatin1Char('/') + name;
    if (!code.isEmpty())
        result += QLatin1Char('.') + code;
    return result;
}

std::vector<ComponentRecord> parseComponentList(const QStringList& lines) {
    std::vector<ComponentRecord> records;
    records.reserve(std::size_t(lines.size() / 5));
    // The i + 4 test stops before an incomplete record: twelve lines give two records, and the
    // last two lines are dropped.
    for (qsizetype i = 0; i + 4 < lines.size(); i += 5)
        records.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4]});
    return records;
}

QStringList componentListLines(const std::vector<ComponentRecord>& records) {
    QStringList lines;
    for (const ComponentRecord& record : records)
        lines << record.owner << record.name << record.caption << record.hint << record.charSet;
    return lines;
}

std::optional<int> RecordMatcher::match(const QString& owner, const QString& name) {
    const QString wantedOwner = owner.trimmed(), wantedName = name.trimmed();
    constexpr int Window = 11;
    // Only the eleven records from the last match on are searched, so the search follows the order
    // in which components and records line up. A record before start_ is never found again, and a
    // miss leaves start_ unchanged, so the next component still searches from the last hit.
    for (int i = start_; i < start_ + Window && i < int(records_.size()); ++i) {
        const ComponentRecord& record = records_[std::size_t(i)];
        if (record.owner.trimmed() == wantedOwner && record.name.trimmed() == wantedName) {
            start_ = i;
            return i;
        }
    }
    return std::nullopt;
}

std::optional<ComponentTexts> textsFor(const std::vector<ComponentRecord>& records, int index,
                                       const std::optional<QStringList>& translations) {
    if (index < 0 || index >= int(records.size()))
        return std::nullopt;
    ComponentTexts texts;
    if (translations) {
        const qsizetype line = qsizetype(index) * 2;
        if (line + 1 >= translations->size())
            return std::nullopt;
        texts.caption = translations->at(line);
        texts.hint = translations->at(line + 1);
        return texts;
    }
    const ComponentRecord& record = records[std::size_t(index)];
    texts.caption = record.caption;
    texts.hint = record.hint;
    bool ok = false;
    const int charSet = record.charSet.trimmed().toInt(&ok);
    // A charSet line such as " 0 " gives 0; one that is not an integer leaves charSet unset.
    if (ok)
        texts.charSet = charSet;
    return texts;
}

QStringList catalogueFrom(const QStringList& lines, const QStringList& designTexts) {
    // A longer file is cut to the design's length and a shorter one is padded: 60 lines against 80
    // design texts leave entries 60 to 79 German. An empty line in the file stays an empty entry.
    QStringList entries = lines.mid(0, designTexts.size());
    for (qsizetype n = entries.size(); n < designTexts.size(); ++n)
        entries << designTexts[n];
    return entries;
}

bool isNumber(const QString& text) {
    bool ok = false;
    // Blanks around the text are ignored. "-7" counts as a number, while "12,5", "1e3" and "" do
    // not.
    text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace Languages
