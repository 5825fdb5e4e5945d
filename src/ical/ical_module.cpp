#include "ical/ical_codec.h"

// The entry point by which the program loads iCalendar at its first export or import.
extern "C" Q_DECL_EXPORT denovka::CalendarCodec *denovkaCreateCalendarCodec()
{
    return new denovka::IcalCodec;
}
