/*
 * Builds the Czech texts shown for an anniversary in the detail box, the info window and the
 * delete questions. Day counts, yearliness and stored dates come from the date functions, so the
 * wording rests on the same reading of the raw fields as the countdown. The functions keep no
 * state and can be called in any order.
 */
#include "core/anniversaries/anniversary_details.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/anniversaries/countdown_texts.h"
#include "core/text/long_date.h"

#include <optional>

namespace denovka {

namespace {

QString daysAheadValue(int days)
{
    // The value completes the caption chosen in `anniversaryDetails`, so 0 must be the special
    // case in both places. Counts without a wording of their own take the number and its day word,
    // as 5 gives "5 dnů".
    switch (days) {
    case 0:
        return QStringLiteral("jen v daný den");
    case 7:
        return QStringLiteral("týden");
    case 14:
        return QStringLiteral("2 týdny");
    default:
        return QString::number(days) + u' ' + dayWord(days);
    }
}

QString dateDetail(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    // The stored date is used rather than this year's day, so a yearly 29 February still shows as
    // the 29th in a common year.
    const std::optional<QDate> day = storedAnniversaryDate(anniversary.date, formats, today);
    if (!day) {
        return anniversary.date;
    }
    return isYearly(anniversary) ? longDayMonthText(*day, formats) : longDateText(*day, formats);
}

} // namespace

AnniversaryDetails anniversaryDetails(const RVyroci &anniversary, const SystemFormats &formats, const QDate &today)
{
    const int days = daysAheadCount(anniversary);
    // The values are matched to the fields by position, so their order must follow the struct.
    return AnniversaryDetails{
        anniversary.name,
        anniversary.text,
        dateDetail(anniversary, formats, today),
        days == 0 ? QStringLiteral("Zobrazovat ") : QStringLiteral("Zobrazovat dopředu "),
        daysAheadValue(days),
        usageText(anniversary),
    };
}

QString usageText(const RVyroci &anniversary)
{
    return isYearly(anniversary) ? QStringLiteral("Každoročně") : QStringLiteral("Jen v zadaný rok");
}

QString anniversaryDeleteQuestion(const QString &name)
{
    return QStringLiteral("Opravdu chcete vymazat aktuální výročí?\nNázev výročí: ") + name;
}

QString anniversaryInfoCaption(qsizetype position, qsizetype count)
{
    return QStringLiteral("Výročí ") + QString::number(position) + QStringLiteral(" z ") + QString::number(count);
}

QString anniversaryInfoHeading(const QDate &day, const SystemFormats &formats)
{
    return QStringLiteral("Výročí dne ") + formatDate(day, formats);
}

QString anniversaryInfoDaysAhead(const RVyroci &anniversary)
{
    // Unlike the detail box, this text has no words for weeks: 7 stays "7 dnů".
    const int days = daysAheadCount(anniversary);
    if (days == 0) {
        return QStringLiteral("Zobrazovat jen v aktuální den");
    }
    return QStringLiteral("Zobrazovat dopředu ") + QString::number(days) + u' ' + dayWord(days);
}

QString anniversaryInfoDeleteTitle()
{
    return QStringLiteral("Smazat aktuální?");
}

QString anniversaryInfoDeleteQuestion()
{
    return QStringLiteral("Opravdu chcete vymazat aktuální výročí?");
}

} // namespace denovka
