#pragma once

#include <QString>
#include <QStringList>

// The program's command line (arguments after the program path). No argument, or "D" (exactly) as
// the first, starts normally; otherwise the tip text file named by the second argument (or by the only
// one) is handed over and the program closes.
struct StartMode {
    bool handOver = false;
    QString tipFile; // the second argument, when handing over
};

StartMode startModeFromArguments(const QStringList& argumentsAfterProgram);
