#pragma once

#include "ui/desktop.h"

#include <QStringList>

#include <deque>
#include <optional>

// A desktop that records what the program shows or starts and answers from a script.
// Nothing here ever blocks.
class ScriptedDesktop : public Desktop {
public:
    // What was shown, in order: "message: ...", "question: ...", "input: ...", "open: ...", ...
    QStringList log;
    QStringList messages;
    QStringList openedDocuments;
    QStringList playedSounds;
    QStringList startedPrograms;
    QList<QStringList> startedArguments; // per started program, its arguments

    // Answers, used front to back; when a queue is empty the default answer is given
    // (No, cancel, empty file name, no font).
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileNameAnswers;
    bool programStartSucceeds = true;

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& directory, const QString& filter,
                         const QString& defaultSuffix) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool openDocument(const QString& fileOrUrl) override;
    bool opensDocuments = true; // false: as on a desktop without a browser or viewer
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& fileName) override;
};
