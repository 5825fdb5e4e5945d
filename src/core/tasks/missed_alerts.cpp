/*
 * Finds tasks that fell due in a stretch of time that was not scanned and decides what becomes of
 * them. checkMissedAlerts() walks the list and has findMissed() judge tasks against the time
 * between `last` and `start`, collecting notices and rows to mark done. markMissedAlertsDone() can
 * then set the flags on those rows. The two zpet functions put the same question for a single
 * task.
 */
#include "core/tasks/missed_alerts.h"

#include "core/tasks/repeat_code.h"
#include "core/tasks/task_occurrences.h"

namespace denovka {

namespace {

const QString doneFlag = QStringLiteral("1");
const QString checkFlag = QStringLiteral("0");

// Splits the tasks between the zpet functions: everyday and weekday codes belong to
// zpet_upoz_ost(), anything else, one-off dates included, to zpet_upoz_datum().
bool isOwnedByTimeOfDayRule(const std::optional<WhenChoice> &code)
{
    return code && (code->type == TaskType::EveryDay || code->type == TaskType::Weekday);
}

struct Finding
{
    MissedAlert result = MissedAlert::Nothing;
    Moment due{};
};

Finding findMissed(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats,
                   const KnownOccurrence &known)
{
    const std::optional<TaskSchedule> schedule = readTaskSchedule(task, formats, start.date);
    if (!schedule) {
        return {MissedAlert::Damaged};
    }
    const auto isKnown = [&](const Moment &due) { return known && known(task, due); };
    std::optional<Moment> due = nextOccurrence(*schedule, last);
    // Passes over occurrences already handled: for a daily 08:00 task checked from Monday 07:00 to
    // Wednesday 07:00, a known Monday gives Tuesday 08:00.
    while (due && *due < start && isKnown(*due)) {
        due = nextOccurrence(*schedule, *due);
    }
    const bool oneOff = schedule->when && schedule->when->type == TaskType::OneOff;
    if (due && *due < start) {
        return {oneOff ? MissedAlert::ShowAndMarkDone : MissedAlert::Show, *due};
    }
    if (oneOff) {
        const Moment dueAt(schedule->when->date, schedule->time);
        // A one-off task from before `last` is marked without a notice. A known one is left alone,
        // as its flag is the business of the announcement or notice that entered it.
        if (dueAt < last && !isKnown(dueAt)) {
            return {MissedAlert::MarkDone};
        }
    }
    return {};
}

} // namespace

MissedAlert zpet_upoz_ost(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats)
{
    if (!isOwnedByTimeOfDayRule(decodeRepeatCode(task.when))) {
        return MissedAlert::Nothing;
    }
    return findMissed(task, last, start, formats, {}).result;
}

MissedAlert zpet_upoz_datum(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats)
{
    if (isOwnedByTimeOfDayRule(decodeRepeatCode(task.when))) {
        return MissedAlert::Nothing;
    }
    return findMissed(task, last, start, formats, {}).result;
}

MissedAlertNotice missedAlertNotice(const Upominka &task, int row, const Moment &due)
{
    return MissedAlertNotice{.row = row,
                             .heading = task.name,
                             .text = task.text,
                             .dateText = displayText(task.when),
                             .timeText = task.time,
                             .due = due};
}

MissedAlertCheck checkMissedAlerts(const TaskList &tasks, const Moment &last, const Moment &start,
                                   const SystemFormats &formats, const KnownOccurrence &known)
{
    MissedAlertCheck check;
    // From the end: the list is in name order, so the notices come in descending order of names.
    for (qsizetype row = tasks.size() - 1; row >= 0; --row) {
        const Upominka &task = tasks[row];
        if (task.retro_check != checkFlag) {
            continue;
        }
        const Finding finding = findMissed(task, last, start, formats, known);
        switch (finding.result) {
        case MissedAlert::Damaged:
            // Findings from the rows after this one stay in the result; the rows before it are not
            // looked at.
            check.damagedRow = int(row);
            return check;
        case MissedAlert::Show:
            check.notices.append(missedAlertNotice(task, int(row), finding.due));
            break;
        case MissedAlert::ShowAndMarkDone:
            check.notices.append(missedAlertNotice(task, int(row), finding.due));
            check.notices.last().marksDone = true;
            // The row is now in both lists; AlertEngine leaves it out of its done rows until the
            // notice shows.
            check.doneRows.append(int(row));
            break;
        case MissedAlert::MarkDone:
            check.doneRows.append(int(row));
            break;
        case MissedAlert::Nothing:
            break;
        }
    }
    return check;
}

// The rows are plain indexes, so `tasks` must be the list that was checked, with no row moved
// since.
void markMissedAlertsDone(TaskList &tasks, const MissedAlertCheck &check)
{
    for (const int row : check.doneRows) {
        tasks[row].retro_check = doneFlag;
    }
}

} // namespace denovka
