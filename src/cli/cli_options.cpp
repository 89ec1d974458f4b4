/*
 * Reads the command line in two passes. scan walks every argument once against a table of all
 * options any command knows, so the non-option words are found wherever the options stand, and it
 * checks which options take a value. parseCliOptions then chooses help, version or a run and
 * resolves the command from the first one or two words. A QCommandLineParser built from that
 * command's options and the common ones then reads the arguments with the command words removed.
 * Ranges, Home, --end, the stored settings and --set follow in that order; Home itself is prepared
 * only by the first drawPath call.
 */
#include "cli/cli_options.h"

#include "cli/cli_commands.h"
#include "core/calc_rules.h"
#include "core/formats.h"
#include "core/stored_settings.h"
#include "draws/draw_file.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/own_text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// The days an end date may name: from the first draw to the last day a draw file can hold.
const QDate EarliestEnd(1955, 10, 9);
const QDate LatestEnd(2100, 12, 31);

// Every option any command knows, and whether it takes a value: the words before and between the
// options are read with it, so that the command word is found wherever the options stand.
QHash<QString, bool> knownOptions() {
    QHash<QString, bool> known;
    auto add = [&known](const CliOption& option) { known.insert(option.name, option.takesValue()); };
    for (const CliOption& option : commonCliOptions())
        add(option);
    for (const CliOption& option : helpCliOptions())
        add(option);
    for (const CliCommand& command : cliCommands())
        for (const CliOption& option : command.options)
            add(option);
    return known;
}

// The result of scan holds positions rather than strings, so that parseCliOptions can later remove
// exactly the command words from the original argument list.
struct Scan {
    QList<int> words; // positions of the words that are no option and no option's value
    bool help = false;
    bool version = false;
    QString unknown; // the first option no command knows, as written
};

// Example: with --end taking a value, the arguments --end 01.01.2020 tips --seed=5 give words [2],
// because the date is consumed as the option's value and --seed=5 carries its own. Throws
// UsageError when a value option ends the list or a switch is given a value.
Scan scan(const QStringList& arguments) {
    static const QHash<QString, bool> known = knownOptions();
    Scan result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // After "--" every remaining argument is a word, even one that begins with a dash.
        if (word == QLatin1String("--")) {
            for (++i; i < arguments.size(); ++i)
                result.words << i;
            break;
        }
        // -h is the only short option recognised; it is handled before the single-dash rule below,
        // which would otherwise record it as unknown.
        if (word == QLatin1String("-h")) {
            result.help = true;
            continue;
        }
        if (!word.startsWith(QLatin1Char('-')) || word.size() == 1) {
            result.words << i;
            continue;
        }
        if (!word.startsWith(QLatin1String("--"))) {
            if (result.unknown.isEmpty())
                result.unknown = word;
            continue;
        }
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        // For --seed=5, eq is 6 and mid(2, 4) gives "seed"; without '=' the length -1 takes
        // everything after the dashes.
        const QString name = word.mid(2, eq < 0 ? -1 : eq - 2);
        if (name == QLatin1String("help"))
            result.help = true;
        else if (name == QLatin1String("version"))
            result.version = true;
        const auto it = known.constFind(name);
        // An unknown long option is recorded as "--name" without any "=value"; a separate value
        // after it is not skipped, so it counts as a word.
        if (it == known.cend()) {
            if (result.unknown.isEmpty())
                result.unknown = QStringLiteral("--") + name;
            continue;
        }
        // A value option written without '=' consumes the next argument whatever it is, even one
        // starting with a dash; a switch written with '=' is refused.
        if (*it && eq < 0) {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("Die Option --%1 braucht einen Wert.").arg(name));
            ++i;
        } else if (!*it && eq >= 0) {
            throw UsageError(QStringLiteral("Die Option --%1 nimmt keinen Wert.").arg(name));
        }
    }
    return result;
}

QCommandLineOption parserOption(const CliOption& option) {
    QStringList names{option.name};
    if (option.name == QLatin1String("help"))
        names.prepend(QStringLiteral("h"));
    return option.takesValue() ? QCommandLineOption(names, option.help, option.value)
                               : QCommandLineOption(names, option.help);
}

} // namespace

