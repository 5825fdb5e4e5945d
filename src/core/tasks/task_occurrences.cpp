#include "core/tasks/task_occurrences.h"

namespace denovka {

namespace {

bool isInteger(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The first of the candidate days, in order, on which the code falls and whose occurrence lies after `after`.
template<class Candidate>
std::optional<Moment> firstAfter(const WhenChoice &code, const QTime &time, const Moment &after, int count,
                                 Candidate candidate)
{
    for (int i = 0; i < count; ++i) {
        const QDate day = candidate(i);
        if (day.isValid() && fallsOn(code, day) && after < Moment(day, time)) {
            return Moment(day, time);
        }
    }
    return std::nullopt;
}

// The day `day` of the month `offset` months after the month of `from`; invalid where that month lacks it.
QDate dayInMonthAfter(const QDate &from, int offset, int day)
{
    const QDate first = QDate(from.year(), from.month(), 1).addMonths(offset);
    return QDate(first.year(), first.month(), day);
}

} // namespace

bool fallsOn(const WhenChoice &code, const QDate &day)
{
    switch (code.type) {
    case TaskType::OneOff:
        return day == code.date;
    case TaskType::EveryDay:
        return true;
    case TaskType::Weekday: {
        const int weekday = day.dayOfWeek() - 1; // the codes count from Monday = 0
        if (code.weekday == 7) {
            return weekday <= 4;
        }
        if (code.weekday == 8) {
            return weekday >= 5;
        }
        return code.weekday == weekday;
    }
    case TaskType::Monthly:
        return code.day == day.day();
    case TaskType::Quarterly:
        return code.day == day.day() && code.quarter % 3 == day.month() % 3;
    case TaskType::Yearly:
        return code.day == day.day() && code.month == day.month();
    }
    return false;
}

std::optional<TaskSchedule> readTaskSchedule(const Upominka &task, const SystemFormats &formats, const QDate &today)
{
    const std::optional<QTime> time = parseTime(task.time, formats);
    const TaskScheduleReader::When when = TaskScheduleReader::readWhen(task.when, formats, today);
    if (!time || !when.readable) {
        return std::nullopt;
    }
    return TaskSchedule{when.code, *time};
}

TaskScheduleReader::When TaskScheduleReader::readWhen(const QString &when, const SystemFormats &formats,
                                                      const QDate &today)
{
    std::optional<WhenChoice> code = decodeWhen(when, formats, today);
    // An integer that is no repeat code is no damage: such a task never falls due.
    const bool readable = code || isInteger(when);
    return When{std::move(code), readable};
}

TaskScheduleReader::TaskScheduleReader(const SystemFormats &formats, const QDate &today)
    : m_formats(formats)
    , m_today(today)
{ }

std::optional<TaskSchedule> TaskScheduleReader::read(const Upominka &task)
{
    const std::optional<QTime> time = parseTime(task.time, m_formats);
    const When &when = m_whens(task.when, [this](const QString &text) { return readWhen(text, m_formats, m_today); });
    if (!time || !when.readable) {
        return std::nullopt;
    }
    return TaskSchedule{when.code, *time};
}

std::optional<Moment> nextOccurrence(const TaskSchedule &schedule, const Moment &after)
{
    if (!schedule.when) {
        return std::nullopt;
    }
    const WhenChoice &code = *schedule.when;
    const QTime &time = schedule.time;
    const QDate &from = after.date;
    switch (code.type) {
    case TaskType::OneOff:
        return firstAfter(code, time, after, 1, [&code](int) { return code.date; });
    case TaskType::EveryDay:
    case TaskType::Weekday:
        // Every weekday code comes within a week; the day of `after` may be too late in its time.
        return firstAfter(code, time, after, 8, [&from](int i) { return from.addDays(i); });
    case TaskType::Monthly:
    case TaskType::Quarterly:
        // The longest wait is a quarterly 31st of May and August: nine months, from August to May.
        return firstAfter(code, time, after, 13, [&from, &code](int i) { return dayInMonthAfter(from, i, code.day); });
    case TaskType::Yearly:
        // 29 February comes back within eight years (1896 to 1904).
        return firstAfter(code, time, after, 9,
                          [&from, &code](int i) { return QDate(from.year() + i, code.month, code.day); });
    }
    return std::nullopt;
}

} // namespace denovka
