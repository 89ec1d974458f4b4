#pragma once

#include "platform/secret_store.h"
#include "platform/settings_store.h"

// The portal password of the click-script hand-over (the parameter TEXT2, "LottoText2"): kept in the
// desktop's secret store when one answers, in the owner-only settings key of the click-script program
// only where none does.
namespace PortalPassword {

inline const QString Name = QStringLiteral("LottoText2");

// What the chooser shows: the secret store's password, else the one still in the settings key (from
// before, or kept there because no store answered), else none.
struct Loaded {
    QString password;
    SecretStore::Status store = SecretStore::Status::Unavailable; // how the store answered the reading
    bool inKey = false;                                           // the password shown is the key's
};
Loaded load(SecretStore& secrets, const SettingsStore& key);

enum class KeptIn { SecretStore, SettingsKey, Unchanged, Nowhere };
// Keeps the password the user confirmed. Unchanged when it is the one shown and already where it
// belongs (nothing is written over a password that could not be read). Otherwise into the secret store,
// and then no copy stays in the key (a password found there moves on this save); where no store
// answers, into the key; where the store refuses, nowhere. The caller saves the key.
KeptIn keep(SecretStore& secrets, SettingsStore& key, const Loaded& shown, const QString& password);

} // namespace PortalPassword
