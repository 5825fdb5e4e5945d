#include "core/tasks/missed_alerts.h"

#include "core/tasks/due_test.h"
#include "core/tasks/repeat_code.h"

#include <tuple>

namespace denovka {

namespace {

const QString doneFlag = QStringLiteral("1");
const QString checkFlag = QStringLiteral("0");

QTime wholeSecond(const QTime &time)
{
    return time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : time;
}

bool isOwnedByTimeOfDayRule(const std::optional<WhenChoice> &code)
{
    return code && (code->type == TaskType::EveryDay || code->type == TaskType::Weekday);
}

// Whether the task falls due on `day` at its own time: for "vzdy" every day, for a weekday code its
// days. UTC, so that no time of day is skipped by a change to summer time.
bool dueOnDay(const Upominka &task, const QDate &day, const QTime &time, const SystemFormats &formats)
{
    Upominka atItsTime = task;
    atItsTime.time = formatTime(time, formats);
    return isTaskDue(atItsTime, QDateTime(day, time, Qt::UTC), formats);
}

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

// The occurrence on day `day` of the month of `at` lies after that moment.
bool laterInMonth(int day, const QTime &time, const Moment &at)
{
    return (at.date.day() < day && day <= at.date.daysInMonth()) || (day == at.date.day() && time > at.time);
}

// The occurrence on day `day` of the month of `at` lies before that moment.
bool earlierInMonth(int day, const QTime &time, const Moment &at)
{
    return day < at.date.day() || (day == at.date.day() && time < at.time);
}

bool betweenInMonth(int day, const QTime &time, const Moment &last, const Moment &start)
{
    const auto occurrence = std::make_tuple(day, time);
    return std::make_tuple(last.date.day(), last.time) < occurrence &&
        occurrence < std::make_tuple(start.date.day(), start.time);
}

bool yearlyMissed(int month, int day, const QTime &time, const Moment &last, const Moment &start)
{
    const int lastYear = last.date.year();
    const int startYear = start.date.year();
    if (startYear == lastYear) {
        // A day the year does not have (29 February in a common year) has no occurrence that year,
        // as the alert itself never falls due then.
        const QDate occurrence(startYear, month, day);
        return occurrence.isValid() && last < Moment(occurrence, time) && Moment(occurrence, time) < start;
    }
    if (startYear == lastYear + 1) {
        const auto occurrence = std::make_tuple(month, day, time);
        return std::make_tuple(last.date.month(), last.date.day(), last.time) < occurrence ||
            occurrence < std::make_tuple(start.date.month(), start.date.day(), start.time);
    }
    return startYear > lastYear + 1;
}

bool monthlyMissed(int day, const QTime &time, const Moment &last, const Moment &start)
{
    const int lastYear = last.date.year();
    const int startYear = start.date.year();
    const int lastMonth = last.date.month();
    const int startMonth = start.date.month();
    if (startYear == lastYear && startMonth == lastMonth) {
        return betweenInMonth(day, time, last, start);
    }
    const bool nextMonth = (startYear == lastYear && startMonth == lastMonth + 1) ||
        (startYear == lastYear + 1 && lastMonth == 12 && startMonth == 1);
    if (nextMonth) {
        return laterInMonth(day, time, last) || earlierInMonth(day, time, start);
    }
    return (startYear == lastYear && startMonth > lastMonth + 1) || startYear > lastYear;
}

bool quarterlyMissed(int quarter, int day, const QTime &time, const Moment &last, const Moment &start)
{
    const int lastYear = last.date.year();
    const int startYear = start.date.year();
    const int lastMonth = last.date.month();
    const int startMonth = start.date.month();
    if (startYear > lastYear + 1) {
        return true;
    }
    if (startYear < lastYear) {
        return false;
    }
    const int gap = startMonth - lastMonth + (startYear == lastYear ? 0 : 12);
    const auto isOccurrenceMonth = [quarter](int month) { return month % 3 == quarter % 3; };
    if (gap < 0) {
        return false;
    }
    if (gap == 0) {
        return isOccurrenceMonth(lastMonth) && betweenInMonth(day, time, last, start);
    }
    if (gap > 3) {
        return true;
    }
    if (isOccurrenceMonth(lastMonth) && laterInMonth(day, time, last)) {
        return true;
    }
    if (isOccurrenceMonth(startMonth) && earlierInMonth(day, time, start)) {
        return true;
    }
    // Months after December count on into the start year.
    for (int counted = lastMonth + 1; counted < lastMonth + gap; ++counted) {
        const int month = (counted - 1) % 12 + 1;
        const int year = counted > 12 ? startYear : lastYear;
        if (isOccurrenceMonth(month) && daysInMonth(year, month) >= day) {
            return true;
        }
    }
    return false;
}

bool isInteger(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

Moment::Moment(const QDate &date, const QTime &time)
    : date(date)
    , time(wholeSecond(time))
{ }

Moment::Moment(const QDateTime &dateTime)
    : Moment(dateTime.date(), dateTime.time())
{ }

MissedAlert zpet_upoz_ost(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats)
{
    const std::optional<WhenChoice> code = decodeRepeatCode(task.when);
    if (!isOwnedByTimeOfDayRule(code)) {
        return MissedAlert::Nothing;
    }
    const std::optional<QTime> time = parseTime(task.time, formats);
    if (!time) {
        return MissedAlert::Damaged;
    }
    if (!(last.time < *time && *time < start.time)) {
        return MissedAlert::Nothing;
    }
    return dueOnDay(task, start.date, *time, formats) ? MissedAlert::Show : MissedAlert::Nothing;
}

MissedAlert zpet_upoz_datum(const Upominka &task, const Moment &last, const Moment &start, const SystemFormats &formats)
{
    const std::optional<WhenChoice> code = decodeRepeatCode(task.when);
    if (isOwnedByTimeOfDayRule(code)) {
        return MissedAlert::Nothing;
    }
    const std::optional<QDate> date = code ? std::nullopt : oneOffDate(task.when, formats, start.date);
    const std::optional<QTime> time = parseTime(task.time, formats);
    if (!time || (!code && !date && !isInteger(task.when))) {
        return MissedAlert::Damaged;
    }
    if (date) {
        const Moment due(*date, *time);
        if (last < due && due < start) {
            return MissedAlert::ShowAndMarkDone;
        }
        return due < last ? MissedAlert::MarkDone : MissedAlert::Nothing;
    }
    if (!code) {
        return MissedAlert::Nothing;
    }
    bool missed = false;
    switch (code->type) {
    case TaskType::Yearly:
        missed = yearlyMissed(code->month, code->day, *time, last, start);
        break;
    case TaskType::Monthly:
        missed = monthlyMissed(code->day, *time, last, start);
        break;
    case TaskType::Quarterly:
        missed = quarterlyMissed(code->quarter, code->day, *time, last, start);
        break;
    case TaskType::OneOff:
    case TaskType::EveryDay:
    case TaskType::Weekday:
        break;
    }
    return missed ? MissedAlert::Show : MissedAlert::Nothing;
}

MissedAlertNotice missedAlertNotice(const Upominka &task, int row)
{
    return MissedAlertNotice{
        .row = row, .heading = task.name, .text = task.text, .dateText = displayText(task.when), .timeText = task.time};
}

MissedAlertCheck checkMissedAlerts(const TaskList &tasks, const Moment &last, const Moment &start,
                                   const SystemFormats &formats)
{
    MissedAlertCheck check;
    // From the end: the list is in name order, so the notices come in descending order of names.
    for (qsizetype row = tasks.size() - 1; row >= 0; --row) {
        const Upominka &task = tasks[row];
        if (task.retro_check != checkFlag) {
            continue;
        }
        const MissedAlert result = isOwnedByTimeOfDayRule(decodeRepeatCode(task.when))
            ? zpet_upoz_ost(task, last, start, formats)
            : zpet_upoz_datum(task, last, start, formats);
        switch (result) {
        case MissedAlert::Damaged:
            check.damagedRow = int(row);
            return check;
        case MissedAlert::Show:
            check.notices.append(missedAlertNotice(task, int(row)));
            break;
        case MissedAlert::ShowAndMarkDone:
            check.notices.append(missedAlertNotice(task, int(row)));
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
