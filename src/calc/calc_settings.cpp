/*
 * Takes the rules and start date from the controls; the end date comes from the caller.
 */
#include "calc/calc_settings.h"

#include "core/control_settings.h"

CalcSettings CalcSettings::fromControls(const ControlSettings& controls, const QDate& end) {
    CalcSettings settings;
    settings.rules = controls.rules();
    settings.start = controls.date(QStringLiteral("DateTimePicker2"));
    settings.end = end;
    return settings;
}
