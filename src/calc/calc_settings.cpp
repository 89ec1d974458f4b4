#include "calc/calc_settings.h"

#include "core/control_settings.h"

CalcSettings CalcSettings::fromControls(const ControlSettings& controls, const QDate& end) {
    CalcSettings settings;
    for (int n = 1; n <= 35; ++n)
        settings.box[std::size_t(n)] = n != 21 && controls.checkBox(n);
    for (int n = 1; n <= 21; ++n)
        settings.upDown[std::size_t(n)] = controls.upDown(n);
    settings.start = controls.date(QStringLiteral("DateTimePicker2"));
    settings.end = end;
    return settings;
}
