/*
 * An empty argument list or a leading "D" is a normal start; anything else means hand-over.
 */
#include "app/command_line.h"

StartMode startModeFromArguments(const QStringList& arguments) {
    StartMode mode;
    if (arguments.isEmpty() || arguments.first() == QLatin1String("D"))
        return mode;
    mode.handOver = true;
    mode.tipFile = arguments.value(1);
    return mode;
}
