/*
 * Looks up each German text in the "Quintora" translation context and returns it unchanged when no
 * translation matches.
 */
#include "platform/own_text.h"

#include <QCoreApplication>

QString OwnText::tr(const char* german) {
    return QCoreApplication::translate("Quintora", german);
}
