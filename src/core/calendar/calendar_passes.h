#pragma once

#include "core/calendar/calendar_marks.h"
#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QList>
#include <QString>

namespace denovka {

// A copy of a record for an info window, with its row in the main list: the window reaches the
// real record through the row.
template<class Record>
struct InfoEntry
{
    Record record;
    qsizetype row = 0;
};

// What the info windows show for a selected day or week, highest row first: the order of their
// showing, so that deleting the record shown never moves the row of one still to come.
// The records' days are those `marks` keeps, as the marks of the shown month were made from them.
// The anniversaries that fall on the day.
QList<InfoEntry<RVyroci>> anniversariesOfDay(CalendarMarks &marks, const AnniversaryList &anniversaries,
                                             const QDate &day, const QDate &today);
// The tasks with a date or code of the day; tasks of every day or of weekdays are not among them.
QList<InfoEntry<Upominka>> tasksOfDay(CalendarMarks &marks, const TaskList &tasks, const QDate &day,
                                      const QDate &today);
// The plans with a day in the week.
QList<InfoEntry<RPlan>> plansOfWeek(CalendarMarks &marks, const PlanList &plans, const GridWeek &week,
                                    const QDate &today);

// The headings of the info windows of a pass.
QString anniversaryPassHeading(const QDate &day, const SystemFormats &formats); // "Výročí dne 24.12.2008"
QString taskPassHeading(const QDate &day, const SystemFormats &formats); // "Upomínka ze dne 24.12.2008"
QString planPassHeading(int week, int year); // "Plán 52. týdne roku 2008"
// The captions: the k-th window of n, counted from 1.
QString anniversaryPassCaption(qsizetype k, qsizetype n); // "Výročí 1 z 3"
QString taskPassCaption(qsizetype k, qsizetype n); // "Upomínka 1 z 3"
QString planPassCaption(qsizetype k, qsizetype n); // "Plán 1 z 3"

} // namespace denovka
