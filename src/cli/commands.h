#pragma once

#include "cli/cli_options.h"

#include <QTextStream>

// The commands of quintora-cli. Each writes its result to `out`; failures throw IoError or UsageError.
int runDrawsCommand(const CliOptions& options, QTextStream& out);
int runCheckCommand(const CliOptions& options, QTextStream& out);
int runStatsCommand(const CliOptions& options, QTextStream& out);
int runTipsCommand(const CliOptions& options, QTextStream& out);
// Prints every setting (value name: value; bools true/false, numbers, dates dd.mm.yyyy, binary hex).
// Searches tip rows (or a tip file's) through the draws of the period, as "Tipps in DB suchen" does.
int runSearchCommand(const CliOptions& options, QTextStream& out);
// Prints the portal link the hand-over would open (the base request made as the window makes it).
int runLinkCommand(const CliOptions& options, QTextStream& out);
int runSettingsCommand(const CliOptions& options, QTextStream& out);
int runUpdateCommand(const CliOptions& options, QTextStream& out);
int runServeCommand(const CliOptions& options, QTextStream& out);
// "draws" alone lists the draws; "draws add ..." and "draws delete ..." change them.
int runDrawsCommands(const CliOptions& options, QTextStream& out);
