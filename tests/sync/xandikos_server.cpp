/*
 * Runs a xandikos process on a loopback port with its data in a temporary folder, and builds the
 * URLs a test's clients use. Call start() first, since the URLs carry the port it picks; the
 * destructor calls stop().
 */
#include "xandikos_server.h"

#include "local_server.h"

using namespace denovka::test;

XandikosServer::XandikosServer() = default;

XandikosServer::~XandikosServer()
{
    stop();
}

bool XandikosServer::start()
{
    m_port = freePort();
    if (!m_dir.isValid() || m_port == 0) {
        m_error = QStringLiteral("no place for the server");
        return false;
    }
    // Its access log goes to standard error, a line per request: kept out of the test's output.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("xandikos"),
                    {QStringLiteral("--defaults"), QStringLiteral("-d"), m_dir.filePath(QStringLiteral("data")),
                     QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port)});
    // A started process may not accept connections yet, hence the second wait. After a failure
    // here the process can still be running until stop() ends it.
    if (!m_process.waitForStarted() || !waitUntilListening(m_process, m_port)) {
        m_error = QStringLiteral("xandikos did not start: ") + m_process.errorString();
        return false;
    }
    return true;
}

void XandikosServer::stop()
{
    // Lets stop() run twice, or without a start.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Five seconds to exit by itself, then it is killed.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

QString XandikosServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

QString XandikosServer::calendarUrl() const
{
    return address() + QStringLiteral("user/calendars/calendar/");
}

QString XandikosServer::phone(const QStringList &arguments) const
{
    return runPhone(calendarUrl(), user(), password(), arguments);
}
