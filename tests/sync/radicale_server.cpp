/*
 * Runs a Radicale process on a free local port, with its configuration, user file and collections
 * in one temporary directory. start() picks the port, writes the files, launches the process
 * through startAgain() and makes the calendar with curl. stop() ends the process but keeps port
 * and files, so startAgain() brings the same server back. A step that fails in either start leaves
 * its reason in m_error.
 */
#include "radicale_server.h"

#include "local_server.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace denovka::test;

namespace {

// A short write counts as a failure. The file closes on return, so the server started later reads
// the whole content.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

RadicaleServer::RadicaleServer() = default;

// The process ends before the members go; m_dir, declared before m_process, is removed after it.
RadicaleServer::~RadicaleServer()
{
    stop();
}

bool RadicaleServer::start()
{
    // Chosen once and kept, because the configuration file and the addresses both hold it. A 0
    // from freePort() is caught below.
    m_port = freePort();
    const QString users = m_dir.filePath(QStringLiteral("users"));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    // The number fills %1 first; the two paths then fill %2 and %3 in a single pass, so a "%" in a
    // path is not taken for a place marker.
    const QByteArray settings = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                               "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                                               "htpasswd_encryption = plain\n"
                                               "[storage]\nfilesystem_folder = %3\n"
                                               "[rights]\ntype = owner_only\n"
                                               "[logging]\nlevel = warning\n")
                                    .arg(m_port)
                                    .arg(users, m_dir.filePath(QStringLiteral("collections")))
                                    .toUtf8();
    if (!m_dir.isValid() || m_port == 0 || !writeFile(users, (user() + u':' + password() + u'\n').toUtf8()) ||
        !writeFile(config, settings)) {
        m_error = QStringLiteral("no place for the server");
        return false;
    }
    if (!startAgain()) {
        return false;
    }
    QProcess make;
    // With -f curl exits with an error code when the server answers with an HTTP error, so the
    // exit code tells whether the calendar was made. The server must already accept connections.
    make.start(QStringLiteral("curl"),
               {QStringLiteral("-sf"), QStringLiteral("-u"), user() + u':' + password(), QStringLiteral("-X"),
                QStringLiteral("MKCALENDAR"), calendarUrl()});
    if (!make.waitForFinished() || make.exitCode() != 0) {
        m_error = QStringLiteral("no calendar made");
        return false;
    }
    return true;
}

bool RadicaleServer::startAgain()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("radicale"), {QStringLiteral("--config"), m_dir.filePath(QStringLiteral("config"))});
    // A started process may not listen yet, so both waits are needed before a client can connect.
    if (!m_process.waitForStarted() || !waitUntilListening(m_process, m_port)) {
        m_error = QStringLiteral("radicale did not start: ") + m_process.errorString();
        return false;
    }
    return true;
}

void RadicaleServer::stop()
{
    // terminate() lets the server finish by itself; after 5 seconds it is killed. Nothing happens
    // when no process runs, so the destructor may follow an explicit stop().
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

QString RadicaleServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

QString RadicaleServer::calendarUrl() const
{
    return address() + user() + QStringLiteral("/kalendar/");
}

QString RadicaleServer::phone(const QStringList &arguments) const
{
    return runPhone(calendarUrl(), user(), password(), arguments);
}

QByteArray RadicaleServer::storedEvents(const QString &except) const
{
    QStringList files;
    QDirIterator it(m_dir.filePath(QStringLiteral("collections")), {QStringLiteral("*.ics")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Compared with the file name alone, so a match in a folder's name leaves nothing out. The
        // empty case is tested first because every name contains the empty string.
        if (except.isEmpty() || !QFileInfo(path).fileName().contains(except)) {
            files.append(path);
        }
    }
    // The iterator promises no order, so sorting makes two results comparable. Each path stands
    // before its file's bytes, so an added, removed or renamed file shows up as well as a changed
    // one.
    files.sort();
    QByteArray all;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            all += path.toUtf8() + '\n' + file.readAll();
        }
    }
    return all;
}
