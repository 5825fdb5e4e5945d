#pragma once

#include "core/calendar/name_day_file.h"
#include "core/ical/calendar_event.h"
#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

namespace denovka {

// The identity of a record in a calendar: its kind, its name and which of the records of that name
// it is, in list order. Another export of a changed record keeps it, so a calendar that takes the
// file again replaces its events instead of adding them a second time.
QString recordUid(EventOrigin origin, const QString &name, int ordinal);

// The identities of all records, as an export names them.
QSet<QString> recordUids(const TaskList &tasks, const AnniversaryList &anniversaries, const PlanList &plans);

struct RecordsToExport
{
    const TaskList &tasks;
    const AnniversaryList &anniversaries;
    const PlanList &plans;
    // The name days and state holidays of this year and the next, when given.
    const NameDayFile *nameDays = nullptr;
};

struct CalendarExport
{
    CalendarData data;
    QStringList skipped; // records that read as no date or time: "name: reason"
};

// Tasks at their local time with an alarm at the start, a repeating one from its first day from
// today on; anniversaries and plans as all-day events, yearly anniversaries from the year of birth
// when their text is one, with an alarm `days_ahead` days before.
CalendarExport exportRecords(const RecordsToExport &records, const SystemFormats &formats, const QDate &today,
                             const QString &timeZoneId);

// The years whose name days an export adds: this year and the next.
QList<int> nameDayYears(const QDate &today);

} // namespace denovka
