#pragma once

#include "core/control_settings.h"
#include "draws/draw_window.h"
#include "draws/program_home.h"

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

// A wrong command line: the message is shown with where the help is, and exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct CliCommand;

// The command line of quintora-cli: the common options, the command (a word, or a word and its
// action: "draws add"), its options and its arguments, as the command's declaration allows them.
struct CliOptions {
    enum class Request { Run, Help, Version };
    Request request = Request::Run;
    const CliCommand* entry = nullptr;   // the command to run
    QString command;                     // its first word; with Help, the word asked about (or empty)
    QStringList arguments;               // the words after the command's name ("draws add": "DATUM", ...)
    ProgramPlaces places;                // Home (--home, or the window's) and the program's data
    QString home;                        // = places.home, ending with a separator
    std::optional<QDate> end;            // --end DD.MM.YYYY
    QMultiMap<QString, QString> options; // every option as given (without the dashes); "1" for a switch
    ControlSettings settings;            // design state, with the --set values and the loading rules
    QString settingsRefusal; // why the stored settings were not read (SettingsStore::refusalMessage)

    QStringList values(const QString& name) const;           // in command-line order
    std::optional<QString> value(const QString& name) const; // the last one given

    // The draw file in Home. The first call makes Home ready as the window does on a start (the
    // bundled history on a first start, said on stderr); a command asks for it after checking its
    // own arguments, so a wrong command line changes nothing.
    QString drawPath() const;

    // The draw window of the settings: start DateTimePicker2, end --end or today, weekday boxes
    // Chekcbox16 and Chekcbox17.
    DrawWindow drawWindow(bool startInclusive) const;
    QDate endDate() const;

private:
    mutable bool homeReady_ = false;
};

// Reads the command line after the program's name. `programDirectory` is where quintora-cli lies;
// without --home, Home is chosen from it as the window chooses its own. Throws UsageError.
CliOptions parseCliOptions(const QStringList& argumentsAfterProgram, const QString& programDirectory);
