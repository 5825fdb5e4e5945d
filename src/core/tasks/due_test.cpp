#include "core/tasks/due_test.h"

#include "core/tasks/repeat_code.h"
#include "core/tasks/task_occurrences.h"

namespace denovka {

DueMoment::DueMoment(const QDate &date, const QTime &time, const SystemFormats &formats)
    : date(date)
    , dateText(formatDate(date, formats))
    , timeText(formatTime(time, formats))
{ }

DueMoment::DueMoment(const QDateTime &moment, const SystemFormats &formats)
    : DueMoment(moment.date(), moment.time(), formats)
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
    return code && fallsOn(*code, moment.date);
}

bool isTaskDue(const Upominka &task, const QDateTime &moment, const SystemFormats &formats)
{
    return isTaskDue(task, DueMoment(moment, formats));
}

} // namespace denovka
