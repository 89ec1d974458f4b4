// Writes the manual pages and the bash completion of the programs, made from quintora-cli's own
// command table: cli_docs DIRECTORY writes quintora-cli.1, quintora.1 and quintora-cli.bash there.
#include "cli/cli_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Writes the text as UTF-8, truncating any earlier content of the file. If the open or the write
// fails, it prints the path and Qt's error string to stderr and returns false, so the chain in
// main stops there.
bool write(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        QTextStream(stderr) << "cli_docs: " << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

// Gives the German manual page of the window program as roff source. It is fixed text and is not
// built from the command table the way the other two outputs are. The doubled backslashes reach
// roff as the escapes \- and \(lq/\(rq.
QString windowManPage() {
    return QString::fromUtf8(
        ".TH QUINTORA 1 \"2026\" \"Quintora\" \"Quintora\"\n"
        ".SH NAME\nquintora \\- Lottotipps für 6 aus 49 mit Spiel 77, Super 6 und Glücksspirale\n"
        ".SH ÜBERSICHT\n.B quintora\n.br\n.B quintora\n.I TIPPDATEI.qtf\n.br\n.B quintora x\n.I "
        "TIPPDATEI.qtf\n"
        ".SH BESCHREIBUNG\nQuintora hält die Ziehungen von 6 aus 49, zeigt Statistiken als Balkendiagramme, "
        "berechnet bis zu 14 Tipps nach den Regeln des Benutzers, prüft Tipps gegen die aktuelle Ziehung und "
        "alle früheren und gibt einen Schein an ein Online-Portal oder an ein Klick-Script-Programm ab.\n"
        ".PP\nMit einer Tippdatei als einzigem Argument (so startet es auch der Dateimanager) öffnet das "
        "Programm "
        "das Fenster mit ihren Tipps, geladen wie mit \\(lqLaden\\(rq; \\(lqRückgängig\\(rq holt die Tipps "
        "von vorher "
        "zurück. Die gespeicherten Tipps ersetzt sie erst, wenn weiter an den Tipps gearbeitet wird.\n"
        ".PP\nMit\n.B x\nund einer Tippdatei öffnet das Programm den Abgabedialog für ihre Tipps und "
        "schließt danach; "
        "abgegeben wird nur auf einen Knopfdruck im Dialog. Die gespeicherten Tipps bleiben, wie sie waren.\n"
        ".SH DATEIEN\nLiegt das Programm in einem Verzeichnis, in das der Benutzer schreiben darf, liegen "
        "seine "
        "Dateien daneben. Ein installiertes Programm hält sie in $XDG_DATA_HOME/quintora/ (meist "
        "~/.local/share/quintora/). Das Handbuch Quintora.pdf liegt im Datenverzeichnis des Programms (im "
        "Paket /usr/share/quintora).\n"
        ".SH SIEHE AUCH\n.BR quintora\\-cli (1)\n");
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object has to exist before QCoreApplication::arguments() is read on the next
    // line.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Only one form of call is accepted, the program name plus one directory. Any other count
    // exits with 2, which keeps usage errors apart from the 1 returned for file failures.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: cli_docs DIRECTORY\n";
        return 2;
    }
    const QDir directory(arguments.at(1));
    // mkpath creates missing parent directories and also succeeds when the directory is already
    // there. If it fails, the program exits with 1 and prints no message.
    if (!QDir().mkpath(directory.path()))
        return 1;
    // The && chain stops at the first write that fails, so the files after it are not written,
    // while the ones written before it stay on disk.
    const bool written = write(directory.filePath(QStringLiteral("quintora-cli.1")), cliManPage()) &&
                         write(directory.filePath(QStringLiteral("quintora.1")), windowManPage()) &&
                         write(directory.filePath(QStringLiteral("quintora-cli.bash")), cliBashCompletion());
    return written ? 0 : 1;
}
