#pragma once

#include "core/ical/calendar_event.h"

#include <QByteArray>

namespace denovka {

// An update of an event a server holds: its text there, what the record was at the last sync and
// what it is now.
struct EventUpdate
{
    QByteArray server; // the server's calendar object, as it sent it
    QByteArray fresh; // the codec's text of `now` alone, stamped with the moment of the update
    const CalendarEvent &synced;
    const CalendarEvent &now;
};

// The server's text with only what this program maps and what changed since the last sync taken
// from the fresh text: a field unchanged here keeps the server's form of it, and every other
// property, parameter, component and fold stays as it was, so that what another client put in the
// event survives an edit here. DTSTAMP and LAST-MODIFIED say when, SEQUENCE counts a new time or
// rule. The fresh text itself when the server's is not one calendar of one VEVENT of `now.uid`.
QByteArray patchedEvent(const EventUpdate &update);

} // namespace denovka
