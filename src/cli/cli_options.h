#pragma once

#include "draws/draw_window.h"

#include <QDate>
#include <QMultiMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A wrong command line: the message is shown with the usage text and exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The command line of quintora-cli: options "--name value" anywhere, the first other word is the
// command, the rest are its arguments.
struct CliOptions {
    QString home;             // program directory, ending with a separator
    std::optional<QDate> end; // --end DD.MM.YYYY
    QString command;
    QStringList arguments;
    QMultiMap<QString, QString> options; // every "--name value" as given (without the dashes)

    QStringList values(const QString& name) const;           // in command-line order
    std::optional<QString> value(const QString& name) const; // the last one given
    // Fails with a UsageError when an option outside `allowed` (and the common ones) was given.
    void allowOnly(const QStringList& allowed) const;

    // The draw window of the controls as set with --set (value names of the settings store), with the
    // rules that protect it on loading: both weekday boxes off means both on, and a start date in the
    // last week before today falls back to 09.10.1955. The end date is --end, or today.
    DrawWindow drawWindow(bool startInclusive) const;
};

// `defaultHome` is used when --home is not given.
CliOptions parseCliOptions(const QStringList& argumentsAfterProgram, const QString& defaultHome);
