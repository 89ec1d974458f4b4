#pragma once

#include <QString>
#include <QStringList>

// The program's command line (arguments after the program path). No argument, or "D" (exactly) as
// the first, starts normally. A tip file as the only argument (as the file manager passes it) is opened
// in the window as "Laden" opens it. Otherwise the tip text file named by the second argument is handed
// over and the program closes.
struct StartMode {
    bool handOver = false;
    bool openFile = false; // the only argument, a tip file to open
    QString tipFile;       // the file to open, or the second argument when handing over
};

StartMode startModeFromArguments(const QStringList& argumentsAfterProgram);
