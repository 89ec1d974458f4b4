/*
 * Reads and writes secrets under one fixed service name through the keychain library. runToEnd
 * runs each job synchronously in a local event loop that ignores user input and gives up after
 * TimeoutMs. A job that has not finished by then counts as no store answering.
 */
#include "platform/keychain_secret_store.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString Service = QStringLiteral("Quintora");

// Runs the job to its end (or the time-out) and returns whether it finished.
bool runToEnd(QKeychain::Job& job) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The time-out quits the loop with finished still false, so runToEnd reports failure.
    QTimer::singleShot(KeychainSecretStore::TimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(), so the loop runs only when it has not.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

} // namespace

SecretStore::Reading KeychainSecretStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(Service);
    // Auto-delete is off because the job is a local object that is destroyed when the scope ends.
    job.setAutoDelete(false);
    job.setKey(key);
    if (!runToEnd(job))
        return {Status::Unavailable, {}};
    switch (job.error()) {
    case QKeychain::NoError:
        return {Status::Found, job.textData()};
    case QKeychain::EntryNotFound:
        return {Status::Missing, {}};
    default:
        return {Status::Unavailable, {}};
    }
}

bool KeychainSecretStore::write(const QString& key, const QString& secret) {
    QKeychain::WritePasswordJob job(Service);
    job.setAutoDelete(false);
    job.setKey(key);
    job.setTextData(secret);
    return runToEnd(job) && job.error() == QKeychain::NoError;
}
