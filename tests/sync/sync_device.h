#pragma once

#include "core/sync/sync_client.h"
#include "radicale_server.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the tests against a real server share: records of each kind and one Denovka data directory
// that syncs them in this process.
namespace denovka::test {

extern const RecordContext syncContext;

SyncRecord task(const QString &name, const QString &text, const QString &when = QStringLiteral("20.6.2027"));
SyncRecord anniversary(const QString &name, const QString &date);
SyncRecord plan(const QString &name, const QString &first, const QString &last);

// One Denovka data directory: its records and its sync state.
struct Device
{
    QList<SyncRecord> local;
    SyncState state;

    RecordContext zoned = syncContext;

    // Against a test's own server, a RadicaleServer or a XandikosServer.
    template<typename Server>
    SyncOutcome sync(const Server &server, const QString &password = Server::password())
    {
        return syncWith(server.calendarUrl(), password);
    }
    // The same against any address of the calendar, e.g. one through a proxy.
    SyncOutcome syncWith(const QString &calendarUrl, const QString &password = RadicaleServer::password());

    // "name:text" of each record, sorted.
    QStringList names() const;
};

QStringList sorted(QStringList list);
// The summaries of the calendar's events as the phone lists them, sorted.
template<typename Server>
QStringList phoneSummaries(const Server &server)
{
    return sorted(server.phone({QStringLiteral("summaries")}).split(u'\n', Qt::SkipEmptyParts));
}

} // namespace denovka::test
