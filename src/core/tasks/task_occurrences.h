#pragma once

#include "core/records/records.h"
#include "core/tasks/moment.h"
#include "core/tasks/repeat_code.h"
#include "core/text/read_once_per_text.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QTime>

#include <optional>

namespace denovka {

// Whether a repeat code falls on `day`: "vzdy" every day, a weekday code on its days, a monthly,
// quarterly or yearly code on its day of those months. A day the month lacks never comes.
bool fallsOn(const WhenChoice &code, const QDate &day);

// When a task falls due, read from its `when` and `time`.
struct TaskSchedule
{
    std::optional<WhenChoice> when; // a repeat code or a one-off date; nothing for an integer that is no code
    QTime time;
};

// Nothing when the task is damaged: its `when` is neither a repeat code, nor a date, nor an integer,
// or its `time` is not a time. A date without a year is taken in the year of `today`.
std::optional<TaskSchedule> readTaskSchedule(const Upominka &task, const SystemFormats &formats, const QDate &today);

// readTaskSchedule over many tasks of one list, each distinct `when` text read once: a list of
// thousands repeats a few hundred of them. Times are read each: they repeat less, and a time is read
// about as fast as it is found among those read.
class TaskScheduleReader final
{
public:
    TaskScheduleReader(const SystemFormats &formats, const QDate &today);

    std::optional<TaskSchedule> read(const Upominka &task);

    struct When
    {
        std::optional<WhenChoice> code;
        bool readable = false; // a code, a date or an integer
    };
    static When readWhen(const QString &when, const SystemFormats &formats, const QDate &today);

private:
    const SystemFormats &m_formats;
    QDate m_today;
    ReadOncePerText<When> m_whens;
};

// The task's first occurrence strictly after `after`, reckoned from its code, not by stepping
// through the days between: a yearly 29 February looks at most eight years ahead.
std::optional<Moment> nextOccurrence(const TaskSchedule &schedule, const Moment &after);

} // namespace denovka
