#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace denovka {

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray okAnswer = QByteArrayLiteral("ok\n");
// A request longer than this without a line end is not ours.
constexpr qsizetype maxRequestLength = 64;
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

std::optional<sockaddr_un> socketAddress(const QString &name)
{
    const QByteArray path = QFile::encodeName(basePath(name) + QStringLiteral(".socket"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{ }

SingleInstance::~SingleInstance()
{
    m_serverNotifier.reset();
    if (m_server >= 0) {
        ::close(m_server);
        if (const auto address = socketAddress(m_name)) {
            ::unlink(address->sun_path);
        }
    }
    // Removed while still locked; a copy starting now finds the file gone and locks a new one.
    if (m_lock >= 0) {
        ::unlink(m_lockPath.constData());
        ::close(m_lock);
    }
}

bool SingleInstance::acquire()
{
    if (m_lock >= 0) {
        return true;
    }
    m_lockPath = QFile::encodeName(basePath(m_name) + QStringLiteral(".lock"));
    // A copy that just ended may remove the file between our opening and locking it: then the lock
    // is on a file nobody else will see, and the file now under the name is locked instead.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int lock = ::open(m_lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0) {
            break;
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(lock);
            if (held) {
                return false;
            }
            break;
        }
        struct stat locked
        {
        };
        struct stat named
        {
        };
        if (::fstat(lock, &locked) == 0 && ::stat(m_lockPath.constData(), &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_lock = lock;
            listen();
            return true;
        }
        ::close(lock);
    }
    // Without a usable lock file there is no telling whether another copy runs; running beats refusing to start.
    qWarning("SingleInstance: cannot lock %s: %s", m_lockPath.constData(), std::strerror(errno));
    return true;
}

void SingleInstance::listen()
{
    const std::optional<sockaddr_un> address = socketAddress(m_name);
    const int server = address ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    if (server < 0) {
        qWarning("SingleInstance: no socket for later starts");
        return;
    }
    // Holding the lock, any socket left there belongs to a copy that crashed.
    ::unlink(address->sun_path);
    // Created for the user alone, before anyone could connect.
    const mode_t previousMask = ::umask(0077);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(server, 4) != 0) {
        qWarning("SingleInstance: cannot listen on %s: %s", address->sun_path, std::strerror(errno));
        ::close(server);
        return;
    }
    m_server = server;
    m_serverNotifier = std::make_unique<QSocketNotifier>(server, QSocketNotifier::Read);
    connect(m_serverNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::acceptRequests()
{
    for (;;) {
        const int client = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            return;
        }
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto request = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier, request] { readRequest(client, notifier, request.get()); });
    }
}

void SingleInstance::readRequest(int client, QSocketNotifier *notifier, QByteArray *request)
{
    char buffer[maxRequestLength];
    const ssize_t count = ::read(client, buffer, sizeof(buffer));
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (count > 0) {
        request->append(buffer, count);
        if (!request->contains('\n') && request->size() <= maxRequestLength) {
            return;
        }
    }
    const bool shown = *request == showRequest;
    if (shown) {
        // Answer before emitting: the slot opens a modal box, and the later start must not wait for it.
        [[maybe_unused]] const ssize_t written = ::write(client, okAnswer.constData(), okAnswer.size());
    }
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(client);
    if (shown) {
        emit secondStartRequested();
    }
}

bool SingleInstance::notifyRunningCopy(int timeoutMs)
{
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const std::optional<sockaddr_un> address = socketAddress(m_name);
    if (!address) {
        return false;
    }
    // The running copy takes the lock a moment before it listens, so a refused connection is retried.
    int socket = -1;
    while (socket < 0) {
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0) {
            ::close(socket);
            socket = -1;
        }
        if (socket < 0) {
            if (deadline.hasExpired()) {
                return false;
            }
            QThread::msleep(qMin<qint64>(retryPauseMs, deadline.remainingTime()));
        }
    }
    bool answered = ::write(socket, showRequest.constData(), showRequest.size()) == showRequest.size();
    QByteArray answer;
    while (answered && !answer.contains('\n') && answer.size() <= maxRequestLength) {
        pollfd readable{socket, POLLIN, 0};
        if (::poll(&readable, 1, int(deadline.remainingTime())) <= 0) {
            answered = false;
            break;
        }
        char buffer[maxRequestLength];
        const ssize_t count = ::read(socket, buffer, sizeof(buffer));
        if (count <= 0) {
            answered = false;
            break;
        }
        answer.append(buffer, count);
    }
    ::close(socket);
    return answered && answer == okAnswer;
}

} // namespace denovka
