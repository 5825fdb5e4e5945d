#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QSocketNotifier;

namespace denovka {

// One running copy per set of data files: a lock on a file beside them decides who runs, whatever
// environment a copy was started in (the system drops the lock when its holder ends, even by a
// crash). A Unix socket that only the user may reach carries a later start's request to the
// running copy; the lock file names it, so a later start finds it wherever the running copy made it.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    enum class Acquisition {
        Acquired, // no other copy runs; this one now listens for later starts where it can
        HeldByAnotherCopy,
        Failed, // no lock could be made: nobody can tell whether another copy runs
    };

    // A busy or swapped-out running copy answers within seconds.
    static constexpr int answerTimeoutMs = 5000;

    // `lockPath` is the lock file beside the data files it guards. The socket goes into the first of
    // `socketDirectories` where it can listen, named by `name` and a hash of the lock file's path,
    // so that copies on other data files have sockets of their own and the path stays short.
    SingleInstance(const QString &name, const QString &lockPath, const QStringList &socketDirectories,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // XDG_RUNTIME_DIR when it is a directory private to the user, otherwise empty.
    static QString runtimeDirectory();

    Acquisition acquire();
    // Why acquire() failed, for the user: "Nelze zajistit, že běží jen jedna instance programu
    // Denovka: ", the lock file and the reason.
    QString failureText() const;
    QString lockPath() const { return m_lockPath; }
    // Where this copy listens; empty when no directory could take the socket.
    QString socketPath() const { return m_socketPath; }
    // Tells the running copy that another start happened; false when it could not be reached in time.
    bool notifyRunningCopy(int timeoutMs = answerTimeoutMs);

signals:
    void secondStartRequested();

private:
    enum class LockResult { Locked, Held, Unusable };
    LockResult lock();
    void listen();
    bool listenIn(const QString &directory);
    void announceSocket();
    void acceptRequests();
    void readRequest(int client, QSocketNotifier *notifier, QByteArray *request);

    QString m_name;
    QString m_lockPath;
    QStringList m_socketDirectories;
    QString m_failure; // why the lock could not be made
    QString m_socketPath;
    int m_lock = -1;
    int m_server = -1;
    std::unique_ptr<QSocketNotifier> m_serverNotifier;
};

} // namespace denovka
