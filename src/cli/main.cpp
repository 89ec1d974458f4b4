#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "core/formats.h"
#include "draws/program_home.h"
#include "platform/io_error.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// A message that may carry an argument, a file name or a server's words: its control characters shown
// escaped, its own line breaks kept. A wrong command line's message is one line: all of it is escaped.
QString shownMessage(const char* message) {
    QStringList lines = QString::fromStdString(message).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = Formats::shown(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    Formats::applyProcessWide();
    QTextStream out(stdout);
    QTextStream err(stderr);

    try {
        const CliOptions options =
            parseCliOptions(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
        switch (options.request) {
        case CliOptions::Request::Help:
            out << (options.command.isEmpty() ? cliUsage() : cliHelp(options.command));
            return 0;
        case CliOptions::Request::Version:
            out << cliVersion() << '\n';
            return 0;
        case CliOptions::Request::Run:
            break;
        }
        // What a killed write of an earlier run left goes before anything is written.
        removeWritersLeftovers(options.home);
        SafeFile::removeLeftovers(QFileInfo(SettingsStore::defaultPath()).absolutePath());
        return options.entry->run(options, out);
    } catch (const UsageError& error) {
        // Without any word the whole usage; otherwise the mistake and where the help is.
        err << Formats::shown(QString::fromStdString(error.what())) << "\n\n"
            << (QCoreApplication::arguments().size() <= 1
                    ? cliUsage()
                    : QStringLiteral("Hilfe: quintora-cli --help, quintora-cli BEFEHL --help\n"));
        return 2;
    } catch (const IoError& error) {
        err << shownMessage(error.what()) << '\n';
        return 1;
    } catch (const CommandFailure& failure) {
        err << shownMessage(failure.what()) << '\n';
        return 1;
    }
}
