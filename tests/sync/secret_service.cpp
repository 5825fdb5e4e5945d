/*
 * Runs a private D-Bus session bus with gnome-keyring-daemon on it, so that tests have a Secret
 * Service apart from the user's own. start() writes the bus configuration, starts the bus, reads
 * its address and passes it to the keyring, then polls until the keyring owns the service's name.
 * secrets() and lock() work through run(), which gives each tool that address, so they need a
 * successful start(). The keyring is stopped before the bus it is connected to.
 */
#include "secret_service.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// Without <servicedir> the bus starts no service by itself: a keyring that is gone stays gone,
// and no prompter is looked for.
const char *busConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// In start() the wait for the bus address and the wait for the service's name share one deadline
// of this length; each run() gets the full time anew.
constexpr int startWaitMs = 10000;

// Asks the process to end and kills it after 5 seconds. A process that is not running is left
// alone, so stopping twice does no harm.
void stopProcess(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

} // namespace

SecretService::~SecretService()
{
    stopKeyring();
    stopProcess(m_bus);
}

bool SecretService::start()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    // The conditions run left to right, so "run" exists before its rights are set. It becomes
    // XDG_RUNTIME_DIR, which by the XDG specification only its owner may access.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("run")) ||
        !QDir(m_dir.path()).mkpath(QStringLiteral("data")) ||
        !QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !file.open(QIODevice::WriteOnly) || file.write(QString::fromLatin1(busConfig).arg(m_dir.path()).toUtf8()) < 0) {
        m_error = QStringLiteral("no place for the bus");
        return false;
    }
    // Closing writes out what QFile still buffers, so dbus-daemon reads the whole configuration.
    file.close();
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --nofork keeps the bus a child of this QProcess, which can then stop it. --print-address=1
    // sends the address to standard output, the channel read below.
    m_bus.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(startWaitMs);
    // The address may arrive in pieces, so the loop waits for a whole line. It also ends when the
    // time is up or the bus exits; the line read is then empty, which counts as a failed start.
    while (!m_bus.canReadLine() && m_bus.waitForReadyRead(deadline.remainingTime())) { }
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString();
        return false;
    }

    // With HOME and the XDG directories inside the temporary directory, the keyring keeps its
    // files there and does not touch the user's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    m_keyring.setProcessEnvironment(environment);
    m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --foreground keeps the daemon a child that can be stopped, --unlock makes it read a password
    // from standard input, and --components=secrets limits it to the Secret Service.
    m_keyring.start(
        QStringLiteral("gnome-keyring-daemon"),
        {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted()) {
        m_error = QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring.errorString();
        return false;
    }
    // The password of the login collection it makes, read up to the end of its input.
    m_keyring.write("throwaway-keyring-password");
    // The bytes go out before the channel closes. No line end is sent, because it would count as
    // part of the password.
    m_keyring.waitForBytesWritten();
    m_keyring.closeWriteChannel();
    // A running daemon may not have registered yet, so the bus itself is asked every 20 ms or so
    // whether the name has an owner. A daemon that exits ends the wait early.
    while (!deadline.hasExpired() && m_keyring.state() == QProcess::Running) {
        bool ok = false;
        const QString owned =
            run(QStringLiteral("dbus-send"),
                {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")},
                &ok);
        if (ok && owned.contains(QStringLiteral("boolean true"))) {
            return true;
        }
        QThread::msleep(20);
    }
    m_error = QStringLiteral("gnome-keyring-daemon did not take the Secret Service's name");
    return false;
}

// Returns standard output alone, even when the program fails; `ok` may be null. It becomes true
// only for a program that ended in time, did not crash and returned 0. The exit status is checked
// too, because an exit code means nothing after a crash.
QString SecretService::run(const QString &program, const QStringList &arguments, bool *ok) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(startWaitMs);
    if (ok) {
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList SecretService::secrets(const QStringList &attributes) const
{
    // "secret = ..." lines, one for each item found.
    const QString found =
        run(QStringLiteral("secret-tool"), QStringList{QStringLiteral("search"), QStringLiteral("--all")} + attributes);
    QStringList values;
    for (const QString &line : found.split(u'\n')) {
        if (line.startsWith(QStringLiteral("secret = "))) {
            // The prefix has 9 characters, so "secret = abc" gives "abc".
            values.append(line.mid(9));
        }
    }
    return values;
}

// --print-reply makes dbus-send wait for the answer, so the result tells whether the service
// replied without an error. The path names the login collection that the keyring made in start().
bool SecretService::lock() const
{
    bool ok = false;
    run(QStringLiteral("dbus-send"),
        {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
         QStringLiteral("--dest=org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
         QStringLiteral("org.freedesktop.Secret.Service.Lock"),
         QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")},
        &ok);
    return ok;
}

// The bus stays up, so later calls reach a bus on which nobody owns the service's name.
void SecretService::stopKeyring()
{
    stopProcess(m_keyring);
}
