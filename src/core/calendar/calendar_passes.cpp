/*
 * Collects the records that fall on a chosen day or in a chosen week, and builds the Czech
 * headings and captions for showing them one after another. The three collecting functions differ
 * only in the test they hand to `entriesFromTheLast`, which uses `RecordDays` and so agrees with
 * the marks in the calendar.
 */
#include "core/calendar/calendar_passes.h"

namespace denovka {

namespace {

// Walks the list backwards, so matches in rows 0, 2 and 4 come out as 4, 2, 0. The index is
// signed: for an empty list it starts at -1 and the loop does not run.
template<class Record, class Belongs>
QList<InfoEntry<Record>> entriesFromTheLast(const QList<Record> &records, Belongs belongs)
{
    QList<InfoEntry<Record>> entries;
    for (qsizetype row = records.size() - 1; row >= 0; --row) {
        if (belongs(records.at(row))) {
            entries.append(InfoEntry<Record>{records.at(row), row});
        }
    }
    return entries;
}

// `k` is printed as given, so the caller must count from 1.
QString caption(const QString &kind, qsizetype k, qsizetype n)
{
    return kind + u' ' + QString::number(k) + QStringLiteral(" z ") + QString::number(n);
}

} // namespace

QList<InfoEntry<RVyroci>> anniversariesOfDay(const AnniversaryList &anniversaries, const QDate &day,
                                             const SystemFormats &formats, const QDate &today)
{
    // The lambda holds `days` by reference, which works because it is used up before this function
    // returns. The entries are copies and do not depend on the views `days` keeps.
    RecordDays days(formats, today);
    return entriesFromTheLast(anniversaries, [&](const RVyroci &anniversary) {
        const std::optional<AnniversaryDay> falls = days.anniversary(anniversary);
        return falls && falls->fallsOn(day);
    });
}

QList<InfoEntry<Upominka>> tasksOfDay(const TaskList &tasks, const QDate &day, const SystemFormats &formats,
                                      const QDate &today)
{
    RecordDays days(formats, today);
    return entriesFromTheLast(tasks, [&](const Upominka &task) {
        const std::optional<WhenChoice> when = days.task(task);
        // An unreadable `when` leaves the task out, without any message.
        return when && taskFallsOn(*when, day);
    });
}

QList<InfoEntry<RPlan>> plansOfWeek(const PlanList &plans, const GridWeek &week, const SystemFormats &formats,
                                    const QDate &today)
{
    RecordDays days(formats, today);
    return entriesFromTheLast(plans, [&](const RPlan &plan) {
        const std::optional<PlanDays> span = days.plan(plan);
        // A plan that spans several weeks is listed for each of them, even if it shares just one
        // day with the week.
        return span && span->touches(week.first, week.last);
    });
}

QString anniversaryPassHeading(const QDate &day, const SystemFormats &formats)
{
    return QStringLiteral("Výročí dne ") + formatDate(day, formats);
}

QString taskPassHeading(const QDate &day, const SystemFormats &formats)
{
    return QStringLiteral("Upomínka ze dne ") + formatDate(day, formats);
}

QString planPassHeading(int week, int year)
{
    return QStringLiteral("Plán ") + QString::number(week) + QStringLiteral(". týdne roku ") + QString::number(year);
}

QString anniversaryPassCaption(qsizetype k, qsizetype n)
{
    return caption(QStringLiteral("Výročí"), k, n);
}

QString taskPassCaption(qsizetype k, qsizetype n)
{
    return caption(QStringLiteral("Upomínka"), k, n);
}

QString planPassCaption(qsizetype k, qsizetype n)
{
    return caption(QStringLiteral("Plán"), k, n);
}

} // namespace denovka
