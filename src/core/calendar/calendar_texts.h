#pragma once

#include "core/calendar/name_day_file.h"
#include "core/skins/colour.h"

#include <QDate>
#include <QString>

#include <array>

namespace denovka {

// The years the calendar window shows.
constexpr int firstCalendarYear = 1700;
constexpr int lastCalendarYear = 2200;

// A year typed into the year chooser, digit by digit.
enum class TypedYear {
    Incomplete, // below 1000: the user is still typing, nothing happens yet
    OutOfRange, // refused with yearRangeMessage(); the chooser returns to today's year
    Accepted, // the month of that year is shown
};
TypedYear checkTypedYear(int value);
// The check when the chooser is left: false for a year outside the range, refused as above.
bool isCalendarYear(int year);
QString yearRangeMessage(); // "Kalendář je pouze v rozmezí let 1700 a 2200"

// "Je zobrazen " + the month's word + " roku " + year + ".", e.g. "Je zobrazen březen roku 2008.".
QString shownMonthText(int year, int month);
// "Je načten " + language + ". ", followed in the window by the "(Změnit)" link.
QString loadedLanguageText(const QString &language);
// The line of the selected day: day + "." + month + "." + its name-day fragment, e.g.
// "28.9. má svátek Václav, slavíme Den české státnosti".
QString selectedDayText(const NameDayFile &calendar, const QDate &day);
// The same from the fragment of the day's search.
QString selectedDayText(const QDate &day, const QString &fragment);

// The colours of "Obnovit původní", in the order of settings lines 17 to 21: anniversary days,
// task days, the week column's header, weeks without plans, weeks with plans.
std::array<Colour, 5> originalCalendarColours();

} // namespace denovka
