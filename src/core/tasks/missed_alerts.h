#pragma once

#include "core/records/records.h"
#include "core/tasks/moment.h"
#include "core/text/system_formats.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace denovka {

// What the missed-alert check does with one task whose retro_check is "0".
enum class MissedAlert {
    Nothing,
    Show, // a repeating task: show the notice, the flag stays "0"
    ShowAndMarkDone, // a one-off task missed between the two moments: show it and set retro_check to "1"
    MarkDone, // a one-off task due before `last`: set retro_check to "1" without a word
    Damaged, // `when` is neither a date nor an integer, or `time` is not a time: the task file is damaged
};

// Whether the occurrence of `task` at `due` was already announced or reported: it is not missed.
using KnownOccurrence = std::function<bool(const Upominka &task, const Moment &due)>;

// A task is missed when one of its occurrences lies strictly after `last` and strictly before
// `start`, over the real interval: a daily task closed at 23:00 and started at 8:00 missed its 7:00,
// a gap of days misses every weekday it covers, a 31st is missed only in a month that has one.
// An interval that is empty (the clock stands at or before `last`) misses nothing.
//
// The rule of the "vzdy" and weekday tasks ("0".."8"); any other task is Nothing.
MissedAlert zpet_upoz_ost(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats);
// The rule of one-off, monthly, quarterly and yearly tasks, and of integers that are no repeat code
// (Nothing). A one-off task due before `last` is done. "vzdy" and weekday tasks are Nothing.
MissedAlert zpet_upoz_datum(const Upominka &task, const Moment &last, const Moment &start,
                            const SystemFormats &formats);

// What the missed-alert window shows for a task.
struct MissedAlertNotice
{
    int row = -1; // the task's position in the list
    QString heading; // Label1: the task's name
    QString text; // Label2
    QString dateText; // Label3: the stored date, or the repeat code's Display text
    QString timeText; // Label4: the time as stored
    Moment due{}; // the task's first occurrence that was missed
    bool marksDone = false; // a one-off task: its retro_check becomes "1" once it has been shown
};

struct MissedAlertCheck
{
    QList<MissedAlertNotice> notices; // in the order the windows appear, one per task at most
    QList<int> doneRows; // tasks whose retro_check becomes "1"
    // The task that makes the task file damaged; the walk stopped there, after the notices above.
    std::optional<int> damagedRow;
};

MissedAlertNotice missedAlertNotice(const Upominka &task, int row, const Moment &due = {});

// Looks for the tasks that fell due strictly after `last` and strictly before `start`: every task
// whose retro_check is "0", from the last entry of the list to the first. Used at start (`last` the
// last-run moment, `start` the start moment) and after a long pause of the clock (`last` the last
// scanned second, `start` now). Occurrences that `known` holds are not missed, nor is a one-off task
// due before `last` whose occurrence it holds done again. Nothing is changed; apply `doneRows` with
// markMissedAlertsDone.
MissedAlertCheck checkMissedAlerts(const TaskList &tasks, const Moment &last, const Moment &start,
                                   const SystemFormats &formats, const KnownOccurrence &known = {});
void markMissedAlertsDone(TaskList &tasks, const MissedAlertCheck &check);

} // namespace denovka
