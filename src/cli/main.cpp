#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "core/formats.h"
#include "platform/io_error.h"

#include <QCoreApplication>
#include <QTextStream>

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
        return options.entry->run(options, out);
    } catch (const UsageError& error) {
        // Without any word the whole usage; otherwise the mistake and where the help is.
        err << QString::fromStdString(error.what()) << "\n\n"
            << (QCoreApplication::arguments().size() <= 1
                    ? cliUsage()
                    : QStringLiteral("Hilfe: quintora-cli --help, quintora-cli BEFEHL --help\n"));
        return 2;
    } catch (const IoError& error) {
        err << error.message() << '\n';
        return 1;
    } catch (const CommandFailure& failure) {
        err << QString::fromStdString(failure.what()) << '\n';
        return 1;
    }
}
