#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace denovka {

// A server event left as it is, with the Czech reason.
struct UnsyncedEvent
{
    QString summary;
    QString reason;

    bool operator==(const UnsyncedEvent &) const = default;
};

// What one sync did, for the one-line summary and the set-up window.
struct SyncReport
{
    int sent = 0;
    int received = 0;
    int removedHere = 0;
    int removedThere = 0;
    int failed = 0; // writes the server refused or did not finish; the next sync tries again
    QStringList conflicts; // names of records changed on both sides: both versions are kept
    QList<UnsyncedEvent> unsynced;
};

// "Synchronizováno: odesláno 2, přijato 1, smazáno zde 0, smazáno na serveru 0; ..."
QString syncSummaryText(const SyncReport &report);

} // namespace denovka
