#pragma once

#include "core/sync/sync_client.h"
#include "ical/ical_codec.h"

namespace denovka {

// Discovery and sync over CalDAV: the calendar's tag first, which says whether anything changed
// there; then the events' tags, the changed events in batches, the engine's plan, and the writes,
// each only over the version the plan saw.
class CaldavSync final : public CalendarSyncClient
{
public:
    std::variant<QList<CalendarInfo>, QString> discover(const SyncSetup &setup, const QString &password) override;
    SyncOutcome sync(const SyncRequest &request) override;
    void readPassword(const SyncSetup &setup, std::function<void(const SecretRead &)> done) override;
    void storePassword(const SyncSetup &setup, const QString &password, std::function<void(bool stored)> done) override;

private:
    IcalCodec m_codec;
};

} // namespace denovka
