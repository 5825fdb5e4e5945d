#include "platform/single_instance.h"

#include "core/text/file_error_text.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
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
// The lock file holds one line, the socket's path, which a sockaddr_un holds in at most 108 bytes.
constexpr qsizetype maxAnnouncementLength = 256;
constexpr int retryPauseMs = 10;
// Sixteen hex digits keep apart any data directories one user runs copies on.
constexpr qsizetype hashLength = 16;

std::optional<sockaddr_un> socketAddress(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

// The same data directory reached by another path (a link, a relative start) hashes alike.
QString canonicalPath(const QString &path)
{
    const QFileInfo file(path);
    const QString directory = QFileInfo(file.absolutePath()).canonicalFilePath();
    return directory.isEmpty() ? file.absoluteFilePath() : directory + u'/' + file.fileName();
}

// What the running copy wrote into the lock file: the socket's path, empty when it has none, or
// nothing while it has not written the line yet.
std::optional<QByteArray> announcedSocket(const QByteArray &lockPath)
{
    const int file = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0) {
        return std::nullopt;
    }
    char buffer[maxAnnouncementLength];
    const ssize_t count = ::pread(file, buffer, sizeof(buffer), 0);
    ::close(file);
    const QByteArray content(buffer, qMax<ssize_t>(count, 0));
    if (!content.endsWith('\n') || content.count('\n') != 1) {
        return std::nullopt;
    }
    return content.chopped(1);
}

enum class Answer { Ok, None, Unreachable };

// Sends the request to the socket and waits for the answer until the deadline.
Answer askRunningCopy(const sockaddr_un &address, const QDeadlineTimer &deadline)
{
    // Not blocking: a full queue of a stopped copy is retried like a socket that is not there yet.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return Answer::Unreachable;
    }
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return Answer::Unreachable;
    }
    bool answered = ::send(socket, showRequest.constData(), showRequest.size(), MSG_NOSIGNAL) == showRequest.size();
    QByteArray answer;
    while (answered && !answer.contains('\n') && answer.size() <= maxRequestLength) {
        pollfd readable{socket, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            answered = false;
            break;
        }
        char buffer[maxRequestLength];
        const ssize_t count = ::read(socket, buffer, sizeof(buffer));
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (count <= 0) {
            answered = false;
            break;
        }
        answer.append(buffer, count);
    }
    ::close(socket);
    return answered && answer == okAnswer ? Answer::Ok : Answer::None;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &lockPath, const QStringList &socketDirectories,
                               QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_lockPath(lockPath)
    , m_socketDirectories(socketDirectories)
{ }

