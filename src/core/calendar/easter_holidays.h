#pragma once

#include "core/calendar/name_day_file.h"

#include <QDate>
#include <QList>

namespace denovka {

// Easter Sunday of a Gregorian year.
QDate easterSunday(int year);

// The state holidays that move with Easter, which a name-day file of fixed days cannot hold: Easter
// Monday, and Good Friday from 2016, when it became one. Days are written as the file writes them.
QList<Holiday> easterHolidays(int year);

} // namespace denovka
