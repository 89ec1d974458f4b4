/*
 * Stands in for the real desktop in tests: every call appends a readable line to log, and several
 * also record their argument in a list that tests inspect. Answers to questions, input boxes and
 * file dialogs come from queues that the test fills beforehand. They are taken front to back, so
 * the order of calls in the code under test decides which answer each call gets. Nothing waits for
 * a person, and once a queue runs dry the fallback answer is given.
 */
#include "support/scripted_desktop.h"

namespace {
// Copies the front element and pops it; on an empty queue the queue is left untouched and fallback
// comes back, e.g. takeFront(yesNoAnswers, false) with no answers left gives false.
template <typename T> T takeFront(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

void ScriptedDesktop::showMessage(const QString& text) {
    log << QStringLiteral("message: ") + text;
    messages << text;
}

bool ScriptedDesktop::askYesNo(const QString& text, const QString& caption) {
    log << QStringLiteral("question: %1 | %2").arg(caption, text);
    return takeFront(yesNoAnswers, false);
}

std::optional<QString> ScriptedDesktop::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultText) {
    log << QStringLiteral("input: %1 | %2 | %3").arg(caption, prompt, defaultText);
    // An empty queue means cancel; a queued nullopt also means cancel, so a test can script a
    // cancel followed by a typed answer.
    if (inputAnswers.empty())
        return std::nullopt;
    // Moved out because the element is popped right after.
    std::optional<QString> answer = std::move(inputAnswers.front());
    inputAnswers.pop_front();
    return answer;
}

QString ScriptedDesktop::openFileName(const QString& caption, const QString& directory,
                                      const QString& filter) {
    log << QStringLiteral("open file: %1 | %2 | %3").arg(caption, directory, filter);
    // Open and save dialogs draw from the same queue, so a save followed by an open uses up two
    // entries in that order.
    return takeFront(fileNameAnswers, QString());
}

QString ScriptedDesktop::saveFileName(const QString& caption, const QString& directory, const QString& filter,
                                      const QString& defaultSuffix) {
    log << QStringLiteral("save file: %1 | %2 | %3 | %4").arg(caption, directory, filter, defaultSuffix);
    return takeFront(fileNameAnswers, QString());
}

std::optional<QFont> ScriptedDesktop::chooseFont(const QFont&) {
    log << QStringLiteral("font dialog");
    // Always behaves as if the font dialog was cancelled.
    return std::nullopt;
}

bool ScriptedDesktop::openDocument(const QString& fileOrUrl) {
    log << QStringLiteral("open: ") + fileOrUrl;
    // With opensDocuments false the call is still logged but not listed in openedDocuments.
    if (!opensDocuments)
        return false;
    openedDocuments << fileOrUrl;
    return true;
}

bool ScriptedDesktop::startProgram(const QString& program, const QStringList& arguments) {
    log << QStringLiteral("start: %1 %2").arg(program, arguments.join(QLatin1Char(' ')));
    startedPrograms << program;
    startedArguments << arguments;
    // The start is recorded whether or not it is reported as successful.
    return programStartSucceeds;
}

void ScriptedDesktop::playSound(const QString& fileName) {
    log << QStringLiteral("sound: ") + fileName;
    playedSounds << fileName;
}
