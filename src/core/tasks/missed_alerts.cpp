/*
 * Finds tasks with an occurrence between two moments and turns them into notices and rows to flag.
 * checkMissedAlerts first gets one Finding per row from findEach, which may use several threads,
 * then walks the findings on its own thread, so the order of the notices does not depend on thread
 * timing. That path and the two single-task rules both leave the decision to findMissed. The tasks
 * are only read until markMissedAlertsDone, which sets flags by row number and so needs the list
 * in the order that was checked.
 */
#include "core/tasks/missed_alerts.h"

#include "core/tasks/repeat_code.h"
#include "core/tasks/task_occurrences.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace denovka {

namespace {

const QString doneFlag = QStringLiteral("1");
const QString checkFlag = QStringLiteral("0");

// Splits the tasks between the two zpet_upoz rules, so that just one of them judges a given task.
// A `when` that yields no code is not owned and falls to zpet_upoz_datum.
bool isOwnedByTimeOfDayRule(const std::optional<WhenChoice> &code)
{
    return code && (code->type == TaskType::EveryDay || code->type == TaskType::Weekday);
}

struct Finding
{
    MissedAlert result = MissedAlert::Nothing;
    // Set only with Show and ShowAndMarkDone.
    Moment due{};
};

Finding findMissed(const Upominka &task, const std::optional<TaskSchedule> &schedule, const Moment &last,
                   const Moment &start, const KnownOccurrence &known)
{
    if (!schedule) {
        return {MissedAlert::Damaged};
    }
    const auto isKnown = [&](const Moment &due) { return known && known(task, due); };
    std::optional<Moment> due = nextOccurrence(*schedule, last);
    // Steps over known occurrences until an unknown one turns up: a daily 07:00 task with `last`
    // Monday 06:00, `start` Wednesday 08:00 and Monday's 07:00 known gives Tuesday 07:00.
    while (due && *due < start && isKnown(*due)) {
        due = nextOccurrence(*schedule, *due);
    }
    const bool oneOff = schedule->when && schedule->when->type == TaskType::OneOff;
    if (due && *due < start) {
        return {oneOff ? MissedAlert::ShowAndMarkDone : MissedAlert::Show, *due};
    }
    if (oneOff) {
        const Moment dueAt(schedule->when->date, schedule->time);
        // Strict on purpose of the interval's rule: with `last` at 08:00:00, a one-off task due at
        // 07:59:59 is marked done, one due at 08:00:00 is left as Nothing.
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
    return findMissed(task, readTaskSchedule(task, formats, start.date), last, start, {}).result;
}

MissedAlert zpet_upoz_datum(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats)
{
    if (isOwnedByTimeOfDayRule(decodeRepeatCode(task.when))) {
        return MissedAlert::Nothing;
    }
    return findMissed(task, readTaskSchedule(task, formats, start.date), last, start, {}).result;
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

namespace {

// Below this many tasks a second thread costs more than it saves.
constexpr qsizetype tasksPerThread = 2500;
constexpr unsigned maximumThreads = 4;

// The finding of every task that asks for the check; each task's is its own, so with thousands of
// tasks they are found on several cores.
QList<Finding> findEach(const TaskList &tasks, const Moment &last, const Moment &start, const SystemFormats &formats,
                        const KnownOccurrence &known)
{
    QList<Finding> findings(tasks.size());
    Finding *const found = findings.data();
    // Each part writes only its own rows through a pointer taken before the threads start, so no
    // lock is needed. `known` can be called from several threads at once and must allow that.
    const auto findRows = [&](qsizetype begin, qsizetype end) {
        TaskScheduleReader schedules(formats, start.date);
        for (qsizetype row = begin; row < end; ++row) {
            if (tasks[row].retro_check == checkFlag) {
                found[row] = findMissed(tasks[row], schedules.read(tasks[row]), last, start, known);
            }
        }
    };
    // hardware_concurrency() may return 0, hence the lower bound of 1. 4999 tasks stay in one
    // part; 6000 make two where the hardware has two threads.
    const qsizetype parts = std::clamp<qsizetype>(tasks.size() / tasksPerThread, 1,
                                                  std::clamp(std::thread::hardware_concurrency(), 1u, maximumThreads));
    // Rounded up so that the last rows are covered: 5001 tasks in two parts give 2501 and 2500.
    const qsizetype partSize = (tasks.size() + parts - 1) / parts;
    std::vector<std::future<void>> others;
    for (qsizetype part = 1; part < parts; ++part) {
        others.push_back(
            std::async(std::launch::async, findRows, part * partSize, std::min(tasks.size(), (part + 1) * partSize)));
    }
    findRows(0, std::min(tasks.size(), partSize));
    // The findings are complete only after this wait; get() also rethrows what a part threw.
    for (std::future<void> &other : others) {
        other.get();
    }
    return findings;
}

} // namespace

MissedAlertCheck checkMissedAlerts(const TaskList &tasks, const Moment &last, const Moment &start,
                                   const SystemFormats &formats, const KnownOccurrence &known)
{
    const QList<Finding> findings = findEach(tasks, last, start, formats, known);
    MissedAlertCheck check;
    // From the end: the list is in name order, so the notices come in descending order of names.
    for (qsizetype row = tasks.size() - 1; row >= 0; --row) {
        const Upominka &task = tasks[row];
        if (task.retro_check != checkFlag) {
            continue;
        }
        const Finding &finding = findings[row];
        switch (finding.result) {
        case MissedAlert::Damaged:
            // Notices and done rows gathered from higher rows stay in the result; lower rows are
            // not judged.
            check.damagedRow = int(row);
            return check;
        case MissedAlert::Show:
            check.notices.append(missedAlertNotice(task, int(row), finding.due));
            break;
        case MissedAlert::ShowAndMarkDone:
            check.notices.append(missedAlertNotice(task, int(row), finding.due));
            check.notices.last().marksDone = true;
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

void markMissedAlertsDone(TaskList &tasks, const MissedAlertCheck &check)
{
    for (const int row : check.doneRows) {
        tasks[row].retro_check = doneFlag;
    }
}

} // namespace denovka
