#pragma once

#include "platform/secret_store.h"

// The desktop's secret store through QtKeychain (the Secret Service on Linux: GNOME Keyring, KWallet),
// under the service name "Quintora". Each call waits for the store's answer, at most `TimeoutMs`; an
// answer that comes later is ignored.
class KeychainSecretStore : public SecretStore {
public:
    static constexpr int TimeoutMs = 10000;
    Reading read(const QString& key) override;
    Status write(const QString& key, const QString& secret) override;
};
