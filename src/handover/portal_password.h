#pragma once

#include "platform/secret_store.h"
#include "platform/settings_store.h"

// The portal password of the click-script hand-over (the parameter TEXT2, "LottoText2"): kept in the
// desktop's secret store when one answers, in the owner-only settings key of the click-script program
// only where none does.
namespace PortalPassword {

inline const QString Name = QStringLiteral("LottoText2");

// The password: the secret store's, else the one still in the settings key (from before, or kept there
// because no store answered); empty when there is none.
QString load(SecretStore& secrets, const SettingsStore& key);

enum class KeptIn { SecretStore, SettingsKey };
// Keeps the password: in the secret store when it answers, and then no copy stays in the key (a
// password found there moves on this first save); otherwise in the key. The caller saves the key.
KeptIn keep(SecretStore& secrets, SettingsStore& key, const QString& password);

} // namespace PortalPassword
