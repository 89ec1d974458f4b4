#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Everything the program shows or starts outside its own window goes through this seam: message
// boxes, questions, input boxes, file and font dialogs, opening files and URLs, starting programs and
// playing sounds. The program uses QtDesktop; tests use a scripted double that records and answers.
class Desktop {
public:
    virtual ~Desktop();

    virtual void showMessage(const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
    // One-line input box; nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) = 0;
    // File dialogs; an empty text when the user cancels.
    virtual QString openFileName(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& directory, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;

    // Opens a local file or a URL with its default handler (the shell's "open").
    virtual bool openDocument(const QString& fileOrUrl) = 0; // false when nothing could open it
    // Starts a program with a parameter text; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Plays a sound file asynchronously; a missing file plays nothing and shows nothing.
    virtual void playSound(const QString& fileName) = 0;
};
