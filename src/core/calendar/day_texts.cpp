#include "core/calendar/day_texts.h"

#include "core/calendar/name_day_search.h"

#include <QStringBuilder>

namespace denovka {

DayTexts dayTexts(const NameDayCalendar &calendar, const QDate &today, const SystemFormats &formats)
{
    DayTexts texts;
    texts.tomorrowNameDay = u"zítra" % nameDayFragmentForDay(calendar, dayKey(today.addDays(1)));

    // Today's line reads "…, svátek má Anna", so the fragment's word order is turned once.
    QString todayFragment = nameDayFragmentForDay(calendar, dayKey(today));
    const QStringView from = u"má svátek";
    if (const qsizetype at = todayFragment.indexOf(from); at >= 0) {
        todayFragment.replace(at, from.size(), QStringLiteral("svátek má"));
    }
    texts.todayLine = u"Dnes je " % formats.weekdayNames[today.dayOfWeek() - 1] % u' ' % formatDate(today, formats) %
        u',' % todayFragment;
    return texts;
}

QString datePanelText(const DayTexts &texts)
{
    return texts.todayLine % u", " % texts.tomorrowNameDay;
}

} // namespace denovka
