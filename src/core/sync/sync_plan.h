#pragma once

#include "core/ical/calendar_event.h"
#include "core/sync/sync_record.h"
#include "core/sync/sync_report.h"
#include "core/sync/sync_state.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace denovka {

// An event the server sent, read.
struct ServerEvent
{
    QString etag;
    CalendarEvent event;
};

struct SyncInput
{
    const SyncState &state;
    const QList<SyncRecord> &local;
    // Every event of the calendar: its address and tag.
    const QHash<QString, QString> &serverTags;
    // The events read from the server, by address: those hrefsToFetch() named.
    const QHash<QString, ServerEvent> &fetched;
    QSet<RecordKind> kinds; // what to sync; the other kinds are left alone on both sides
    QString calendarPath; // ends with '/': new events go below it
    RecordContext context;
};

// A record to write to the server: a new one (no tag) only where none is, a changed one only over
// the version the sync saw. `next` is its entry once the server has taken it.
struct Upload
{
    QString href;
    QString ifMatch; // empty: If-None-Match: *
    CalendarEvent event;
    SyncEntry next;
    // A changed record: the event it was at the last sync, so that only what changed since is
    // written over the server's version.
    std::optional<CalendarEvent> synced;
};

struct Removal
{
    QString href;
    QString etag;
};

// Everything one sync does. `local` and `state` already hold what came from the server; each
// upload or removal the server takes is recorded in `state` by uploaded() and removed(), one that
// fails leaves the state as it was, so the next sync tries again.
struct SyncPlan
{
    QList<SyncRecord> local;
    bool localChanged = false;
    SyncState state;
    QList<Upload> uploads;
    QList<Removal> removals;
    SyncReport report;
};

// The records of these kinds, in their order, and the kinds, as a hex SHA-256: one digest says the
// records a sync looks at are the same.
QByteArray recordsDigest(const QList<SyncRecord> &records, const QSet<RecordKind> &kinds);

// The server's events whose version the state does not know.
QStringList hrefsToFetch(const SyncState &state, const QHash<QString, QString> &serverTags);

// Changed here: sent over the version last seen. Changed there: applied here. Changed on both
// sides into different records: the server's applied and the local one kept as a marked copy.
// Deleted on one side and changed on the other: kept. An event no record can hold: left alone and
// reported. With no state (a first sync, a damaged state file) records are matched by identity and
// by meaning, so nothing is doubled.
SyncPlan planSync(const SyncInput &input);

// The server took the upload and gave it this tag (empty when it gave none: the next sync reads it).
void uploaded(SyncState &state, const Upload &upload, const QString &etag);
void removed(SyncState &state, const Removal &removal);

} // namespace denovka
