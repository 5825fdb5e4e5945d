#pragma once

#include "core/calendar/name_day_file.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace denovka {

// Equal when the texts differ at most in the case of the letters A to Z; every other character,
// accented letters included, must match exactly (so "č" and "Č" differ).
bool sameNameDayText(QStringView a, QStringView b);

// " má svátek " + the day's names joined by " a ", followed by the day's holidays (", slavíme X", or
// " slavíme X" when no name has the day); empty when the day has neither. A file with holidays also
// gets those that move with Easter in `year`, after its own.
QString nameDayFragmentForDay(const NameDayFile &calendar, QStringView day, int year);
// The days of the name joined by ". a "; empty when no name matches. Holidays are not searched.
QString nameDayFragmentForName(const NameDayFile &calendar, QStringView name);

// The result line of a search by day and by name, built from its fragment.
QString dayResultText(QStringView input, const QString &fragment);
QString nameResultText(QStringView input, const QString &fragment);

// The day as the name-day file writes it: day, dot, month, without leading zeros ("28.9").
QString dayKey(const QDate &date);

} // namespace denovka
