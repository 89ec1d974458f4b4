#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The indexed list of run-time texts: the design's entries 0 to 55, then the program's own. Operations
// read an entry at the moment they compose a text, so a language switch takes effect at the next use.
// The program's own texts from entry `FirstOwnTextEntry` on are read by their German wording
// (OwnText::tr) rather than by number.
class MessageCatalogue {
public:
    static constexpr int FirstProgramEntry = 56;
    static constexpr int FirstOwnTextEntry = 78;
    static int entryCount() { return int(designTexts().size()); }

    MessageCatalogue(); // the German design texts

    static QStringList designTexts();

    // Entry n; an entry beyond the end of a shorter loaded list (or a negative index) is empty.
    QString text(int n) const;
    QString operator[](int n) const { return text(n); }

    // Replaces the whole list: line n becomes entry n.
    void replaceAll(const QStringList& lines);
    const QStringList& entries() const { return entries_; }

private:
    QStringList entries_;
};

// Gives the program's own texts (OwnText::tr) in the language of a loaded catalogue: the German text of
// an entry becomes the loaded list's line of the same number. A text not in the catalogue, or with an
// empty line, stays German.
class CatalogueTranslator : public QTranslator {
public:
    void load(const QStringList& entries);
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return translations_.isEmpty(); }

private:
    QHash<QString, QString> translations_;
};
