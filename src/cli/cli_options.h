#pragma once

#include "core/control_settings.h"
#include "draws/draw_window.h"

#include <QDate>
#include <QMultiMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A command that failed for a reason other than a file (the network, a server's answer): exit 1, its
// message alone, never called a file error.
class CommandFailure : public std::runtime_error {
public:
    explicit CommandFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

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
    ControlSettings settings;            // design state, with the --set values and the loading rules

    QStringList values(const QString& name) const;           // in command-line order
    std::optional<QString> value(const QString& name) const; // the last one given
    // Fails with a UsageError when an option outside `allowed` (and the common ones) was given.
    void allowOnly(const QStringList& allowed) const;

    // The draw window of the settings: start DateTimePicker2, end --end or today, weekday boxes
    // Chekcbox16 and Chekcbox17.
    DrawWindow drawWindow(bool startInclusive) const;
    QDate endDate() const;
};

// `defaultHome` is used when --home is not given.
CliOptions parseCliOptions(const QStringList& argumentsAfterProgram, const QString& defaultHome);
