/*
 * Decides whether a task is due in a given second by comparing its time text, then its date text,
 * and only then decoding its repeat code for fallsOn() to test against the calendar date.
 */
#include "core/tasks/due_test.h"

#include "core/tasks/repeat_code.h"

namespace denovka {

namespace {

// Code 7 covers Monday to Friday and 8 the weekend: a Saturday, Qt's day 6, becomes 5 and matches
// codes 5 and 8.
bool weekdayMatches(int code, int dayOfWeek)
{
    const int weekday = dayOfWeek - 1; // the codes count from Monday = 0
    switch (code) {
    case 7:
        return weekday <= 4;
    case 8:
        return weekday >= 5;
    default:
        return code == weekday;
    }
}

} // namespace

DueMoment::DueMoment(const QDateTime &moment, const SystemFormats &formats)
    : date(moment.date())
    , dateText(formatDate(moment.date(), formats))
    , timeText(formatTime(moment.time(), formats))
{ }

bool fallsOn(const WhenChoice &choice, const QDate &date)
{
    switch (choice.type) {
    case TaskType::OneOff:
        return choice.date == date;
    case TaskType::EveryDay:
        return true;
    case TaskType::Weekday:
        return weekdayMatches(choice.weekday, date.dayOfWeek());
    case TaskType::Monthly:
        return choice.day == date.day();
    case TaskType::Quarterly:
        // Compares the month's place within its quarter: a `quarter` of 3 leaves 0, as do months
        // 3, 6, 9 and 12. Day 31 matches nothing in a month of 30 days.
        return choice.day == date.day() && choice.quarter % 3 == date.month() % 3;
    case TaskType::Yearly:
        return choice.day == date.day() && choice.month == date.month();
    }
    return false;
}

bool isTaskDue(const Upominka &task, const DueMoment &moment)
{
    if (task.time != moment.timeText) {
        return false;
    }
    if (task.when == moment.dateText) {
        return true;
    }
    // A one-off task is due by its text alone; a date written otherwise is never due.
    const std::optional<WhenChoice> code = decodeRepeatCode(task.when);
    return code && fallsOn(*code, moment.date);
}

bool isTaskDue(const Upominka &task, const QDateTime &moment, const SystemFormats &formats)
{
    return isTaskDue(task, DueMoment(moment, formats));
}

} // namespace denovka
