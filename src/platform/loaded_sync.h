#pragma once

#include "core/sync/sync_client.h"

#include <QLibrary>

#include <memory>

namespace denovka {

// The network part of the sync, loaded at the first sync or set-up; it lies beside the executable
// unless another directory is given.
class SyncModule final
{
public:
    explicit SyncModule(QString directory = {});

    // Nothing when the module cannot be loaded; failure() then says why, in Czech.
    CalendarSyncClient *client();
    QString failure() const;

private:
    QString m_directory;
    QLibrary m_library;
    bool m_tried = false;
    std::unique_ptr<CalendarSyncClient> m_client;
};

} // namespace denovka
