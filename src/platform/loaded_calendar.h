#pragma once

#include "core/ical/calendar_codec.h"

#include <QLibrary>

#include <memory>

namespace denovka {

// The iCalendar module, loaded at the first export or import; it lies beside the executable unless
// another directory is given.
class CalendarModule final
{
public:
    explicit CalendarModule(QString directory = {});

    // Nothing when the module cannot be loaded; failure() then says why, in Czech.
    CalendarCodec *codec();
    QString failure() const;

private:
    QString m_directory;
    QLibrary m_library;
    bool m_tried = false;
    std::unique_ptr<CalendarCodec> m_codec;
};

} // namespace denovka
