/*
 * Joins name-day fragments with the date into the texts of the date panel, turning the word order
 * of today's fragment only.
 */
#include "core/calendar/day_texts.h"

#include <QStringBuilder>

namespace denovka {

DayTexts dayTexts(const QString &todayFragment, const QString &tomorrowFragment, const QDate &today,
                  const SystemFormats &formats)
{
    DayTexts texts;
    texts.tomorrowNameDay = u"zítra" % tomorrowFragment;

    // Today's line reads "…, svátek má Anna", so the fragment's word order is turned once.
    QString turned = todayFragment;
    const QStringView from = u"má svátek";
    // A fragment without the phrase stays as it is, and only the first occurrence is turned.
    if (const qsizetype at = turned.indexOf(from); at >= 0) {
        turned.replace(at, from.size(), QStringLiteral("svátek má"));
    }
    // Qt counts weekdays from Monday as 1, so Monday takes index 0; `today` must be valid, as an
    // invalid date has weekday 0.
    texts.todayLine =
        u"Dnes je " % formats.weekdayNames[today.dayOfWeek() - 1] % u' ' % formatDate(today, formats) % u',' % turned;
    return texts;
}

QString datePanelText(const DayTexts &texts)
{
    return texts.todayLine % u", " % texts.tomorrowNameDay;
}

} // namespace denovka
