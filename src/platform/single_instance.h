#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QSocketNotifier;

namespace denovka {

// One running copy per user: a lock on a file decides who runs (the system drops it when its
// holder ends, even by a crash), a Unix socket beside it that only the user may reach carries a
// later start's request to the running copy.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    enum class Acquisition {
        Acquired, // no other copy runs; this one now listens for later starts
        HeldByAnotherCopy,
        Failed, // no lock could be made anywhere: nobody can tell whether another copy runs
    };

    // The lock goes into the first of the directories where it can be made; every copy tries them
    // in the same order, so a copy that finds a directory unusable looks where the others went.
    SingleInstance(const QString &name, const QStringList &lockDirectories, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime directory, private to the user, or the temporary directory where there is none.
    static QString runtimeDirectory();

    Acquisition acquire();
    // Why acquire() failed, for the user: "Nelze zajistit, že běží jen jedna instance programu
    // Denovka: " and each directory's lock file with the system's error.
    QString failureText() const;
    // Where the lock is held, by this copy or by the running one; empty before acquire() found it.
    QString lockPath() const;
    // Tells the running copy that another start happened; false when it could not be reached in time.
    bool notifyRunningCopy(int timeoutMs = 1000);

signals:
    void secondStartRequested();

private:
    enum class LockResult { Locked, Held, Unusable };
    LockResult lockIn(const QString &directory);
    void listen();
    void acceptRequests();
    void readRequest(int client, QSocketNotifier *notifier, QByteArray *request);

    QString m_name;
    QStringList m_lockDirectories;
    QString m_directory; // where the lock was made or found held
    QStringList m_failures; // one line per directory that could not hold the lock
    int m_lock = -1;
    int m_server = -1;
    std::unique_ptr<QSocketNotifier> m_serverNotifier;
};

} // namespace denovka
