#pragma once

#include <QString>

// The desktop's secret store (a keyring) as the program sees it: a secret by key, or the news that no
// store answers. The real one is KeychainSecretStore; tests may give another.
class SecretStore {
public:
    enum class Status { Found, Missing, Unavailable };
    struct Reading {
        Status status = Status::Unavailable;
        QString secret;
    };

    virtual ~SecretStore() = default;
    virtual Reading read(const QString& key) = 0;
    // False when no store answered: the secret was not kept.
    virtual bool write(const QString& key, const QString& secret) = 0;
};