SingleInstance::~SingleInstance()
{
    m_serverNotifier.reset();
    if (m_server >= 0) {
        ::close(m_server);
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    // Removed while still locked; a copy starting now finds the file gone and locks a new one.
    if (m_lock >= 0) {
        ::unlink(QFile::encodeName(m_lockPath).constData());
        ::close(m_lock);
    }
}

QString SingleInstance::runtimeDirectory()
{
    const QByteArray directory = qgetenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    if (directory.isEmpty() || ::stat(directory.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return {};
    }
    return QFile::decodeName(directory);
}

SingleInstance::Acquisition SingleInstance::acquire()
{
    if (m_lock >= 0) {
        return Acquisition::Acquired;
    }
    switch (lock()) {
    case LockResult::Locked:
        listen();
        return Acquisition::Acquired;
    case LockResult::Held:
        return Acquisition::HeldByAnotherCopy;
    case LockResult::Unusable:
        break;
    }
    return Acquisition::Failed;
}

SingleInstance::LockResult SingleInstance::lock()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    const auto unusable = [this](const QString &why) {
        m_failure = why;
        return LockResult::Unusable;
    };
    // A copy that just ended may remove the file between our opening and locking it: then the lock
    // is on a file nobody else will see, and the file now under the name is locked instead.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Not through a link: it could point the lock anywhere, away from the data it guards.
        const int lock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock < 0) {
            return unusable(systemErrorText(errno));
        }
        struct stat locked
        {
        };
        if (::fstat(lock, &locked) != 0) {
            const int error = errno;
            ::close(lock);
            return unusable(systemErrorText(error));
        }
        if (!S_ISREG(locked.st_mode)) {
            ::close(lock);
            return unusable(QStringLiteral("Není to obyčejný soubor"));
        }
        int result = 0;
        do {
            result = ::flock(lock, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            ::close(lock);
            if (error == EWOULDBLOCK) {
                return LockResult::Held;
            }
            return unusable(systemErrorText(error));
        }
        struct stat named
        {
        };
        if (::stat(path.constData(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_lock = lock;
            return LockResult::Locked;
        }
        ::close(lock);
    }
    return unusable(QStringLiteral("Soubor zámku byl stále znovu nahrazován"));
}

QString SingleInstance::failureText() const
{
    return QStringLiteral("Nelze zajistit, že běží jen jedna instance programu Denovka: ") + m_lockPath +
        QStringLiteral(": ") + m_failure;
}

void SingleInstance::listen()
{
    for (const QString &directory : std::as_const(m_socketDirectories)) {
        if (!directory.isEmpty() && listenIn(directory)) {
            break;
        }
    }
    if (m_server < 0) {
        qWarning("SingleInstance: no socket for later starts; they will tell the user themselves");
    }
    announceSocket();
}

bool SingleInstance::listenIn(const QString &directory)
{
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonicalPath(m_lockPath)), QCryptographicHash::Sha256)
            .toHex()
            .left(hashLength);
    const QString path =
        QDir(directory).filePath(m_name + u'-' + QString::fromLatin1(hash) + QStringLiteral(".socket"));
    const std::optional<sockaddr_un> address = socketAddress(QFile::encodeName(path));
    if (!address) {
        return false;
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0) {
        return false;
    }
    // Holding the lock, any socket left under this name belongs to a copy that crashed.
    ::unlink(address->sun_path);
    // Created for the user alone, before anyone could connect.
    const mode_t previousMask = ::umask(0077);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) == 0;
    ::umask(previousMask);
    // Many starts at once all queue while the first is busy.
    if (!bound || ::listen(server, SOMAXCONN) != 0) {
        ::close(server);
        return false;
    }
    m_server = server;
    m_socketPath = path;
    m_serverNotifier = std::make_unique<QSocketNotifier>(server, QSocketNotifier::Read);
    connect(m_serverNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
    return true;
}

void SingleInstance::announceSocket()
{
    // An empty line says there is no socket: a later start then knows at once that it must tell the user itself.
    const QByteArray line = QFile::encodeName(m_socketPath) + '\n';
    if (::ftruncate(m_lock, 0) != 0 || ::pwrite(m_lock, line.constData(), line.size(), 0) != line.size()) {
        qWarning("SingleInstance: cannot write the socket's path into the lock file");
    }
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
        // A later start that gave up has closed its end: without MSG_NOSIGNAL, SIGPIPE would end this copy.
        [[maybe_unused]] const ssize_t written = ::send(client, okAnswer.constData(), okAnswer.size(), MSG_NOSIGNAL);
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
    const QByteArray lockPath = QFile::encodeName(m_lockPath);
    // The running copy takes the lock a moment before it names its socket, and a copy that is just
    // ending leaves its place to the next: both are retried until the deadline.
    for (;;) {
        if (const std::optional<QByteArray> socketPath = announcedSocket(lockPath)) {
            const std::optional<sockaddr_un> address = socketAddress(*socketPath);
            if (!address) {
                return false;
            }
            switch (askRunningCopy(*address, deadline)) {
            case Answer::Ok:
                return true;
            case Answer::None:
                return false;
            case Answer::Unreachable:
                break;
            }
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(qMin<qint64>(retryPauseMs, deadline.remainingTime()));
    }
}

} // namespace denovka
