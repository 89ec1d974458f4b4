#include "handover/portal_password.h"

namespace PortalPassword {

Loaded load(SecretStore& secrets, const SettingsStore& key) {
    const SecretStore::Reading reading = secrets.read(Name);
    if (reading.status == SecretStore::Status::Found)
        return {reading.secret, reading.status, false};
    try {
        if (key.exists(Name))
            return {key.readString(Name), reading.status, true};
    } catch (const SettingsStore::WrongType&) {
        return {QString(), reading.status, false}; // a value of another type is no password
    }
    return {QString(), reading.status, false};
}

KeptIn keep(SecretStore& secrets, SettingsStore& key, const Loaded& shown, const QString& password) {
    using Status = SecretStore::Status;
    // The password shown, confirmed as it was: already in the store, or the store could not be read and
    // the user wrote nothing new. Only one still in the key while the store answers moves.
    const bool moves = shown.store == Status::Missing && shown.inKey;
    if (password == shown.password && !moves)
        return KeptIn::Unchanged;
    switch (secrets.write(Name, password)) {
    case Status::Found:
        key.remove(Name);
        return KeptIn::SecretStore;
    case Status::Refused:
        return KeptIn::Nowhere;
    default:
        key.writeString(Name, password);
        return KeptIn::SettingsKey;
    }
}

} // namespace PortalPassword
