/*
 * Looks up a day or a name by scanning the lists of the name-day file and words the matches in
 * Czech. A search builds a fragment first; the result functions then wrap it into a full line, or
 * give a not-found message when it is empty. Days are compared as text, not as dates, so a key has
 * to be spelled as the file spells it: "28.9" does not match "28.09".
 */
#include "core/calendar/name_day_search.h"

#include "core/calendar/easter_holidays.h"

#include <QStringBuilder>

#include <algorithm>

namespace denovka {

namespace {

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool sameNameDayText(QStringView a, QStringView b)
{
    // Equal lengths are also what keeps the index into b within bounds in the loop below.
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

QString nameDayFragmentForDay(const NameDayFile &calendar, QStringView day, int year)
{
    QString fragment;
    for (const NameDay &entry : calendar.names) {
        if (sameNameDayText(entry.day, day)) {
            // Two entries Anna and Jana on the same day give " má svátek Anna a Jana".
            fragment += fragment.isEmpty() ? u" má svátek " : u" a ";
            fragment += entry.name;
        }
    }
    // The first entry is the marker pair; with nothing after it there are no holidays to look at.
    if (calendar.holidays.size() < 2) {
        return fragment;
    }
    QStringList named;
    const auto addHoliday = [&](const QString &name) {
        fragment += fragment.isEmpty() ? u" slavíme " : u", slavíme ";
        fragment += name;
        named.append(name);
    };
    for (const Holiday &holiday : calendar.holidays) {
        if (sameNameDayText(holiday.day, day)) {
            addHoliday(holiday.name);
        }
    }
    // A file of fixed days cannot name the holidays that move with Easter; one that names them anyway
    // is not repeated.
    for (const Holiday &holiday : easterHolidays(year)) {
        const auto sameName = [&](const QString &name) { return sameNameDayText(name, holiday.name); };
        if (sameNameDayText(holiday.day, day) && std::none_of(named.cbegin(), named.cend(), sameName)) {
            addHoliday(holiday.name);
        }
    }
    return fragment;
}

QString nameDayFragmentForName(const NameDayFile &calendar, QStringView name)
{
    QString fragment;
    for (const NameDay &entry : calendar.names) {
        if (sameNameDayText(entry.name, name)) {
            if (!fragment.isEmpty()) {
                // The dot here closes the day before it; the last day stays without one until
                // nameResultText adds it.
                fragment += u". a ";
            }
            fragment += entry.day;
        }
    }
    return fragment;
}

QString dayResultText(QStringView input, const QString &fragment)
{
    if (fragment.isEmpty()) {
        return QStringLiteral("Zadaný datum nebyl nalezen");
    }
    // The fragment brings its own leading space, so "28.9" and " má svátek Anna" give "28.9. má
    // svátek Anna".
    return input % u'.' % fragment;
}

QString nameResultText(QStringView input, const QString &fragment)
{
    if (fragment.isEmpty()) {
        return QStringLiteral("Zadané jméno nebylo nalezeno");
    }
    return input % u" má svátek " % fragment % u'.';
}

QString dayKey(const QDate &date)
{
    return QString::number(date.day()) % u'.' % QString::number(date.month());
}

} // namespace denovka
