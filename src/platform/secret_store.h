#pragma once

#include <QString>

// The desktop's secret store (a keyring) as the program sees it: a secret by key, or the news that no
// store answers, or that it refused. The real one is KeychainSecretStore; tests may give another.
class SecretStore {
public:
    enum class Status { Found, Missing, Refused, Unavailable };
    struct Reading {
        Status status = Status::Unavailable;
        QString secret;
    };

    virtual ~SecretStore() = default;
    virtual Reading read(const QString& key) = 0;
    // Found: kept. Refused: the store answered and did not keep it (the user said no). Unavailable:
    // no store answered.
    virtual Status write(const QString& key, const QString& secret) = 0;
};
