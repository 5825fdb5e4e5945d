#include "sync/secret_store.h"

#include <qt6keychain/keychain.h>

namespace denovka {

namespace {

const QString service = QStringLiteral("Denovka");

QString keyOf(const SyncSetup &setup)
{
    return setup.user + u'@' + setup.server;
}

} // namespace

void readSecret(const SyncSetup &setup, std::function<void(const SecretRead &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(keyOf(setup));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        const bool answered = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        done({answered, job->error() == QKeychain::NoError ? job->textData() : QString()});
    });
    job->start();
}

void storeSecret(const SyncSetup &setup, const QString &password, std::function<void(bool stored)> done)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(keyOf(setup));
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

} // namespace denovka
