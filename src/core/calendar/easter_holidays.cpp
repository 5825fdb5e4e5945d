/*
 * Computes Easter Sunday by integer arithmetic and derives from it the holidays that move with it.
 */
#include "core/calendar/easter_holidays.h"

#include "core/calendar/name_day_search.h"

namespace denovka {

namespace {

constexpr int firstYearOfGoodFriday = 2016;

} // namespace

QDate easterSunday(int year)
{
    // The Gregorian computus (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // The 32 keeps the sum from going below zero, as h is at most 29 and k at most 3.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // 114 is 3 * 31 + 21, so a sum of 0 means 22 March and higher sums run on into April. For
    // 2008, h is 1 and l and m are 0: 115 / 31 gives 3 and 115 % 31 + 1 gives 23, so 23 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QList<Holiday> easterHolidays(int year)
{
    const QDate sunday = easterSunday(year);
    QList<Holiday> holidays;
    if (year >= firstYearOfGoodFriday) {
        holidays.append({QStringLiteral("Velký pátek"), dayKey(sunday.addDays(-2))});
    }
    holidays.append({QStringLiteral("Velikonoční pondělí"), dayKey(sunday.addDays(1))});
    return holidays;
}

} // namespace denovka
