#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The interface languages and their files in "land" below the program directory.
namespace Languages {

struct Language {
    const char* menuItem; // the menu item's object name
    const char* code;     // the files' suffix
    int index;            // the stored value "Sprache"
};

// In index order: de, en, fr, sp, tr, ru, nl, cz, pl.
const std::array<Language, 9>& all();
std::optional<Language> byIndex(int index);

inline const QString Directory = QStringLiteral("land");
inline const QString ComponentListName = QStringLiteral("bezeich.txt");

// "<home>land/<name>", and with a code "<home>land/<name>.<code>".
QString path(const QString& home, const QString& name, const QString& code = QString());

// One record of the component list: five lines.
struct ComponentRecord {
    QString owner; // the window's name, e.g. "Form1"
    QString name;  // the component's name, e.g. "BitBtn4"
    QString caption;
    QString hint;
    QString charSet; // the font character set as a decimal integer
};

// The records of a component list's lines (a last record with fewer than five lines is dropped).
std::vector<ComponentRecord> parseComponentList(const QStringList& lines);
QStringList componentListLines(const std::vector<ComponentRecord>& records);

// Finds each component's record as the loader walks the components: among the eleven records from the
// last match on (owner and component name compared without surrounding blanks).
class RecordMatcher {
public:
    explicit RecordMatcher(const std::vector<ComponentRecord>& records) : records_(records) {}
    // The record index, or nullopt (the search start stays).
    std::optional<int> match(const QString& owner, const QString& name);

private:
    const std::vector<ComponentRecord>& records_;
    int start_ = 0;
};

// What a language gives one component: caption and hint from the translation file (lines 2i and 2i+1)
// when there is one, else from the record itself with its character set. A translation file too short
// for record i gives nothing: the component keeps its design texts.
struct ComponentTexts {
    QString caption;
    QString hint;
    std::optional<int> charSet; // only without translations, and only when it is a number
};
std::optional<ComponentTexts> textsFor(const std::vector<ComponentRecord>& records, int index,
                                       const std::optional<QStringList>& translations);

// The catalogue a language file gives: line n is entry n; entries the file lacks keep their design text.
QStringList catalogueFrom(const QStringList& lines, const QStringList& designTexts);

// Whether a text is a number, as the export's rules ask (labels, check boxes and edits whose text is a
// number are not written).
bool isNumber(const QString& text);

} // namespace Languages
