#include "calc/calc_settings.h"

#include "core/control_settings.h"

CalcSettings CalcSettings::fromControls(const ControlSettings& controls, const QDate& end) {
    CalcSettings settings;
    settings.rules = CalcRules::fromControls(controls);
    settings.start = controls.date(QStringLiteral("DateTimePicker2"));
    settings.end = end;
    return settings;
}
