#pragma once

#include <QString>

#include <libical/ical.h>

namespace denovka {

// libical's own zone of this IANA name, or nothing; zones are named without libical's prefix, so the
// TZID a file carries is the plain name ("Europe/Prague") that other programs know.
icaltimezone *builtInZone(const QString &id);

// Whether the zone of this IANA name has kept UTC's time since 1970 (UTC, Etc/UTC, GMT, ...). Its
// times are written as UTC times: a server that reads a TZID of such a zone as UTC writes the time
// back with a "Z" beside the TZID, which is no valid iCalendar.
bool keepsUtcTime(const QString &id);

} // namespace denovka
