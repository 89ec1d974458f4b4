#include "handover/portal_password.h"

namespace PortalPassword {

QString load(SecretStore& secrets, const SettingsStore& key) {
    const SecretStore::Reading reading = secrets.read(Name);
    if (reading.status == SecretStore::Status::Found)
        return reading.secret;
    try {
        return key.exists(Name) ? key.readString(Name) : QString();
    } catch (const SettingsStore::WrongType&) {
        return QString();
    }
}

KeptIn keep(SecretStore& secrets, SettingsStore& key, const QString& password) {
    if (secrets.write(Name, password)) {
        key.remove(Name);
        return KeptIn::SecretStore;
    }
    key.writeString(Name, password);
    return KeptIn::SettingsKey;
}

} // namespace PortalPassword
