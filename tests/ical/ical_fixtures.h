#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QStringList>

namespace denovka::test {

// Every repeat code the dialogs can make, with "vzdy" first: weekdays, each monthly, quarterly and
// existing yearly day.
QStringList everyRepeatCode();

// A task at 10:15:00 for each `when`.
TaskList tasksAt1015(const QStringList &whens);

// Records of every kind and shape that the dialogs can make, with Czech letters and the characters
// iCalendar escapes, for the round trips.
struct SampleRecords
{
    TaskList tasks;
    AnniversaryList anniversaries;
    PlanList plans;
};
SampleRecords sampleRecords();

// Each record as one line of its fields, so that lists compare and print.
QStringList fieldLines(const TaskList &tasks);
QStringList fieldLines(const AnniversaryList &anniversaries);
QStringList fieldLines(const PlanList &plans);

} // namespace denovka::test
