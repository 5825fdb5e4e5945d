#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace denovka {

// A moment as the clock reads it, to the whole second: compared by date, then by time of day, so a
// clock put back or an hour repeated in autumn is taken as it reads. The second of the later end
// is not part of the look-back: the alert scan takes that second itself.
struct Moment
{
    Moment(const QDate &date, const QTime &time);
    explicit Moment(const QDateTime &dateTime);

    QDate date;
    QTime time;

    friend bool operator==(const Moment &a, const Moment &b) { return a.date == b.date && a.time == b.time; }
    friend bool operator<(const Moment &a, const Moment &b)
    {
        return a.date != b.date ? a.date < b.date : a.time < b.time;
    }
};

// What the missed-alert check does with one task whose retro_check is "0".
enum class MissedAlert {
    Nothing,
    Show, // a repeating task: show the notice, the flag stays "0"
    ShowAndMarkDone, // a one-off task missed between the two moments: show it and set retro_check to "1"
    MarkDone, // a one-off task due before `last`: set retro_check to "1" without a word
    Damaged, // `when` is neither a date nor an integer, or `time` is not a time: the task file is damaged
};

// The rule of the "vzdy" and weekday tasks ("0".."8"). Only the times of day of `last` and `start`
// count; the weekday is the one of `start`'s date. Any other task is Nothing.
MissedAlert zpet_upoz_ost(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats);
// The rule of one-off, monthly, quarterly and yearly tasks, and of integers that are no repeat code
// (Nothing). A clock standing before `last` shows nothing. "vzdy" and weekday tasks are Nothing.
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
};

struct MissedAlertCheck
{
    QList<MissedAlertNotice> notices; // in the order the windows appear, one per task at most
    QList<int> doneRows; // tasks whose retro_check becomes "1"
    // The task that makes the task file damaged; the walk stopped there, after the notices above.
    std::optional<int> damagedRow;
};

MissedAlertNotice missedAlertNotice(const Upominka &task, int row);

// Looks for the tasks that fell due strictly after `last` and strictly before `start`: every task
// whose retro_check is "0", from the last entry of the list to the first. Used at start (`last` the
// last-run moment, `start` the start moment) and after a long pause of the clock (`last` the last
// scanned second, `start` now). Nothing is changed; apply `doneRows` with markMissedAlertsDone.
MissedAlertCheck checkMissedAlerts(const TaskList &tasks, const Moment &last, const Moment &start,
                                   const SystemFormats &formats);
void markMissedAlertsDone(TaskList &tasks, const MissedAlertCheck &check);

} // namespace denovka
