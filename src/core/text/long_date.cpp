/*
 * Builds long dates from the locale's month names, the full form extending the day-and-month one.
 * An invalid date gives an empty string, which also keeps the month index within the array.
 */
#include "core/text/long_date.h"

#include <cstddef>

namespace denovka {

QString longDayMonthText(const QDate &date, const SystemFormats &formats)
{
    if (!date.isValid()) {
        return QString();
    }
    return QString::number(date.day()) + u'.' + formats.monthNames[std::size_t(date.month() - 1)];
}

QString longDateText(const QDate &date, const SystemFormats &formats)
{
    if (!date.isValid()) {
        return QString();
    }
    return longDayMonthText(date, formats) + u' ' + QString::number(date.year()).rightJustified(4, u'0');
}

} // namespace denovka
