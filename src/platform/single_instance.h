#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace denovka {

// One running copy per user: a lock on a file decides who runs (the system drops it when its
// holder ends, even by a crash), a Unix socket that only the user may reach carries a later
// start's request to the running copy.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &name = QStringLiteral("DenovkaBrenk"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when no other copy runs; this copy then listens for later starts.
    bool acquire();
    // Tells the running copy that another start happened; false when it could not be reached in time.
    bool notifyRunningCopy(int timeoutMs = 1000);

signals:
    void secondStartRequested();

private:
    void listen();
    void acceptRequests();
    void readRequest(int client, QSocketNotifier *notifier, QByteArray *request);

    QString m_name;
    QByteArray m_lockPath;
    int m_lock = -1;
    int m_server = -1;
    std::unique_ptr<QSocketNotifier> m_serverNotifier;
};

} // namespace denovka
