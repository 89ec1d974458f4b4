#pragma once

#include "core/control_settings.h"
#include "platform/settings_store.h"

#include <QDate>

// Reads the settings store into `values` as the start-up does: each value only when it exists, in the
// order of the design, in guarded groups (a value of the wrong type silently ends its group and leaves
// the rest of the group as it was), then the rules: both weekday boxes off turns both on, a stored
// window smaller than the design grows to it, a start date within the last week (or unreadable) falls
// back to 09.10.1955, an empty proxy host sets the port "80".
void loadStoredSettings(const SettingsStore& store, ControlSettings& values, const QDate& today);

// Writes `values` into the store as closing the window does; the window size only when the window is
// in its normal state. The caller saves the store.
void writeStoredSettings(SettingsStore& store, const ControlSettings& values, bool normalWindowState);
