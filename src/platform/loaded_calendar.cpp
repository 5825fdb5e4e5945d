/*
 * Loads the iCalendar library on the first codec() call and keeps the codec it creates for later
 * calls.
 */
#include "platform/loaded_calendar.h"

#include <QCoreApplication>

namespace denovka {

CalendarModule::CalendarModule(QString directory)
    : m_directory(std::move(directory))
{ }

CalendarCodec *CalendarModule::codec()
{
    using Create = CalendarCodec *(*)();
    if (!m_tried) {
        // Set before the attempt, so a failed load is not repeated and later calls return null
        // too.
        m_tried = true;
        const QString directory = m_directory.isEmpty() ? QCoreApplication::applicationDirPath() : m_directory;
        m_library.setFileName(directory + QStringLiteral("/denovka_ical"));
        if (m_library.load()) {
            if (const auto create = reinterpret_cast<Create>(m_library.resolve("denovkaCreateCalendarCodec"))) {
                m_codec.reset(create());
            }
        }
    }
    return m_codec.get();
}

// Meaningful after codec() has returned null.
QString CalendarModule::failure() const
{
    return QStringLiteral("Modul pro iCalendar (denovka_ical) nelze načíst: ") + m_library.errorString();
}

} // namespace denovka
