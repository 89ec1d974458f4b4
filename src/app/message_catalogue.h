#pragma once

#include <QString>
#include <QStringList>

// The indexed list of run-time texts (entries 0 to 72: the design's 0 to 55, then the program's own). Operations read an entry at the moment they
// compose a text, so a language switch takes effect at the next use.
class MessageCatalogue {
public:
    static constexpr int EntryCount = 78;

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
