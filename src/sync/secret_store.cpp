#include "sync/secret_store.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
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

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

// Calls `done` with the reply of `call` once it came, on the calling thread.
void whenAnswered(const QDBusMessage &call, std::function<void(const QDBusMessage &)> done)
{
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

// A locked collection whose unlock prompt was dismissed or could not be shown answers a look-up as
// if it kept nothing; the Secret Service tells whether its default collection, where QtKeychain
// keeps the password, is locked. Anything else than a plain "locked" leaves the store answering.
void whetherDefaultLocked(std::function<void(bool locked)> done)
{
    QDBusMessage alias =
        QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    whenAnswered(alias, [done = std::move(done)](const QDBusMessage &reply) {
        const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (reply.type() != QDBusMessage::ReplyMessage || path.isEmpty() || path == u'/') {
            done(false);
            return;
        }
        QDBusMessage property = QDBusMessage::createMethodCall(
            secretsName, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        property << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
        whenAnswered(property, [done](const QDBusMessage &locked) {
            done(locked.type() == QDBusMessage::ReplyMessage &&
                 locked.arguments().value(0).value<QDBusVariant>().variant().toBool());
        });
    });
}

} // namespace

void readSecret(const SyncSetup &setup, std::function<void(const SecretRead &)> done)
{
    auto *job = jobFor<QKeychain::ReadPasswordJob>(setup);
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        if (job->error() == QKeychain::EntryNotFound) {
            whetherDefaultLocked([done](bool locked) { done({!locked, {}}); });
            return;
        }
        // A store gone from the bus, or one that refused, keeps nothing for this run.
        const bool answered = job->error() == QKeychain::NoError;
        done({answered, answered ? job->textData() : QString()});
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
