#pragma once

#include "core/sync/sync_record.h"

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

// What the sync remembers between runs, for one calendar.
struct SyncState
{
    QString calendarUrl;
    QString syncToken;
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
// Written atomically: on failure the old file stays as it was.
[[nodiscard]] bool saveSyncState(const QString &path, const SyncState &state, QString *error);

} // namespace denovka
