#pragma once

#include "core/app/data_files.h"

#include <QString>

#include <optional>

namespace denovka {

// Where and what to sync. The password is never part of it: it lives in the desktop's secret
// store or is asked for at each sync.
struct SyncSetup
{
    QString server; // the address the discovery starts from
    QString user;
    QString calendar; // the calendar collection's address, as the discovery found it
    bool tasks = true;
    bool anniversaries = true;
    bool plans = true;
    int intervalMinutes = 0; // 0: no timed runs

    bool configured() const { return !server.isEmpty() && !user.isEmpty(); }
    bool operator==(const SyncSetup &) const = default;
};

// The set-up and the state beside the data files: "denovka.caldav", "denovka.caldav-state". Only a
// sync asks for them, so a start does not pay for the names.
QString syncSetupPath(const DataFiles &files);
QString syncStatePath(const DataFiles &files);

// A missing file is no set-up; a damaged one gives nothing and the reason in `error`.
std::optional<SyncSetup> loadSyncSetup(const QString &path, QString *error);
[[nodiscard]] bool saveSyncSetup(const QString &path, const SyncSetup &setup, QString *error);

// An address the sync may talk to: https anywhere, plain http only to this computer, where nobody
// on the way can read the password. The Czech reason otherwise.
std::optional<QString> refusedAddressReason(const QString &address);

} // namespace denovka
