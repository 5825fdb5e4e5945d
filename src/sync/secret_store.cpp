#include "sync/secret_store.h"

#include <qt6keychain/keychain.h>

namespace denovka {

namespace {

// The Secret Service holds it under the attributes server = "Denovka" and user = "<user>@<server>",
// which other clients (secret-tool, Seahorse) show and which stay the same from run to run.
const QString service = QStringLiteral("Denovka");

QString keyOf(const SyncSetup &setup)
{
    return setup.user + u'@' + setup.server;
}

// Without a secret store QtKeychain could keep the password in a settings file in clear; the
// password is then typed at each sync instead.
template<class Job>
Job *jobFor(const SyncSetup &setup)
{
    auto *job = new Job(service);
    job->setInsecureFallback(false);
    job->setKey(keyOf(setup));
    return job;
}

} // namespace

void readSecret(const SyncSetup &setup, std::function<void(const SecretRead &)> done)
{
    auto *job = jobFor<QKeychain::ReadPasswordJob>(setup);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        // A locked store whose unlock was refused, or one gone from the bus, keeps nothing for this run.
        const bool answered = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        done({answered, job->error() == QKeychain::NoError ? job->textData() : QString()});
    });
    job->start();
}

void storeSecret(const SyncSetup &setup, const QString &password, std::function<void(bool stored)> done)
{
    auto *job = jobFor<QKeychain::WritePasswordJob>(setup);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

} // namespace denovka
