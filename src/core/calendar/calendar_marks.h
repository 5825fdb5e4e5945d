#pragma once

#include "core/calendar/month_layout.h"
#include "core/records/records.h"
#include "core/tasks/repeat_code.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QHash>
#include <QStringView>

#include <optional>
#include <vector>

namespace denovka {

// The day of an anniversary, read from its `date` and `usage`.
struct AnniversaryDay
{
    QDate date; // of a yearly anniversary only the day and the month count
    bool yearly = false; // `usage` 0; any other value holds for the date's own year only
};

// The day of a month (`daysInMonth` long) on which a task's decoded `when` falls, 0 when none: its
// one-off date, or its monthly, quarterly or yearly day. Tasks of every day or of weekdays never
// fall on one: the calendar shows days of their own only.
int taskDayInMonth(const WhenChoice &when, int year, int month, int daysInMonth);
// The day of a month on which an anniversary falls; 0 when none.
int anniversaryDayInMonth(const AnniversaryDay &day, int year, int month, int daysInMonth);

// The days of a plan, first to last.
struct PlanDays
{
    QDate first;
    QDate last;

    // Whether the plan has a day from `from` to `to`.
    bool touches(const QDate &from, const QDate &to) const;
};

// Reads when records fall, for one pass over the lists: thousands of records share a few hundred
// date texts, and each text is read once. It keeps views of the texts it has read, so the records
// must outlive it. Nothing for a record whose dates do not read.
class RecordDays final
{
public:
    RecordDays(const SystemFormats &formats, const QDate &today);

    // A yearly day is read as in a leap year, so that 29 February falls on that day of every leap
    // year; a one-off date without a year is in today's year.
    std::optional<AnniversaryDay> anniversary(const RVyroci &anniversary);
    // A repeat code, or else the one-off date.
    std::optional<WhenChoice> task(const Upominka &task);
    // A last day before the first stands for the first, as the plan file's loader repairs it.
    std::optional<PlanDays> plan(const RPlan &plan);

    // A date text as a key of the texts read; short texts hash faster than QString's own hash does.
    struct DateText
    {
        QStringView text;

        friend bool operator==(const DateText &a, const DateText &b) { return a.text == b.text; }
        friend size_t qHash(const DateText &key, size_t seed);
    };

private:
    std::optional<QDate> read(const QString &text, const QDate &today);

    const SystemFormats &m_formats;
    QDate m_today;
    QHash<DateText, std::optional<QDate>> m_dates;
    QHash<DateText, std::optional<QDate>> m_yearlyDates;
};

// The week of a row of the grid: the seven days the row stands for, in the month or next to it.
struct GridWeek
{
    int number = 0; // the ISO 8601 week number its week cell shows
    QDate first;
    QDate last;
};

// The week of a row that shows a week number; nothing for a row without one.
std::optional<GridWeek> gridWeek(const MonthLayout &layout, int row);
// The week whose week cell shows `number` in the month; nothing when no row shows it.
std::optional<GridWeek> gridWeekOfNumber(const MonthLayout &layout, int number);

// The marks of the calendar window for one shown month. Each record is read once per call.
// Days with an anniversary of that day.
DayMarks nacti_vyroci(const AnniversaryList &anniversaries, int year, int month, const SystemFormats &formats,
                      const QDate &today);
// Days with a task of that day; a task whose `when` is neither a date nor a code marks nothing.
DayMarks nacti_upominky(const TaskList &tasks, int year, int month, const SystemFormats &formats, const QDate &today);
// Week numbers shown in the grid whose week has a day of a plan, including the days of the week that
// lie in the month before or after.
WeekMarks nacti_plan(const PlanList &plans, const MonthLayout &layout, const SystemFormats &formats,
                     const QDate &today);

// The marks of the calendar window as nacti_vyroci(), nacti_upominky() and nacti_plan() make them,
// with the days of every record read once and kept: another month costs one look at each record's
// kept days. The owner forgets a list's days when the list changes; a list of another length, or
// another today, has its days read anew anyway.
class CalendarMarks final
{
public:
    explicit CalendarMarks(const SystemFormats &formats);

    void forgetAnniversaries() { m_anniversaries.clear(); }
    void forgetTasks() { m_tasks.clear(); }
    void forgetPlans() { m_plans.clear(); }

    DayMarks anniversaryMarks(const AnniversaryList &anniversaries, int year, int month, const QDate &today);
    DayMarks taskMarks(const TaskList &tasks, int year, int month, const QDate &today);
    WeekMarks planMarks(const PlanList &plans, const MonthLayout &layout, const QDate &today);

    // The kept days of each record by row, read first when the list has none kept.
    const std::vector<std::optional<AnniversaryDay>> &anniversaryDays(const AnniversaryList &anniversaries,
                                                                      const QDate &today);
    const std::vector<std::optional<WhenChoice>> &taskDays(const TaskList &tasks, const QDate &today);
    const std::vector<std::optional<PlanDays>> &planDays(const PlanList &plans, const QDate &today);

private:
    void takeToday(const QDate &today);

    const SystemFormats &m_formats;
    QDate m_today;
    std::vector<std::optional<AnniversaryDay>> m_anniversaries;
    std::vector<std::optional<WhenChoice>> m_tasks;
    std::vector<std::optional<PlanDays>> m_plans;
};

} // namespace denovka
