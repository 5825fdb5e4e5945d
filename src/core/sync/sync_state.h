#pragma once

#include "core/sync/sync_record.h"
#include "core/sync/sync_report.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace denovka {

// One record as the last sync left it: its identity and place on the server, the server's tag of
// the version it holds, and the record's fields as both sides had them then.
struct SyncEntry
{
    QString uid;
    QString href;
    QString etag;
    SyncRecord record;

    bool operator==(const SyncEntry &) const = default;
};

// What the sync remembers between runs, for one calendar. The head (all but `entries`) is what a
// sync needs to learn that nothing changed on either side.
struct SyncState
{
    QString calendarUrl;
    // The calendar's tag as the last sync saw it, with no write of its own since: the server's
    // getctag ("ctag ..."), or its sync-token where it has none ("sync-token ..."). Empty: unknown.
    QString calendarTag;
    // recordsDigest() of the records here as the last sync left them.
    QByteArray recordsDigest;
    // What the last sync could not sync, said again while nothing changes.
    QList<UnsyncedEvent> unsynced;
    QList<SyncEntry> entries;

    bool operator==(const SyncState &) const = default;
};

struct SyncStateLoad
{
    SyncState state;
    // The file was damaged and is kept aside; the state is empty, so the next sync matches every
    // record afresh. `message` says where the copy went.
    bool damaged = false;
    QString message;
    QString error;
};

// A missing file is an empty state: no sync has run yet.
SyncStateLoad loadSyncState(const QString &path, const QDateTime &now);
// Only the head, read from the file's first line, so that an unchanged sync reads no entries. A
// head it cannot read is empty and sets nothing aside: loadSyncState() does that.
SyncStateLoad loadSyncStateHead(const QString &path);
// Written atomically: on failure the old file stays as it was.
[[nodiscard]] bool saveSyncState(const QString &path, const SyncState &state, QString *error);

} // namespace denovka
