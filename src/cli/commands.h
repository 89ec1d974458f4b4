#pragma once

#include "cli/cli_options.h"

#include <QTextStream>

#include <array>
#include <optional>

// The commands of quintora-cli. Each writes its result to `out`; failures throw IoError or UsageError.
int runDrawsCommand(const CliOptions& options, QTextStream& out);
int runCheckCommand(const CliOptions& options, QTextStream& out);
int runStatsCommand(const CliOptions& options, QTextStream& out);
QStringList statisticKinds(); // the kinds "stats" knows
int runTipsCommand(const CliOptions& options, QTextStream& out);
// Prints every setting (value name: value; bools true/false, numbers, dates dd.mm.yyyy, binary hex).
// Searches tip rows (or a tip file's) through the draws of the period, as "Tipps in DB suchen" does.
int runSearchCommand(const CliOptions& options, QTextStream& out);
// Prints the portal link the hand-over would open (the base request made as the window makes it).
int runLinkCommand(const CliOptions& options, QTextStream& out);
int runSettingsCommand(const CliOptions& options, QTextStream& out);
int runUpdateCommand(const CliOptions& options, QTextStream& out);
// Merges an archive (a file, or an http(s) address) into the draw file; exit 1 when a record was refused.
int runImportCommand(const CliOptions& options, QTextStream& out);
int runServeCommand(const CliOptions& options, QTextStream& out);
// "draws" lists the draws (--check: the damaged ones); "draws add ..." and "draws delete DATUM" change
// them.
int runDrawsAdd(const CliOptions& options, QTextStream& out);
int runDrawsDelete(const CliOptions& options, QTextStream& out);
// Historical analyses: "analyse parameters" (the parameter test) and "analyse draws" (the draw study).
int runAnalyseParameters(const CliOptions& options, QTextStream& out);
int runAnalyseDraws(const CliOptions& options, QTextStream& out);

// --seed N as the lucky number; nullopt without it.
std::optional<quint32> seedOption(const CliOptions& options);
// --lock R (repeatable): the cells of row R from the settings, as a locked row.
std::array<std::optional<std::array<QString, 6>>, 14> lockedRowsOption(const CliOptions& options,
                                                                       const ControlSettings& controls);
