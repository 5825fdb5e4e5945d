#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace denovka {

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray okAnswer = QByteArrayLiteral("ok\n");
// A request longer than this without a line end is not ours.
constexpr qint64 maxRequestLength = 64;
constexpr int retryPauseMs = 10;

// The user's runtime directory is private to the user, so neither the lock nor the socket can be
// taken over by someone else; the uid in the names keeps users apart where the fallback is shared.
QString basePath(const QString &name)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    return dir + u'/' + name + u'-' + QString::number(getuid());
}

QString lockPath(const QString &name)
{
    return basePath(name) + QLatin1String(".lock");
}

QString serverPath(const QString &name)
{
    return basePath(name) + QLatin1String(".socket");
}

} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{ }

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked()) {
        return true;
    }
    m_lock = std::make_unique<QLockFile>(lockPath(m_name));
    // Only a dead owner makes the lock stale: a copy that runs for weeks keeps it.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            return false;
        }
        // Without a usable lock file there is no telling whether another copy runs; running beats refusing to start.
        qWarning("SingleInstance: cannot create the lock file %s", qPrintable(m_lock->fileName()));
        return true;
    }

    const QString path = serverPath(m_name);
    // Holding the lock, any socket left there belongs to a copy that crashed.
    QLocalServer::removeServer(path);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > maxRequestLength) {
                        socket->abort();
                    }
                    return;
                }
                if (socket->readLine(maxRequestLength) != showRequest) {
                    socket->abort();
                    return;
                }
                // Answer before emitting: the slot may open a modal box, and the later start must not wait for it.
                socket->write(okAnswer);
                socket->flush();
                emit secondStartRequested();
            });
        }
    });
    if (!m_server->listen(path)) {
        qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(path), qPrintable(m_server->errorString()));
    }
    return true;
}

bool SingleInstance::notifyRunningCopy(int timeoutMs)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const QString path = serverPath(m_name);
    QLocalSocket socket;
    // The running copy takes the lock a moment before it listens, so a refused connection is retried.
    while (!deadline.hasExpired()) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            break;
        }
        socket.abort();
        QThread::msleep(qMin<qint64>(retryPauseMs, deadline.remainingTime()));
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        return false;
    }
    socket.write(showRequest);
    socket.flush();
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        }
    }
    return socket.readLine(maxRequestLength) == okAnswer;
}

} // namespace denovka
