/*
 * Reads and writes secrets in the desktop keychain through QtKeychain, all under one service name,
 * and turns each job's end into a store status. read and write each build a job and hand it to
 * runToEnd, which blocks in a local event loop until the job's finished signal or the time-out.
 * statusOf then maps the outcome to a status. A read returns its text only when the status is
 * Found.
 */
#include "ui/keychain_secret_store.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

const QString Service = QStringLiteral("Quintora");

// answered stays false when the time-out, not the job, ended the wait; error starts as OtherError
// and text as empty, and both are overwritten only by the finished handler.
struct Outcome {
    bool answered = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Starts the job (which deletes itself once it ends) and waits for its answer or the time-out.
Outcome runToEnd(QKeychain::Job* job) {
    // The job frees itself after it finishes, so neither read nor write deletes it, even when they
    // return before the job has answered.
    job->setAutoDelete(true);
    Outcome outcome;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        outcome.answered = true;
        outcome.error = done->error();
        if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome.text = reading->textData();
        loop.quit();
    });
    // The timer belongs to the loop, so it is discarded together with the loop once the function
    // returns.
    QTimer::singleShot(KeychainSecretStore::TimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job that finishes inside start() has already set answered; entering the loop then would
    // block until the time-out for nothing.
    if (!outcome.answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A late answer finds the loop gone: the connection ends with it.
    return outcome;
}

// No answer and any unlisted error both give Unavailable; the two kinds of denial give Refused.
SecretStore::Status statusOf(const Outcome& outcome) {
    if (!outcome.answered)
        return SecretStore::Status::Unavailable;
    switch (outcome.error) {
    case QKeychain::NoError:
        return SecretStore::Status::Found;
    case QKeychain::EntryNotFound:
        return SecretStore::Status::Missing;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretStore::Status::Refused;
    default:
        return SecretStore::Status::Unavailable;
    }
}

} // namespace

SecretStore::Reading KeychainSecretStore::read(const QString& key) {
    auto* job = new QKeychain::ReadPasswordJob(Service);
    job->setKey(key);
    const Outcome outcome = runToEnd(job);
    const Status status = statusOf(outcome);
    // On any status but Found, the text is an empty string, whatever the job delivered.
    return {status, status == Status::Found ? outcome.text : QString()};
}

SecretStore::Status KeychainSecretStore::write(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(Service);
    job->setKey(key);
    job->setTextData(secret);
    return statusOf(runToEnd(job));
}
