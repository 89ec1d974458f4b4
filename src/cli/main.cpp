#include "core/formats.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "platform/io_error.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const usage =
    "Aufruf: quintora-cli [--home VERZEICHNIS] [--end TT.MM.JJJJ] BEFEHL [ARGUMENTE]\n"
    "\n"
    "Befehle:\n"
    "  draws                 gibt die Ziehungen der Ziehungsdatei aus, eine JSON-Zeile je Ziehung\n"
    "  draws --check         listet die beschädigten Ziehungen mit ihrer Stelle (Exit 1, wenn es welche gibt)\n"
    "  draws add DATUM Z1 Z2 Z3 Z4 Z5 Z6 ZZ SZ SPIEL77 SUPER6\n"
    "                        trägt eine Ziehung ein oder korrigiert sie\n"
    "  draws delete DATUM    löscht die Ziehungen des Datums\n"
    "  update [--server URL] holt die fehlenden Ziehungen aus der Ziehungsquelle der Einstellungen\n"
    "                        (Ziehungsquelle=0: öffentliches Archiv unter ArchiveUrl; 1 oder --server:\n"
    "                        Update-Server)\n"
    "  import DATEI|URL      übernimmt die Ziehungen eines Archivs (JSON, Tidy-JSON, CSV); gibt\n"
    "                        {\"added\",\"kept\",\"refused\"} aus (Exit 1, wenn etwas abgelehnt wurde)\n"
    "  serve [--port 8049] [--bind 127.0.0.1] [--base-link URL]\n"
    "                        beantwortet die Anfragen der Aktualisierung aus der Ziehungsdatei\n"
    "  analyse parameters --seed N [--lock R]\n"
    "                        Parametertest ab der Ziehung des Enddatums wie \"Historische Analyse der\n"
    "                        Parameter\": Zählungen als JSON, der Bericht \"Test.txt\" nach --home\n"
    "  analyse draws [--threshold T]\n"
    "                        Ziehungsstudie ab der Ziehung des Enddatums: Zählungen als JSON, der\n"
    "                        Bericht \"Test.rtf\" nach --home (jede Frage mit Ja beantwortet)\n"
    "  check REIHE...        prüft Tippreihen \"a,b,c,d,e,f\" gegen die Ziehung am oder nach dem\n"
    "                        Enddatum (sonst die neueste); --losnr ZIFFERN setzt die Losnummer\n"
    "  stats ART             Statistik als JSON: frequency, overdue, pairs, triples, quads, crosssums,\n"
    "                        primes, odd, even, superzahl, superzahl-overdue, super6, spiel77\n"
    "                        (super6/spiel77: --position P, --mode wie-oft|ausstehend)\n"
    "  tips                  berechnet die Tipps wie \"Tipps berechnen\"; --lock R sperrt Reihe R,\n"
    "                        --seed N setzt die Glückszahl\n"
    "  check --file DATEI.qtf prüft die Reihen einer Tippdatei (mit ihrer Losnummer)\n"
    "  search [--threshold T] [--first] REIHE... | --file DATEI.qtf\n"
    "                        sucht die Tipps in den Ziehungen des Zeitraums wie \"Tipps in DB suchen\"\n"
    "                        (jede Frage mit Ja, mit --first die erste mit Nein beantwortet)\n"
    "  link [--file DATEI.qtf] [--days S|M|SM] [--spiel77] [--super6] [--gs] [--losnr ZIFFERN]\n"
    "       [--tips N]       gibt den Link aus, den die Abgabe an das Portal öffnen würde\n"
    "  settings              gibt die wirksamen Einstellungen als ein JSON-Objekt aus (der\n"
    "                        Einstellungsspeicher des Fensters mit den --set-Werten)\n"
    "\n"
    "--home     Programmverzeichnis mit der Ziehungsdatei \"Zahlen08.dat\"\n"
    "           (ohne Angabe: das Verzeichnis des Programms)\n"
    "--end      Enddatum (ohne Angabe: heute)\n"
    "--set NAME=WERT  setzt eine Einstellung mit ihrem Namen im Einstellungsspeicher für diesen\n"
    "           Lauf, z. B. DateTimePicker2=01.01.2000, Chekcbox17=0, UpDown12=40\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    Formats::applyProcessWide();
    QTextStream out(stdout);
    QTextStream err(stderr);

    try {
        const CliOptions options =
            parseCliOptions(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
        if (options.command == QLatin1String("draws"))
            return runDrawsCommands(options, out);
        if (options.command == QLatin1String("update"))
            return runUpdateCommand(options, out);
        if (options.command == QLatin1String("import"))
            return runImportCommand(options, out);
        if (options.command == QLatin1String("serve"))
            return runServeCommand(options, out);
        if (options.command == QLatin1String("check"))
            return runCheckCommand(options, out);
        if (options.command == QLatin1String("stats"))
            return runStatsCommand(options, out);
        if (options.command == QLatin1String("tips"))
            return runTipsCommand(options, out);
        if (options.command == QLatin1String("search"))
            return runSearchCommand(options, out);
        if (options.command == QLatin1String("link"))
            return runLinkCommand(options, out);
        if (options.command == QLatin1String("analyse"))
            return runAnalyseCommand(options, out);
        if (options.command == QLatin1String("settings"))
            return runSettingsCommand(options, out);
        if (options.command.isEmpty() || options.command == QLatin1String("help")) {
            out << usage;
            return options.command.isEmpty() ? 2 : 0;
        }
        throw UsageError(QStringLiteral("Unbekannter Befehl: \"%1\"").arg(options.command));
    } catch (const UsageError& error) {
        err << QString::fromStdString(error.what()) << "\n\n" << usage;
        return 2;
    } catch (const IoError& error) {
        err << error.message() << '\n';
        return 1;
    } catch (const CommandFailure& failure) {
        err << QString::fromStdString(failure.what()) << '\n';
        return 1;
    }
}
