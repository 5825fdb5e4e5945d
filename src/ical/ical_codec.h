#pragma once

#include "core/ical/calendar_codec.h"

namespace denovka {

// How deep the components of a file may nest (a calendar, an event, an alarm): a file beyond it is
// refused before the parser sees it.
constexpr int deepestNesting = 8;

// iCalendar through libical.
class IcalCodec final : public CalendarCodec
{
public:
    QByteArray write(const CalendarData &data) override;
    CalendarRead read(const QByteArray &bytes, const QString &localZoneId) override;
};

} // namespace denovka
