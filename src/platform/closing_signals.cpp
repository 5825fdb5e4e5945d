#include "platform/closing_signals.h"

#include <QSocketNotifier>

#include <utility>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace denovka {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array closingSignals{SIGTERM, SIGINT, SIGHUP};
std::array<int, 2> selfPipe{-1, -1};

void onClosingSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(selfPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

ClosingSignals::ClosingSignals(QObject *parent)
    : QObject(parent)
{
    if (::pipe2(selfPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(selfPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClosingSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onClosingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : closingSignals) {
        sigaction(signal, &action, nullptr);
    }
}

ClosingSignals::~ClosingSignals()
{
    if (!m_notifier) {
        return;
    }
    // While the program's objects go away a signal ends it at once, never through a closed pipe.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int signal : closingSignals) {
        sigaction(signal, &standard, nullptr);
    }
    ::close(selfPipe[0]);
    ::close(selfPipe[1]);
    selfPipe = {-1, -1};
}

void ClosingSignals::readPipe()
{
    std::array<char, 64> bytes{};
    while (::read(selfPipe[0], bytes.data(), bytes.size()) > 0) { }
    if (!std::exchange(m_requested, true)) {
        emit closeRequested();
    }
}

#else

// Windows ends a program at log-out through the session's own request, not by these signals.
ClosingSignals::ClosingSignals(QObject *parent)
    : QObject(parent)
{ }

ClosingSignals::~ClosingSignals() = default;

void ClosingSignals::readPipe() { }

#endif

} // namespace denovka
