#pragma once

#include "core/ical/calendar_codec.h"

namespace denovka {

// The largest file an import reads, and how deep its components may nest (a calendar, an event,
// an alarm): a file beyond either is refused before the parser sees it.
constexpr qsizetype largestCalendarFile = 32 * 1024 * 1024;
constexpr int deepestNesting = 8;

// iCalendar through libical.
class IcalCodec final : public CalendarCodec
{
public:
    QByteArray write(const CalendarData &data) override;
    CalendarRead read(const QByteArray &bytes, const QString &localZoneId) override;
};

} // namespace denovka