DrawWindow CliOptions::drawWindow(bool startInclusive) const {
    const CalcRules rules = settings.rules();
    return {settings.date(QStringLiteral("DateTimePicker2")), endDate(), startInclusive, rules.weekendDraws,
            rules.wednesdayDraws};
}

QDate CliOptions::endDate() const {
    return end.value_or(Clock::today());
}

QStringList CliOptions::values(const QString& name) const {
    QStringList result = options.values(name);
    std::reverse(result.begin(), result.end()); // QMultiMap returns the latest first
    return result;
}

// contains tells an option never given from one given an empty value; QMultiMap::value returns the
// latest insertion, which is the last one given.
std::optional<QString> CliOptions::value(const QString& name) const {
    if (!options.contains(name))
        return std::nullopt;
    return options.value(name);
}

// The path is computed from home first. setUpHome runs only on the first call for this object,
// which homeReady_ records (it is mutable so this const method can set it); later calls return the
// path alone.
QString CliOptions::drawPath() const {
    const QString path = DrawFile::pathIn(home);
    if (!homeReady_) {
        homeReady_ = true;
        if (setUpHome(places).historyWritten)
            QTextStream(stderr) << historyWrittenText(QDir::toNativeSeparators(path)) << '\n';
    }
    return path;
}

// Home is not prepared here; that waits for the first drawPath call, after the command has checked
// its own arguments.
CliOptions parseCliOptions(const QStringList& arguments, const QString& programDirectory) {
    CliOptions result;
    const Scan found = scan(arguments);
    QStringList words;
    for (int i : found.words)
        words << arguments.at(i);
    // "help" as the first word wins over every other option; its second word, if any, must name a
    // known command.
    if (!words.isEmpty() && words.first() == QLatin1String("help")) {
        result.request = CliOptions::Request::Help;
        result.command = words.value(1);
        if (!result.command.isEmpty() && cliCommandsOf(result.command).empty())
            throw UsageError(QStringLiteral("Unbekannter Befehl: \"%1\"").arg(result.command));
        return result;
    }
    if (found.version) {
        result.request = CliOptions::Request::Version;
        return result;
    }
    // Without a command word, -h or --help alone asks for general help, and an unknown option is
    // reported before the lack of a command.
    if (words.isEmpty()) {
        if (found.help) {
            result.request = CliOptions::Request::Help;
            return result;
        }
        if (!found.unknown.isEmpty())
            throw UsageError(QStringLiteral("Unbekannte Option: %1").arg(found.unknown));
        throw UsageError(QStringLiteral("Kein Befehl angegeben."));
    }
    result.command = words.first();
    const std::vector<const CliCommand*> candidates = cliCommandsOf(result.command);
    // An option no command knows may have taken the command's place ("--frob x tips"): it is named.
    if (!found.unknown.isEmpty() && !found.help)
        throw UsageError(
            candidates.empty()
                ? QStringLiteral("Unbekannte Option: %1").arg(found.unknown)
                : QStringLiteral("Unbekannte Option für \"%1\": %2").arg(result.command, found.unknown));
    if (candidates.empty())
        throw UsageError(QStringLiteral("Unbekannter Befehl: \"%1\"").arg(result.command));
    // Help for a known command needs only its first word: entry stays null and command holds the
    // word.
    if (found.help) {
        result.request = CliOptions::Request::Help;
        return result;
    }
    // The two-word name is tried first, so words draws add x find "draws add". With a single word,
    // words.value(1) is empty and the key ends in a space; the first word alone is tried next, and
    // if that names nothing, the candidates' actions are listed.
    result.entry = findCliCommand(result.command + QLatin1Char(' ') + words.value(1));
    if (!result.entry)
        result.entry = findCliCommand(result.command);
    if (!result.entry) {
        QStringList actions;
        for (const CliCommand* command : candidates)
            actions << QStringLiteral("\"%1\"").arg(command->name);
        throw UsageError(QStringLiteral("\"%1\" erwartet eine Aktion: %2.")
                             .arg(result.command, actions.join(QStringLiteral(", "))));
    }

    // The command's own parser: its options and the common ones, nothing else.
    QCommandLineParser parser;
    QStringList names;
    for (const std::vector<CliOption>* list : {&result.entry->options, &commonCliOptions()}) {
        for (const CliOption& option : *list) {
            parser.addOption(parserOption(option));
            names << option.name;
        }
    }
    // The command's words go; its parser reads the rest.
    QStringList rest = arguments;
    // For "draws add" there is one space, so 2 words go. Removal runs from the last command word
    // back to the first, so that earlier positions in found.words still point at the right
    // arguments.
    const int commandWords = int(result.entry->name.count(QLatin1Char(' '))) + 1;
    for (int k = commandWords - 1; k >= 0; --k)
        rest.removeAt(found.words.at(k));
    rest.prepend(QStringLiteral("quintora-cli"));
    // An unknown option is named with one dash when its name is a single letter and two otherwise;
    // any other failure uses the parser's own message.
    if (!parser.parse(rest)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError(
                QStringLiteral("Unbekannte Option für \"%1\": %2")
                    .arg(result.entry->name,
                         (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                             unknown.first()));
        throw UsageError(parser.errorText());
    }
    // A switch is stored as "1". Repeated values are inserted in command-line order, so the
    // multimap holds the latest first and values() reverses them back.
    for (const QString& name : names) {
        const QStringList given = parser.values(name);
        if (given.isEmpty() && parser.isSet(name))
            result.options.insert(name, QStringLiteral("1"));
        for (const QString& value : given)
            result.options.insert(name, value);
    }
    result.arguments = parser.positionalArguments();
    // Every number within the range its option states.
    for (const std::vector<CliOption>* list : {&result.entry->options, &commonCliOptions()}) {
        // Each value is trimmed before parsing and must lie within the inclusive range; with a
        // range of 1 to 14, " 7 " passes and "15" or "7x" is refused. The stored value itself
        // stays untrimmed.
        for (const CliOption& option : *list) {
            if (!option.range)
                continue;
            for (const QString& given : result.values(option.name)) {
                bool ok = false;
                const qint64 number = given.trimmed().toLongLong(&ok);
                if (!ok || number < option.range->minimum || number > option.range->maximum)
                    throw UsageError(
                        QStringLiteral("--%1 erwartet eine ganze Zahl von %2 bis %3, nicht \"%4\".")
                            .arg(option.name)
                            .arg(option.range->minimum)
                            .arg(option.range->maximum)
                            .arg(given));
            }
        }
    }

    if (const auto home = result.value(QStringLiteral("home"))) {
        if (!QFileInfo(*home).isDir())
            throw IoError(*home, OwnText::tr("Das Verzeichnis gibt es nicht."));
        // A directory of its own, as a program in its own directory keeps: nothing is copied into it.
        result.places = ownPlaces(*home);
    } else {
        result.places = programPlaces(programDirectory);
    }
    result.home = result.places.home;
    if (const auto end = result.value(QStringLiteral("end"))) {
        result.end = Formats::parseDate(*end);
        if (!result.end || *result.end < EarliestEnd || *result.end > LatestEnd)
            throw UsageError(
                QStringLiteral("Ungültiges Datum für --end: \"%1\" (erwartet TT.MM.JJJJ vom %2 bis %3).")
                    .arg(*end, Formats::date(EarliestEnd), Formats::date(LatestEnd)));
    }
    // The stored settings of the window, then --set for this run only (nothing is written back).
    const SettingsStore store;
    // Kept so the settings command can report why the stored settings were not read; parsing goes
    // on with whatever loadStoredSettings leaves.
    result.settingsRefusal = store.refusalMessage();
    loadStoredSettings(store, result.settings, Clock::today());
    // Assignments apply in command-line order, so the last one for a name wins. eq <= 0 refuses
    // both a missing '=' and an empty name such as "=5". The value may be empty and may contain
    // '=', since only the first one splits. A std::invalid_argument from set becomes a UsageError.
    for (const QString& assignment : result.values(QStringLiteral("set"))) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw UsageError(QStringLiteral("--set erwartet NAME=WERT, nicht \"%1\".").arg(assignment));
        try {
            result.settings.set(assignment.left(eq), assignment.mid(eq + 1));
        } catch (const std::invalid_argument& error) {
            throw UsageError(QStringLiteral("--set: %1.").arg(QString::fromStdString(error.what())));
        }
    }
    // The loading rules run after --set, so values given here pass through the same rules as
    // stored ones.
    result.settings.applyLoadingRules(Clock::today());
    return result;
}
