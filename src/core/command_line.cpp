#include "core/command_line.h"

StartMode startModeFromArguments(const QStringList& arguments) {
    StartMode mode;
    if (arguments.isEmpty() || arguments.first() == QLatin1String("D"))
        return mode;
    mode.handOver = true;
    // "quintora x FILE" as designed; "quintora FILE" as a desktop's file association passes it.
    mode.tipFile = arguments.size() == 1 ? arguments.first() : arguments.value(1);
    return mode;
}
