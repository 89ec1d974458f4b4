#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

struct CliOptions;

// The whole numbers an option takes, from `minimum` to `maximum`.
struct CliRange {
    qint64 minimum = 0;
    qint64 maximum = 0;
};

// One option of a command: "--name VALUE", or a switch "--name" when `value` is empty.
struct CliOption {
    QString name;
    QString value; // the value's name in the help ("N", "DATEI.qtf"); empty for a switch
    QString help;
    // For a number, the values it takes, stated here only: the parser refuses any other (exit 2),
    // naming this range, before the command runs.
    std::optional<CliRange> range = std::nullopt;

    bool takesValue() const { return !value.isEmpty(); }
};

// One command of quintora-cli, declared once: the parser, the help, the manual page and the shell
// completion all read this.
struct CliCommand {
    QString name;      // "tips"; two words for an action of a command ("draws add", "analyse draws")
    QString arguments; // what follows the name and options in the usage line ("REIHE..."), may be empty
    QString summary;   // one line in the list of commands
    QString help;      // the whole description
    std::vector<CliOption> options;
    int (*run)(const CliOptions&, QTextStream&) = nullptr;

    QString word() const { return name.section(QLatin1Char(' '), 0, 0); }
};

const std::vector<CliCommand>& cliCommands();
// --home, --end and --set: every command takes them.
const std::vector<CliOption>& commonCliOptions();
// -h/--help and --version.
const std::vector<CliOption>& helpCliOptions();

// The command called `name` ("draws add"); nullptr when there is none.
const CliCommand* findCliCommand(const QString& name);
// The commands a word names: the command itself and its actions ("draws", "draws add", ...).
std::vector<const CliCommand*> cliCommandsOf(const QString& word);

QString cliVersion();                 // "quintora-cli 0.1"
QString cliUsage();                   // the program's help: usage, commands, common options
QString cliHelp(const QString& word); // a command's help with its actions and options
QString cliManPage();                 // the same in roff, section 1
QString cliBashCompletion();
