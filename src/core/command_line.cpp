#include "core/command_line.h"

StartMode startModeFromArguments(const QStringList& arguments) {
    StartMode mode;
    if (arguments.isEmpty() || arguments.first() == QLatin1String("D"))
        return mode;
    if (arguments.size() == 1) {
        // "quintora FILE", as a desktop's file association passes it: the window opens with the file.
        mode.openFile = true;
        mode.tipFile = arguments.first();
        return mode;
    }
    // "quintora x FILE" as designed: the file is handed over.
    mode.handOver = true;
    mode.tipFile = arguments.value(1);
    return mode;
}
