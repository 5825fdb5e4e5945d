/*
 * Loads the sync library when the client is first asked for and keeps the client it creates; later
 * calls return that same pointer, still owned here.
 */
#include "platform/loaded_sync.h"

#include <QCoreApplication>

namespace denovka {

SyncModule::SyncModule(QString directory)
    : m_directory(std::move(directory))
{ }

CalendarSyncClient *SyncModule::client()
{
    using Create = CalendarSyncClient *(*)();
    if (!m_tried) {
        // Set before the attempt, so a failed load is not repeated: later calls return null at
        // once.
        m_tried = true;
        const QString directory = m_directory.isEmpty() ? QCoreApplication::applicationDirPath() : m_directory;
        m_library.setFileName(directory + QStringLiteral("/denovka_sync"));
        if (m_library.load()) {
            if (const auto create = reinterpret_cast<Create>(m_library.resolve("denovkaCreateSyncClient"))) {
                m_client.reset(create());
            }
        }
    }
    return m_client.get();
}

QString SyncModule::failure() const
{
    return QStringLiteral("Modul pro synchronizaci (denovka_sync) nelze načíst: ") + m_library.errorString();
}

} // namespace denovka
