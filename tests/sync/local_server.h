#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a test's own server on this computer needs, whichever server it is.
namespace denovka::test {

// A port nobody listens on now; 0 when none was found.
quint16 freePort();
// Whether `server`, still running, accepts connections on `port` within a few seconds.
bool waitUntilListening(const QProcess &server, quint16 port);
// The other client, python-caldav, as a phone uses the calendar; its standard output, or
// "<failed>".
QString runPhone(const QString &calendarUrl, const QString &user, const QString &password,
                 const QStringList &arguments);

} // namespace denovka::test
