/*
 * Finds a free local port, waits until a server process accepts connections on it, and runs a
 * Python client against a calendar.
 */
#include "local_server.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace denovka::test {

quint16 freePort()
{
    // Port 0 lets the system choose. The probe closes on return, so the server can take the port,
    // but nothing reserves it until then.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool waitUntilListening(const QProcess &server, quint16 port)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && server.state() == QProcess::Running) {
        // Each try has a new socket and up to 200 ms; the pause after it keeps refused connections
        // from spinning the loop.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

QString runPhone(const QString &calendarUrl, const QString &user, const QString &password, const QStringList &arguments)
{
    QProcess python;
    // The script's errors go to the test's own error output, so the result holds standard output
    // alone.
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(DENOVKA_PHONE_SCRIPT), calendarUrl, user, password} + arguments);
    python.waitForFinished(60000);
    return python.exitCode() == 0 ? QString::fromUtf8(python.readAllStandardOutput()) : QStringLiteral("<failed>");
}

} // namespace denovka::test
