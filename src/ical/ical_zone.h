#pragma once

#include <QString>

#include <libical/ical.h>

namespace denovka {

// libical's own zone of this IANA name, or nothing; zones are named without libical's prefix, so the
// TZID a file carries is the plain name ("Europe/Prague") that other programs know.
icaltimezone *builtInZone(const QString &id);

} // namespace denovka
