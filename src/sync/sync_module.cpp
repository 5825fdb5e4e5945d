#include "sync/caldav_sync.h"

// The entry point by which the program loads the network part at its first sync or set-up.
extern "C" Q_DECL_EXPORT denovka::CalendarSyncClient *denovkaCreateSyncClient()
{
    return new denovka::CaldavSync;
}
