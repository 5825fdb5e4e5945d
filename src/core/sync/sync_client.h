#pragma once

#include "core/sync/sync_plan.h"
#include "core/sync/sync_setup.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace denovka {

struct SyncRequest
{
    SyncSetup setup;
    QString password;
    // With `readState` only the head of the state, which tells an unchanged sync all it needs;
    // `readState` reads the whole when something changed. Without it `state` is whole.
    SyncState state;
    std::function<SyncStateLoad()> readState;
    QList<SyncRecord> local;
    RecordContext context;
};

// What a sync gives back. Without `error` it ran to the end, or up to a write the server did not
// finish, which `report.failed` counts. With `error` nothing was changed on the server and
// nothing is to be written here, unless `writable` says that the state and records are to be
// kept (a server that went away in the middle of the writes). `stateUnchanged`: nothing changed on
// either side, and the state file stays as it is (`state` is not filled).
struct SyncOutcome
{
    QString error;
    bool writable = false;
    bool stateUnchanged = false;
    QString stateNotice; // where a damaged state file was set aside
    bool localChanged = false;
    QList<SyncRecord> local;
    SyncState state;
    SyncReport report;
};

// What the desktop's secret store said of a password: whether it answered at all, and the
// password it keeps (empty: none).
struct SecretRead
{
    bool storeAnswered = false;
    QString password;
};

struct CalendarInfo
{
    QString url;
    QString name;
};

// The network part, which lives in a module loaded only when a sync runs or is set up; it shares
// only this interface and plain data with the program. A discovery or a sync blocks until it is done.
class CalendarSyncClient
{
public:
    virtual ~CalendarSyncClient() = default;
    // The user's calendars, found from the server's address, or the Czech reason why not.
    virtual std::variant<QList<CalendarInfo>, QString> discover(const SyncSetup &setup, const QString &password) = 0;
    virtual SyncOutcome sync(const SyncRequest &request) = 0;

    // The password of the set-up's server and user in the desktop's secret store. These do not
    // block: `done` is called on the calling thread once the store answered or failed to.
    virtual void readPassword(const SyncSetup &setup, std::function<void(const SecretRead &)> done) = 0;
    // `done(false)`: no secret store took it.
    virtual void storePassword(const SyncSetup &setup, const QString &password,
                               std::function<void(bool stored)> done) = 0;
};

} // namespace denovka
