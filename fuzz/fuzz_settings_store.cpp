// The settings key file as the window and the command-line companion load it.
#include "core/control_settings.h"
#include "core/stored_settings.h"
#include "fuzz_input.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SettingsStore store = SettingsStore::fromData(fuzzInput(data, size));
    ControlSettings settings;
    loadStoredSettings(store, settings, QDate(2015, 4, 18));
    SettingsStore written = SettingsStore::fromData({});
    writeStoredSettings(written, settings, true);
    return 0;
}
