#include "core/tasks/due_test.h"

#include "core/tasks/repeat_code.h"

namespace denovka {

namespace {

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

bool isTaskDue(const Upominka &task, const DueMoment &moment)
{
    if (task.time != moment.timeText) {
        return false;
    }
    if (task.when == moment.dateText) {
        return true;
    }
    const std::optional<WhenChoice> code = decodeRepeatCode(task.when);
    if (!code) {
        return false;
    }
    switch (code->type) {
    case TaskType::EveryDay:
        return true;
    case TaskType::Weekday:
        return weekdayMatches(code->weekday, moment.date.dayOfWeek());
    case TaskType::Monthly:
        return code->day == moment.date.day();
    case TaskType::Quarterly:
        return code->day == moment.date.day() && code->quarter % 3 == moment.date.month() % 3;
    case TaskType::Yearly:
        return code->day == moment.date.day() && code->month == moment.date.month();
    case TaskType::OneOff:
        break;
    }
    return false;
}

bool isTaskDue(const Upominka &task, const QDateTime &moment, const SystemFormats &formats)
{
    return isTaskDue(task, DueMoment(moment, formats));
}

} // namespace denovka
