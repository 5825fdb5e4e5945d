/*
 * Builds the Czech texts that the plan views show: the values of the detail box, the delete
 * questions, and the caption and heading of the info window. The functions keep no state; the
 * record, formats, day and numbers all come from the caller.
 */
#include "core/plans/plan_details.h"

#include "core/text/long_date.h"

#include <optional>

namespace denovka {

namespace {

// A date without a year is completed from today, so the same stored text can show a different year
// later.
QString dayDetail(const QString &day, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QDate> date = parseDate(day, formats, today);
    return date ? longDateText(*date, formats) : day;
}

} // namespace

PlanDetails planDetails(const RPlan &plan, const SystemFormats &formats, const QDate &today)
{
    return PlanDetails{plan.name, plan.text, dayDetail(plan.first_day, formats, today),
                       dayDetail(plan.last_day, formats, today)};
}

QString planDeleteQuestion(const QString &name)
{
    // Joined with + rather than arg(), so a name that holds %1 shows unchanged.
    return QStringLiteral("Opravdu chcete vymazat aktuální plán?\nNázev plánu: ") + name;
}

QString planInfoCaption(qsizetype position, qsizetype count)
{
    return QStringLiteral("Plán ") + QString::number(position) + QStringLiteral(" z ") + QString::number(count);
}

QString planInfoHeading(int week, int year)
{
    return QStringLiteral("Plán ") + QString::number(week) + QStringLiteral(". týdne roku ") + QString::number(year);
}

QString planInfoDeleteTitle()
{
    return QStringLiteral("Smazat aktuální?");
}

QString planInfoDeleteQuestion()
{
    return QStringLiteral("Opravdu chcete vymazat aktuální plán?");
}

} // namespace denovka
