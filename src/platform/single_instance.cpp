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

QString systemError(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// The uid in the names keeps users apart where a directory is shared.
QString fileIn(const QString &directory, const QString &name, const QString &suffix)
{
    return directory + u'/' + name + u'-' + QString::number(getuid()) + suffix;
}

std::optional<sockaddr_un> socketAddress(const QString &directory, const QString &name)
{
    const QByteArray path = QFile::encodeName(fileIn(directory, name, QStringLiteral(".socket")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QStringList &lockDirectories, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_lockDirectories(lockDirectories)
{ }

SingleInstance::~SingleInstance()
{
    m_serverNotifier.reset();
    if (m_server >= 0) {
        ::close(m_server);
        if (const auto address = socketAddress(m_directory, m_name)) {
            ::unlink(address->sun_path);
        }
    }
    // Removed while still locked; a copy starting now finds the file gone and locks a new one.
    if (m_lock >= 0) {
        ::unlink(QFile::encodeName(lockPath()).constData());
        ::close(m_lock);
    }
}

QString SingleInstance::runtimeDirectory()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return directory.isEmpty() ? QDir::tempPath() : directory;
}

SingleInstance::Acquisition SingleInstance::acquire()
{
    if (m_lock >= 0) {
        return Acquisition::Acquired;
    }
    m_failures.clear();
    for (const QString &directory : std::as_const(m_lockDirectories)) {
        switch (lockIn(directory)) {
        case LockResult::Locked:
            m_directory = directory;
            listen();
            return Acquisition::Acquired;
        case LockResult::Held:
            m_directory = directory;
            return Acquisition::HeldByAnotherCopy;
        case LockResult::Unusable:
            break;
        }
    }
    m_directory.clear();
    return Acquisition::Failed;
}

SingleInstance::LockResult SingleInstance::lockIn(const QString &directory)
{
    const QString path = fileIn(directory, m_name, QStringLiteral(".lock"));
    const QByteArray encodedPath = QFile::encodeName(path);
    const auto unusable = [&](const QString &why) {
        m_failures.append(path + QStringLiteral(": ") + why);
        return LockResult::Unusable;
    };
    // A copy that just ended may remove the file between our opening and locking it: then the lock
    // is on a file nobody else will see, and the file now under the name is locked instead.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Not through a link: in a directory others may write to, a link could point the lock anywhere.
        const int lock = ::open(encodedPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock < 0) {
            return unusable(systemError(errno));
        }
        struct stat locked
        {
        };
        if (::fstat(lock, &locked) != 0) {
            const int error = errno;
            ::close(lock);
            return unusable(systemError(error));
        }
        // Another user's file, made where this user's lock belongs, could be held to keep every copy from starting.
        if (!S_ISREG(locked.st_mode) || locked.st_uid != getuid()) {
            ::close(lock);
            return unusable(S_ISREG(locked.st_mode) ? QStringLiteral("Soubor patří jinému uživateli")
                                                    : QStringLiteral("Není to obyčejný soubor"));
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(lock);
            if (error == EWOULDBLOCK) {
                return LockResult::Held;
            }
            return unusable(systemError(error));
        }
        struct stat named
        {
        };
        if (::stat(encodedPath.constData(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino) {
            m_lock = lock;
            return LockResult::Locked;
        }
        ::close(lock);
    }
    return unusable(QStringLiteral("Soubor zámku byl stále znovu nahrazován"));
}

QString SingleInstance::failureText() const
{
    return QStringLiteral("Nelze zajistit, že běží jen jedna instance programu Denovka: ") +
        m_failures.join(QStringLiteral("; "));
}

QString SingleInstance::lockPath() const
{
    return m_directory.isEmpty() ? QString() : fileIn(m_directory, m_name, QStringLiteral(".lock"));
}

void SingleInstance::listen()
{
    const std::optional<sockaddr_un> address = socketAddress(m_directory, m_name);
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
    const std::optional<sockaddr_un> address =
        m_directory.isEmpty() ? std::nullopt : socketAddress(m_directory, m_name);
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
