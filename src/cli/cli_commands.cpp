/*
 * Holds the one table of quintora-cli commands and builds every text the program shows from it:
 * the plain help, each command's help, the roff manual page and a bash completion script. The
 * table is made once on first use and never changed, so the pointers the lookup functions return
 * stay valid for the whole run. Plain texts are laid out in two columns with words wrapped at 79
 * characters, while the manual page escapes every table text for roff. A command's first word
 * groups it with its actions, which is how the help and the completion find them.
 */
#include "cli/cli_commands.h"

#include "cli/commands.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#ifndef QUINTORA_VERSION
#define QUINTORA_VERSION "0"
#endif

namespace {

// Every table text goes through here, so its umlauts are read as UTF-8.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Options shared by several commands are defined once here and put into each command's option
// list.
const CliOption fileOption{u("file"), u("DATEI.qtf"),
                           u("nimmt die Reihen einer Tippdatei (mit ihrer Losnummer)")};
const CliOption losNrOption{u("losnr"), u("ZIFFERN"), u("setzt die Losnummer")};
// The lucky number's range, as the window's question names it.
const CliOption seedOption{u("seed"), u("N"), u("setzt die Glückszahl"), CliRange{1, 99999999}};
// Row numbers 1 to 14 are the same range that --tips takes in the link command; the option may be
// given more than once.
const CliOption lockOption{
    u("lock"), u("R"), u("sperrt Reihe R des gespeicherten Tippscheins (mehrmals möglich)"), CliRange{1, 14}};

// The order of this list is the order of the commands in the help, the manual page and the
// completion. A two-word name makes an action of the command named by its first word, so "draws
// add" and "draws delete" are listed under "draws". The stats help reads the statistic kinds when
// the table is built.
std::vector<CliCommand> makeCommands() {
    return {
        {u("draws"),
         QString(),
         u("gibt die Ziehungen aus, eine JSON-Zeile je Ziehung"),
         u("Gibt die Ziehungen der Ziehungsdatei \"Zahlen08.dat\" aus, eine JSON-Zeile je Ziehung. Mit "
           "--check werden stattdessen die beschädigten oder falsch einsortierten Ziehungen mit ihrer Stelle "
           "gelistet; Exit 1, wenn es welche gibt."),
         {{u("check"), QString(), u("listet nur die beschädigten Ziehungen und eine Zusammenfassung")}},
         runDrawsCommand},
        {u("draws add"),
         u("DATUM Z1 Z2 Z3 Z4 Z5 Z6 ZZ SZ SPIEL77 SUPER6"),
         u("trägt eine Ziehung ein oder korrigiert sie"),
         u("Trägt eine Ziehung ein oder korrigiert die Ziehung des Datums (nur ein Tag, an dem gezogen "
           "wurde): "
           "sechs Zahlen, Zusatzzahl (0 ab dem 04.05.2013), Superzahl, die sieben Ziffern von Spiel 77 und "
           "die "
           "sechs von Super 6; \"-\" für Zusatzzahl, Superzahl, Spiel 77 oder Super 6, die unbekannt sind."),
         {},
         runDrawsAdd},
        {u("draws delete"),
         u("DATUM"),
         u("löscht die Ziehungen eines Datums"),
         u("Löscht die Ziehungen des Datums (TT.MM.JJJJ) aus der Ziehungsdatei."),
         {},
         runDrawsDelete},
        {u("update"),
         QString(),
         u("holt die fehlenden Ziehungen"),
         u("Holt die fehlenden Ziehungen aus der Ziehungsquelle der Einstellungen: Ziehungsquelle=0 das "
           "öffentliche Archiv unter ArchiveUrl, 1 den Update-Server. Mit --server wird in jedem Fall ein "
           "Update-Server gefragt."),
         {{u("server"), u("URL"), u("fragt diesen Update-Server")}},
         runUpdateCommand},
        {u("import"),
         u("DATEI|URL"),
         u("übernimmt die Ziehungen eines Archivs"),
         u("Übernimmt die Ziehungen eines Archivs (JSON, Tidy-JSON oder CSV; eine Datei oder eine http(s)-"
           "Adresse) in die Ziehungsdatei und gibt {\"added\",\"kept\",\"filled\",\"refused\"} aus; Exit 1, "
           "wenn etwas "
           "abgelehnt wurde."),
         {},
         runImportCommand},
        {u("serve"),
         QString(),
         u("beantwortet Aktualisierungen aus der Ziehungsdatei"),
         u("Beantwortet die Anfragen der Aktualisierung (als Update-Server) aus der Ziehungsdatei, bis das "
           "Programm beendet wird. Jede Anfrage wird auf stderr protokolliert."),
         {{u("port"), u("PORT"), u("der Port (ohne Angabe: 8049; 0: ein freier)"), CliRange{0, 65535}},
          {u("bind"), u("ADRESSE"), u("die IP-Adresse (ohne Angabe: 127.0.0.1)")},
          {u("base-link"), u("URL"), u("der Basis-Link der Abgabe, den der Server nennt")}},
         runServeCommand},
        {u("analyse parameters"),
         QString(),
         u("Parametertest ab dem Enddatum"),
         u("Der Parametertest wie \"Historische Analyse der Parameter\", ab der Ziehung des Enddatums: die "
           "Zählungen als JSON, der Bericht \"Test.txt\" ins Datenverzeichnis (--home)."),
         {seedOption, lockOption},
         runAnalyseParameters},
        {u("analyse draws"),
         QString(),
         u("Ziehungsstudie ab dem Enddatum"),
         u("Die Ziehungsstudie ab der Ziehung des Enddatums: die Zählungen als JSON, der Bericht "
           "\"Test.rtf\" "
           "ins Datenverzeichnis (--home). Jede Frage wird mit Ja beantwortet."),
         {{u("threshold"), u("T"), u("die Trefferzahl, ab der eine Ziehung zählt"), CliRange{0, 6}}},
         runAnalyseDraws},
        {u("check"),
         u("REIHE..."),
         u("prüft Tippreihen gegen eine Ziehung"),
         u("Prüft Tippreihen \"a,b,c,d,e,f\" (oder die Reihen einer Tippdatei) gegen die Ziehung am oder "
           "nach dem Enddatum, sonst gegen die neueste."),
         {fileOption, losNrOption},
         runCheckCommand},
        {u("stats"),
         u("ART"),
         u("eine Statistik als JSON"),
         u("Gibt eine Statistik als JSON aus. ART ist eine von: %1.")
             .arg(statisticKinds().join(QStringLiteral(", "))),
         {{u("position"), u("P"), u("die Stelle der Ziffer (nur super6 und spiel77)")},
          {u("mode"), u("wie-oft|ausstehend"), u("Häufigkeit oder Ausstand (nur super6 und spiel77)")}},
         runStatsCommand},
        {u("tips"),
         QString(),
         u("berechnet die Tipps"),
         u("Berechnet die Tipps wie \"Tipps berechnen\", mit den Regeln der Einstellungen."),
         {lockOption, seedOption},
         runTipsCommand},
        {u("search"),
         u("REIHE..."),
         u("sucht Tipps in den Ziehungen"),
         u("Sucht die Tippreihen \"a,b,c,d,e,f\" (oder die Reihen einer Tippdatei) in den Ziehungen des "
           "Zeitraums wie \"Tipps in DB suchen\". Jede Frage wird mit Ja beantwortet."),
         {fileOption,
          losNrOption,
          {u("threshold"), u("T"), u("hält bei T Treffern an (ohne Angabe: 6)"), CliRange{0, 6}},
          {u("first"), QString(), u("beantwortet die erste Frage mit Nein")}},
         runSearchCommand},
        {u("link"),
         QString(),
         u("gibt den Link der Abgabe an das Portal aus"),
         u("Gibt den Link aus, den die Abgabe an das Portal öffnen würde, für die Tipps des gespeicherten "
           "Tippscheins oder einer Tippdatei. Nichts wird abgegeben."),
         {fileOption,
          {u("days"), u("S|M|SM|-"), u("die Ziehungstage: Samstag, Mittwoch, beide oder keiner")},
          {u("spiel77"), QString(), u("spielt Spiel 77 mit")},
          {u("super6"), QString(), u("spielt Super 6 mit")},
          {u("gs"), QString(), u("spielt die Glücksspirale mit")},
          losNrOption,
          {u("tips"), u("N"), u("die Zahl der Tipps, 1 bis 14"), CliRange{1, 14}}},
         runLinkCommand},
        {u("settings"),
         QString(),
         u("gibt die wirksamen Einstellungen aus"),
         u("Gibt die wirksamen Einstellungen als ein JSON-Objekt aus: den Einstellungsspeicher des Fensters "
           "mit den --set-Werten."),
         {},
         runSettingsCommand},
    };
}

// Breaks `text` into lines of at most `width` characters, each after the first indented by `indent`.
QString wrapped(const QString& text, int indent, int width = 79) {
    // Greedy fill: a word starts a new line when indent, line, one space and the word together
    // exceed width. Example with indent 24 and width 79: a line of 50 characters takes no word of
    // 5, since 24 + 50 + 1 + 5 = 80. The indent counts on the first line too, because column puts
    // the label there. A word longer than the width is never split, and empty text yields one
    // empty line.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    // Joining with a newline plus indent spaces indents every line after the first.
    return lines.join(QLatin1Char('\n') + QString(indent, QLatin1Char(' ')));
}

QString optionLabel(const CliOption& option) {
    // The help option alone shows its short form as well.
    QString label = option.name == QLatin1String("help") ? QStringLiteral("-h, --help")
                                                         : QStringLiteral("--") + option.name;
    if (option.takesValue())
        label += QLatin1Char(' ') + option.value;
    return label;
}

// Two columns: the label, then its text wrapped under itself.
QString column(const QString& label, const QString& text) {
    // Text starts in column 24. A label of 22 or more characters, with its two leading spaces,
    // would leave no space before the text, so the text moves to the next line; a shorter label is
    // padded to 24. Example: "  --threshold T" has 15 characters and is padded with 9 spaces.
    constexpr int Indent = 24;
    QString line = QStringLiteral("  ") + label;
    if (line.size() + 1 > Indent)
        line += QLatin1Char('\n') + QString(Indent, QLatin1Char(' '));
    else
        line = line.leftJustified(Indent);
    return line + wrapped(text, Indent) + QLatin1Char('\n');
}

// The usage line starts with the program name, which the manual page's synopsis cuts off again.
QString usageLine(const CliCommand& command) {
    QString line = QStringLiteral("quintora-cli ") + command.name;
    if (!command.options.empty())
        line += QStringLiteral(" [OPTIONEN]");
    if (!command.arguments.isEmpty())
        line += QLatin1Char(' ') + command.arguments;
    return line;
}

// The distinct first words of the commands in table order: "draws" comes once although three
// commands begin with it.
QStringList commandWords() {
    QStringList words;
    for (const CliCommand& command : cliCommands())
        if (!words.contains(command.word()))
            words << command.word();
    return words;
}

// roff: a backslash and a leading dot or quote are special.
QString roff(QString text) {
    // Backslashes are escaped first, so the backslashes the next replacement adds stay single.
    // Hyphens become \- so roff prints minus signs rather than hyphens.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // A dot or quote at the start would be read as a request; the zero-width \& before it prevents
    // that.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// Each option becomes a .TP paragraph: the bold name with an italic value name as the tag, and the
// help text as the body.
QString roffOption(const CliOption& option) {
    QString label = option.name == QLatin1String("help")
                        ? QStringLiteral("\\fB\\-h\\fR, \\fB\\-\\-help\\fR")
                        : QStringLiteral("\\fB\\-\\-%1\\fR").arg(roff(option.name));
    if (option.takesValue())
        label += QStringLiteral(" \\fI%1\\fR").arg(roff(option.value));
    return QStringLiteral(".TP\n%1\n%2\n").arg(label, roff(option.help));
}

} // namespace

const std::vector<CliCommand>& cliCommands() {
    // Made on the first call and never changed afterwards, so references and pointers into it stay
    // valid.
    static const std::vector<CliCommand> commands = makeCommands();
    return commands;
}

const std::vector<CliOption>& commonCliOptions() {
    static const std::vector<CliOption> options{
        {u("home"), u("VERZEICHNIS"),
         u("das Datenverzeichnis mit der Ziehungsdatei \"Zahlen08.dat\" (ohne Angabe: das des Fensters, "
           "neben dem Programm oder, installiert, $XDG_DATA_HOME/quintora)")},
        {u("end"), u("TT.MM.JJJJ"), u("das Enddatum (ohne Angabe: heute)")},
        {u("set"), u("NAME=WERT"),
         u("setzt eine Einstellung mit ihrem Namen im Einstellungsspeicher für diesen Lauf, z. B. "
           "DateTimePicker2=01.01.2000, Chekcbox17=0, UpDown12=40 (mehrmals möglich)")},
    };
    return options;
}

const std::vector<CliOption>& helpCliOptions() {
    static const std::vector<CliOption> options{
        {u("help"), QString(), u("zeigt diese Hilfe")},
        {u("version"), QString(), u("zeigt die Version")},
    };
    return options;
}

// Looks up the full name, both words for an action; a first word alone finds only the command with
// exactly that name.
const CliCommand* findCliCommand(const QString& name) {
    for (const CliCommand& command : cliCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}

// Each command with this first word, in table order; empty for an unknown word.
std::vector<const CliCommand*> cliCommandsOf(const QString& word) {
    std::vector<const CliCommand*> found;
    for (const CliCommand& command : cliCommands())
        if (command.word() == word)
            found.push_back(&command);
    return found;
}

QString cliVersion() {
    return QStringLiteral("quintora-cli " QUINTORA_VERSION);
}

// Lists every command by its full name, then the common options and both help options.
QString cliUsage() {
    QString text = u("Aufruf: quintora-cli [--home VERZEICHNIS] [--end TT.MM.JJJJ] [--set NAME=WERT] BEFEHL "
                     "[OPTIONEN] [ARGUMENTE]\n\n");
    text +=
        wrapped(u("Quintora ohne Fenster: dieselben Ziehungen, Statistiken, Berechnungen und Prüfungen wie "
                  "im Fenster, für Skripte. Exit 0: erledigt, 1: ein Fehler (Datei, Netz, Daten), 2: eine "
                  "falsche Befehlszeile."),
                0);
    text += u("\n\nBefehle:\n");
    for (const CliCommand& command : cliCommands())
        text += column(command.name, command.summary);
    text += u("\nOptionen für jeden Befehl:\n");
    for (const CliOption& option : commonCliOptions())
        text += column(optionLabel(option), option.help);
    for (const CliOption& option : helpCliOptions())
        text += column(optionLabel(option), option.help);
    text += u("\nMehr zu einem Befehl: quintora-cli BEFEHL --help\n");
    return text;
}

// An unknown word gets the program's help. For a word with actions, each usage line goes on its
// own indented line and each help is headed by the command's name. A single command gets one usage
// line and its help unheaded.
QString cliHelp(const QString& word) {
    const std::vector<const CliCommand*> commands = cliCommandsOf(word);
    if (commands.empty())
        return cliUsage();
    QString text = u("Aufruf:");
    for (const CliCommand* command : commands)
        text += (commands.size() == 1 ? QStringLiteral(" ") : QStringLiteral("\n  ")) + usageLine(*command);
    text += QStringLiteral("\n");
    for (const CliCommand* command : commands) {
        text += QLatin1Char('\n');
        if (commands.size() > 1)
            text += command->name + QStringLiteral(":\n  ") + wrapped(command->help, 2) + QLatin1Char('\n');
        else
            text += wrapped(command->help, 0) + QLatin1Char('\n');
        if (!command->options.empty()) {
            text += u("\nOptionen:\n");
            for (const CliOption& option : command->options)
                text += column(optionLabel(option), option.help);
        }
    }
    text += u("\nOptionen für jeden Befehl:\n");
    for (const CliOption& option : commonCliOptions())
        text += column(optionLabel(option), option.help);
    // Only --help is listed here, not --version, since helpCliOptions puts help first.
    text += column(optionLabel(helpCliOptions().front()), helpCliOptions().front().help);
    return text;
}

QString cliManPage() {
    // The manual title carries the version text escaped for roff.
    QString page = QStringLiteral(".TH QUINTORA\\-CLI 1 \"%1\" \"%2\" \"Quintora\"\n")
                       .arg(QStringLiteral("2026"), roff(cliVersion()));
    page += u(
        ".SH NAME\nquintora\\-cli \\- Quintora ohne Fenster: Ziehungen, Statistiken, Tipps und Prüfungen\n");
    page += u(".SH ÜBERSICHT\n");
    // mid(13) drops "quintora-cli ", which is 13 characters, because the .B line before has
    // already printed the program name in bold.
    for (const CliCommand& command : cliCommands())
        page += QStringLiteral(".B quintora\\-cli\n") + roff(usageLine(command).mid(13)) +
                QStringLiteral("\n.br\n");
    page += u(".SH BESCHREIBUNG\n");
    page +=
        roff(u("Quintora ohne Fenster: dieselben Ziehungen, Statistiken, Berechnungen und Prüfungen wie im "
               "Fenster, für Skripte. Beim ersten Start legt das Programm wie das Fenster die mitgelieferten "
               "Ziehungen als \"Zahlen08.dat\" an und sagt das auf stderr.")) +
        QLatin1Char('\n');
    page += u(".SH BEFEHLE\n");
    for (const CliCommand& command : cliCommands()) {
        // Each command gets a subsection headed by its full usage line, followed by its options as
        // tagged paragraphs.
        page += QStringLiteral(".SS \"%1\"\n%2\n").arg(roff(usageLine(command)), roff(command.help));
        for (const CliOption& option : command.options)
            page += roffOption(option);
    }
    page += u(".SH OPTIONEN FÜR JEDEN BEFEHL\n");
    for (const CliOption& option : commonCliOptions())
        page += roffOption(option);
    for (const CliOption& option : helpCliOptions())
        page += roffOption(option);
    page += u(".SH DATEIEN\n");
    page +=
        roff(u("Liegt das Programm in einem Verzeichnis, in das der Benutzer schreiben darf, liegen seine "
               "Dateien daneben. Ein installiertes Programm hält sie in $XDG_DATA_HOME/quintora/ (meist "
               "~/.local/share/quintora/): die Ziehungsdatei \"Zahlen08.dat\", die Sprachdateien in "
               "\"land\", die Klick-Script-Vorlagen in \"Script\", die Berichte \"Test.txt\" und "
               "\"Test.rtf\". Die Einstellungen teilt es mit dem Fenster.")) +
        QLatin1Char('\n');
    page +=
        u(".SH EXIT-STATUS\n0: erledigt. 1: ein Fehler bei einer Datei, im Netz oder in den Daten. 2: eine "
          "falsche Befehlszeile.\n");
    page += u(".SH SIEHE AUCH\n.BR quintora (1),\ndas Handbuch Quintora.pdf im Datenverzeichnis des "
              "Programms (im Paket /usr/share/quintora)\n");
    return page;
}

// Builds the script from the table, so every command, action and option appears in the completion
// without being listed a second time.
QString cliBashCompletion() {
    // The words after "quintora-cli": commands, their actions, and each command's options.
    QString cases;
    for (const QString& word : commandWords()) {
        QStringList actions, options, valued;
        for (const CliCommand* command : cliCommandsOf(word)) {
            if (command->name != word)
                actions << command->name.section(QLatin1Char(' '), 1);
            for (const CliOption& option : command->options) {
                options << QStringLiteral("--") + option.name;
                if (option.takesValue())
                    valued << QStringLiteral("--") + option.name;
            }
        }
        // An option that two actions of one word share is listed once.
        options.removeDuplicates();
        cases += QStringLiteral("        %1) actions=\"%2\"; options=\"%3\" ;;\n")
                     .arg(word, actions.join(QLatin1Char(' ')), options.join(QLatin1Char(' ')));
    }
    QStringList common, valued;
    for (const CliOption& option : commonCliOptions())
        common << QStringLiteral("--") + option.name;
    // Every common option takes a value, so each also goes into the valued list that the script
    // skips over.
    for (const CliOption& option : commonCliOptions())
        valued << QStringLiteral("--") + option.name;
    for (const CliCommand& command : cliCommands())
        for (const CliOption& option : command.options)
            if (option.takesValue())
                valued << QStringLiteral("--") + option.name;
    // One list of every option that takes a value, across all commands.
    valued.removeDuplicates();
    // Files and directories where an option names one; nothing to offer for the other values.
    const QStringList otherValues =
        QStringList(valued).filter(QRegularExpression(QStringLiteral("^--(?!home$|file$)")));
    // The script's arguments are: %1 the command words, %2 the common options, %3 one case line
    // per word setting its actions and options, %4 the valued options that get no completion, and
    // %5 all valued options. While scanning the words typed so far, a valued option skips its
    // value, or the "=" and the value that bash splits off. The first two other words then become
    // the command and the action.
    return QStringLiteral(
               "# bash completion for quintora-cli (made from its own command table)\n"
               "_quintora_cli() {\n"
               "    local cur prev word command=\"\" action=\"\" actions=\"\" options=\"\" i\n"
               "    cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
               "    prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
               "    case \"$prev\" in\n"
               "        --home) COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n"
               "        --file) COMPREPLY=($(compgen -f -X '!*.qtf' -- \"$cur\") $(compgen -d -- \"$cur\")); "
               "return ;;\n"
               "        %4) return ;;\n"
               "    esac\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        word=\"${COMP_WORDS[i]}\"\n"
               "        case \"$word\" in\n"
               "            %5) if [ \"${COMP_WORDS[i+1]}\" = \"=\" ]; then ((i += 2)); else ((i++)); fi ;;\n"
               "            -*) ;;\n"
               "            *) if [ -z \"$command\" ]; then command=\"$word\"; elif [ -z \"$action\" ]; then "
               "action=\"$word\"; fi ;;\n"
               "        esac\n"
               "    done\n"
               "    case \"$command\" in\n"
               "        \"\") COMPREPLY=($(compgen -W \"%1 help %2 --help --version\" -- \"$cur\")); return "
               ";;\n"
               "        help) actions=\"%1\"; options=\"\" ;;\n"
               "%3"
               "    esac\n"
               "    if [[ \"$cur\" == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options %2 --help\" -- \"$cur\"))\n"
               "    elif [ -z \"$action\" ] && [ -n \"$actions\" ]; then\n"
               "        COMPREPLY=($(compgen -W \"$actions\" -- \"$cur\"))\n"
               "    fi\n"
               "}\n"
               "complete -o default -F _quintora_cli quintora-cli\n")
        .arg(commandWords().join(QLatin1Char(' ')), common.join(QLatin1Char(' ')), cases,
             otherValues.join(QLatin1Char('|')), valued.join(QLatin1Char('|')));
}
