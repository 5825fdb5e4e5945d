#pragma once

#include "core/ical/calendar_event.h"
#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace denovka {

// The longest name and text the edit dialogs take.
constexpr int importedNameLimit = 25;
constexpr int importedTextLimit = 100;

// An event that stays out of the import, with the reason in Czech.
struct RefusedEvent
{
    QString summary;
    QString reason;
};

// What an import would add, decided before anything is written.
struct ImportPlan
{
    TaskList tasks;
    AnniversaryList anniversaries;
    PlanList plans;
    QList<RefusedEvent> refused;

    bool addsNothing() const { return tasks.isEmpty() && anniversaries.isEmpty() && plans.isEmpty(); }
};

struct ExistingRecords
{
    const TaskList &tasks;
    const AnniversaryList &anniversaries;
    const PlanList &plans;
};

// A timed event (or a to-do with a due time) becomes a task when it repeats as a repeat code does or
// not at all, an all-day yearly event an anniversary, any other all-day event a plan (the kinds an
// export wrote come back as they were). An event whose recurrence no record can hold, or that is
// already here (its identity, or the same record), is refused, never changed into something else.
ImportPlan planImport(const CalendarData &data, const ExistingRecords &existing, const SystemFormats &formats,
                      const QDateTime &now);

// A text as a record field holds it: line breaks as spaces, what Windows-1250 lacks as '?', at most
// `limit` characters.
QString fieldText(const QString &text, int limit);

// "3 úkolů, 2 výročí, 1 plánů; 4 položek nelze převést"
QString importSummaryText(const ImportPlan &plan);

} // namespace denovka
