#pragma once

#include "core/ical/calendar_event.h"

#include <QByteArray>
#include <QString>

namespace denovka {

// The largest file an import reads; the data set's export is a third of it.
constexpr qsizetype largestCalendarFile = 32 * 1024 * 1024;

// What reading an iCalendar file gave: its events, or the reason, in Czech, why it is no usable file.
struct CalendarRead
{
    CalendarData data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The iCalendar writer and reader, which live in a module of their own loaded at the first export or
// import; the program and the module share only this interface and plain data.
class CalendarCodec
{
public:
    virtual ~CalendarCodec() = default;
    // The file's bytes: UTF-8, texts escaped and lines folded as iCalendar requires.
    virtual QByteArray write(const CalendarData &data) = 0;
    // Timed events come in the local time of `localZoneId` (an IANA name), as the alert engine
    // reads its clock.
    virtual CalendarRead read(const QByteArray &bytes, const QString &localZoneId) = 0;
};

} // namespace denovka
