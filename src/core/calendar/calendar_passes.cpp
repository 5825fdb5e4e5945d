/*
 * Picks the records that a pass of info windows shows for a selected day or week, and words the
 * headings and captions of those windows. Each selection asks CalendarMarks for the records' kept
 * days, tests them row by row from the end of the list and copies the matches together with their
 * rows. The kept days are found by row, so the list given must be the one they were read from. The
 * text functions stand apart and keep no state.
 */
#include "core/calendar/calendar_passes.h"

namespace denovka {

namespace {

// `belongs` is asked by row, not by record, because the days to test lie in a vector beside the
// list. Matches in rows 1 and 4 come out as rows 4, 1.
template<class Record, class Belongs>
QList<InfoEntry<Record>> entriesFromTheLast(const QList<Record> &records, Belongs belongs)
{
    QList<InfoEntry<Record>> entries;
    // The row is signed: an empty list starts at -1 and skips the loop.
    for (qsizetype row = records.size() - 1; row >= 0; --row) {
        if (belongs(std::size_t(row))) {
            entries.append(InfoEntry<Record>{records.at(row), row});
        }
    }
    return entries;
}

// A day taken apart once for a look at thousands of records; QDate takes itself apart at each question.
struct DayParts
{
    explicit DayParts(const QDate &date)
        : daysInMonth(date.daysInMonth())
    {
        date.getDate(&year, &month, &day);
    }

    int year = 0;
    int month = 0;
    int day = 0;
    int daysInMonth = 0;
};

QString caption(const QString &kind, qsizetype k, qsizetype n)
{
    return kind + u' ' + QString::number(k) + QStringLiteral(" z ") + QString::number(n);
}

} // namespace

QList<InfoEntry<RVyroci>> anniversariesOfDay(CalendarMarks &marks, const AnniversaryList &anniversaries,
                                             const QDate &day, const QDate &today)
{
    const std::vector<std::optional<AnniversaryDay>> &days = marks.anniversaryDays(anniversaries, today);
    const DayParts parts(day);
    return entriesFromTheLast(anniversaries, [&](std::size_t row) {
        // A record whose date did not read has no value here and is passed over before the
        // dereference. The 0 that means no day equals no valid date's day, so `day` must be a
        // valid date.
        return days[row] && anniversaryDayInMonth(*days[row], parts.year, parts.month, parts.daysInMonth) == parts.day;
    });
}

QList<InfoEntry<Upominka>> tasksOfDay(CalendarMarks &marks, const TaskList &tasks, const QDate &day, const QDate &today)
{
    const std::vector<std::optional<WhenChoice>> &days = marks.taskDays(tasks, today);
    const DayParts parts(day);
    return entriesFromTheLast(tasks, [&](std::size_t row) {
        return days[row] && taskDayInMonth(*days[row], parts.year, parts.month, parts.daysInMonth) == parts.day;
    });
}

QList<InfoEntry<RPlan>> plansOfWeek(CalendarMarks &marks, const PlanList &plans, const GridWeek &week,
                                    const QDate &today)
{
    const std::vector<std::optional<PlanDays>> &days = marks.planDays(plans, today);
    // The plan is held against the whole week, whatever the month: a week from 29 December to 4
    // January also takes a plan that has 2 January only.
    return entriesFromTheLast(plans,
                              [&](std::size_t row) { return days[row] && days[row]->touches(week.first, week.last); });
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
