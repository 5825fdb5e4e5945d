/*
 * Turns anniversaries, tasks and plans into marks for the days of a month or the numbered weeks of
 * its grid. RecordDays reads the texts of a record into dates, and small functions then test those
 * dates against the month or week. The nacti_ functions read the records anew at each call, while
 * CalendarMarks keeps the results and reads again only after today or the number of records
 * changes, or after the kept list is forgotten. A record that cannot be read leaves no mark.
 */
#include "core/calendar/calendar_marks.h"

#include "core/text/integer_text.h"

#include <QList>

#include <algorithm>

namespace denovka {

namespace {

// A yearly day is read in a year that has every day, 29 February included.
const QDate leapYear(2000, 1, 1);

// Day 1 goes to entry 0, and unmarked entries stay 0. Callers must filter out day 0, their sign
// for "not in this month", because it would give an index far outside the array.
void markDay(DayMarks &marks, int day)
{
    marks[std::size_t(day - 1)] = day;
}

// Almost every anniversary holds "0" or "1"; reading the number costs more than comparing the text.
bool isYearly(const QString &usage)
{
    if (usage.size() == 1) {
        // A single character other than '0' means not yearly, without any number being read.
        return usage.front() == u'0';
    }
    return readInteger(usage) == 0;
}

// The weeks of the grid's rows that show a week number, first to last.
QList<GridWeek> gridWeeks(const MonthLayout &layout)
{
    QList<GridWeek> weeks;
    for (int row = MonthLayout::firstWeekRow; row < MonthLayout::rowCount; ++row) {
        if (const std::optional<GridWeek> week = gridWeek(layout, row)) {
            weeks.append(*week);
        }
    }
    return weeks;
}

void markPlanWeeks(WeekMarks &marks, const PlanDays &span, const QList<GridWeek> &weeks)
{
    // The list must not be empty, since its first and last weeks are taken here; callers check
    // that. A plan outside this whole range cannot touch a single week in it.
    if (!span.touches(weeks.constFirst().first, weeks.constLast().last)) {
        return;
    }
    for (const GridWeek &week : weeks) {
        if (span.touches(week.first, week.last)) {
            // Week 1 goes to entry 0. A week number of 0 cannot arrive here, because gridWeek
            // gives no week for it.
            marks[std::size_t(week.number - 1)] = week.number;
        }
    }
}

} // namespace

// Gives the day of the month on which the task falls, or 0 for none. A repeating day past the
// month's end is dropped, not moved to the last day: a monthly task on the 31st has no day in
// April.
int taskDayInMonth(const WhenChoice &when, int year, int month, int daysInMonth)
{
    switch (when.type) {
    case TaskType::OneOff: {
        int dateYear = 0;
        int dateMonth = 0;
        int dateDay = 0;
        when.date.getDate(&dateYear, &dateMonth, &dateDay);
        return dateYear == year && dateMonth == month ? dateDay : 0;
    }
    case TaskType::Monthly:
        return when.day <= daysInMonth ? when.day : 0;
    case TaskType::Quarterly:
        // Months three apart share a remainder: quarter 2 matches months 2, 5, 8 and 11, as 5 % 3
        // and 11 % 3 are both 2.
        return when.quarter % 3 == month % 3 && when.day <= daysInMonth ? when.day : 0;
    case TaskType::Yearly:
        return when.month == month && when.day <= daysInMonth ? when.day : 0;
    case TaskType::EveryDay:
    case TaskType::Weekday:
        // Tasks of these two types get no mark in the calendar.
        break;
    }
    return 0;
}

int anniversaryDayInMonth(const AnniversaryDay &day, int year, int month, int daysInMonth)
{
    int dateYear = 0;
    int dateMonth = 0;
    int dateDay = 0;
    day.date.getDate(&dateYear, &dateMonth, &dateDay);
    // A yearly day was read in a leap year, so 29 February passes the month test and is then
    // dropped by the day limit when the shown February has 28 days.
    return dateMonth == month && dateDay <= daysInMonth && (day.yearly || dateYear == year) ? dateDay : 0;
}

bool PlanDays::touches(const QDate &from, const QDate &to) const
{
    // Both ends count: a plan from the 3rd to the 10th touches a week that starts on the 10th.
    return first <= to && last >= from;
}

RecordDays::RecordDays(const SystemFormats &formats, const QDate &today)
    : m_formats(formats)
    , m_today(today)
{ }

size_t qHash(const RecordDays::DateText &key, size_t seed)
{
    // FNV-1a over the UTF-16 units, its high bits folded into the low ones that pick the bucket.
    quint64 hash = 14695981039346656037ULL ^ seed;
    for (const QChar c : key.text) {
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    }
    // The shift binds tighter than the exclusive or, so this is hash ^ (hash >> 29).
    return size_t(hash ^ hash >> 29);
}

std::optional<QDate> RecordDays::read(const QString &text, const QDate &today)
{
    // The same text may give another date, or none, against another reference day, so results for
    // today and for the leap year are kept apart. The second table has room for one reference day
    // only; a third one would need its own.
    QHash<DateText, std::optional<QDate>> &dates = today == m_today ? m_dates : m_yearlyDates;
    const DateText key{text};
    auto known = dates.constFind(key);
    if (known == dates.cend()) {
        // A failed reading is stored too, as an empty optional, so a repeated bad text is not
        // parsed again.
        known = dates.insert(key, parseDate(text, m_formats, today));
    }
    return *known;
}

std::optional<AnniversaryDay> RecordDays::anniversary(const RVyroci &anniversary)
{
    const bool yearly = isYearly(anniversary.usage);
    const std::optional<QDate> date = read(anniversary.date, yearly ? leapYear : m_today);
    if (!date) {
        return std::nullopt;
    }
    return AnniversaryDay{*date, yearly};
}

std::optional<WhenChoice> RecordDays::task(const Upominka &task)
{
    // Repeat codes are tried first; only text that is not such a code is read as a date.
    if (std::optional<WhenChoice> code = decodeRepeatCode(task.when)) {
        return code;
    }
    if (const std::optional<QDate> date = read(task.when, m_today)) {
        return WhenChoice{.type = TaskType::OneOff, .date = *date};
    }
    return std::nullopt;
}

std::optional<PlanDays> RecordDays::plan(const RPlan &plan)
{
    const std::optional<QDate> first = read(plan.first_day, m_today);
    const std::optional<QDate> last = read(plan.last_day, m_today);
    if (!first || !last) {
        return std::nullopt;
    }
    // A plan whose last day precedes its first becomes a single day: from the 10th to the 3rd
    // counts as the 10th alone.
    return PlanDays{*first, std::max(*first, *last)};
}

std::optional<GridWeek> gridWeek(const MonthLayout &layout, int row)
{
    const int number = layout.weekNumber(row);
    if (number == 0) {
        return std::nullopt;
    }
    // The day columns run from 0 to weekColumn - 1, so these are the first and last dates of the
    // row.
    return GridWeek{number, layout.dateAt(0, row), layout.dateAt(MonthLayout::weekColumn - 1, row)};
}

std::optional<GridWeek> gridWeekOfNumber(const MonthLayout &layout, int number)
{
    const int row = layout.rowOfWeek(number);
    // Row 0 means that the grid does not show this week number.
    return row != 0 ? gridWeek(layout, row) : std::nullopt;
}

DayMarks nacti_vyroci(const AnniversaryList &anniversaries, int year, int month, const SystemFormats &formats,
                      const QDate &today)
{
    DayMarks marks{};
    RecordDays days(formats, today);
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    for (const RVyroci &anniversary : anniversaries) {
        const std::optional<AnniversaryDay> day = days.anniversary(anniversary);
        const int dayInMonth = day ? anniversaryDayInMonth(*day, year, month, daysInMonth) : 0;
        if (dayInMonth != 0) {
            markDay(marks, dayInMonth);
        }
    }
    return marks;
}

DayMarks nacti_upominky(const TaskList &tasks, int year, int month, const SystemFormats &formats, const QDate &today)
{
    DayMarks marks{};
    RecordDays days(formats, today);
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    for (const Upominka &task : tasks) {
        const std::optional<WhenChoice> when = days.task(task);
        const int day = when ? taskDayInMonth(*when, year, month, daysInMonth) : 0;
        if (day != 0) {
            markDay(marks, day);
        }
    }
    return marks;
}

WeekMarks nacti_plan(const PlanList &plans, const MonthLayout &layout, const SystemFormats &formats, const QDate &today)
{
    const QList<GridWeek> weeks = gridWeeks(layout);
    WeekMarks marks{};
    // Without this return, markPlanWeeks would take the first and last week of an empty list.
    if (weeks.isEmpty()) {
        return marks;
    }
    RecordDays days(formats, today);
    for (const RPlan &plan : plans) {
        if (const std::optional<PlanDays> span = days.plan(plan)) {
            markPlanWeeks(marks, *span, weeks);
        }
    }
    return marks;
}

CalendarMarks::CalendarMarks(const SystemFormats &formats)
    : m_formats(formats)
{ }

void CalendarMarks::takeToday(const QDate &today)
{
    // One-off dates without a year are in today's year.
    if (today != m_today) {
        m_today = today;
        forgetAnniversaries();
        forgetTasks();
        forgetPlans();
    }
}

const std::vector<std::optional<AnniversaryDay>> &CalendarMarks::anniversaryDays(const AnniversaryList &anniversaries,
                                                                                 const QDate &today)
{
    takeToday(today);
    // The count is the only sign here that the records changed; an edit that leaves it the same
    // does not cause a new reading.
    if (m_anniversaries.size() != std::size_t(anniversaries.size())) {
        RecordDays days(m_formats, today);
        m_anniversaries.clear();
        m_anniversaries.reserve(std::size_t(anniversaries.size()));
        for (const RVyroci &anniversary : anniversaries) {
            // An unreadable anniversary still takes a place, as an empty entry. Skipping it would
            // leave the sizes unequal and force a new reading at every call.
            m_anniversaries.push_back(days.anniversary(anniversary));
        }
    }
    return m_anniversaries;
}

const std::vector<std::optional<WhenChoice>> &CalendarMarks::taskDays(const TaskList &tasks, const QDate &today)
{
    takeToday(today);
    // As with anniversaries, equal counts mean the kept days are used again; two empty lists match
    // as well, and nothing is read.
    if (m_tasks.size() != std::size_t(tasks.size())) {
        RecordDays days(m_formats, today);
        m_tasks.clear();
        m_tasks.reserve(std::size_t(tasks.size()));
        for (const Upominka &task : tasks) {
            m_tasks.push_back(days.task(task));
        }
    }
    return m_tasks;
}

const std::vector<std::optional<PlanDays>> &CalendarMarks::planDays(const PlanList &plans, const QDate &today)
{
    takeToday(today);
    if (m_plans.size() != std::size_t(plans.size())) {
        RecordDays days(m_formats, today);
        m_plans.clear();
        m_plans.reserve(std::size_t(plans.size()));
        for (const RPlan &plan : plans) {
            m_plans.push_back(days.plan(plan));
        }
    }
    // The reference is to the kept list itself, so its contents change with the next reading.
    return m_plans;
}

DayMarks CalendarMarks::anniversaryMarks(const AnniversaryList &anniversaries, int year, int month, const QDate &today)
{
    DayMarks marks{};
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    // The kept days do not depend on the month shown, so moving to another month repeats only this
    // test, not the reading of texts.
    for (const std::optional<AnniversaryDay> &day : anniversaryDays(anniversaries, today)) {
        const int dayInMonth = day ? anniversaryDayInMonth(*day, year, month, daysInMonth) : 0;
        if (dayInMonth != 0) {
            markDay(marks, dayInMonth);
        }
    }
    return marks;
}

DayMarks CalendarMarks::taskMarks(const TaskList &tasks, int year, int month, const QDate &today)
{
    DayMarks marks{};
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    for (const std::optional<WhenChoice> &when : taskDays(tasks, today)) {
        const int day = when ? taskDayInMonth(*when, year, month, daysInMonth) : 0;
        if (day != 0) {
            markDay(marks, day);
        }
    }
    return marks;
}

WeekMarks CalendarMarks::planMarks(const PlanList &plans, const MonthLayout &layout, const QDate &today)
{
    const std::vector<std::optional<PlanDays>> &spans = planDays(plans, today);
    const QList<GridWeek> weeks = gridWeeks(layout);
    WeekMarks marks{};
    if (weeks.isEmpty()) {
        return marks;
    }
    for (const std::optional<PlanDays> &span : spans) {
        // Empty entries stand for plans with an unreadable first or last day.
        if (span) {
            markPlanWeeks(marks, *span, weeks);
        }
    }
    return marks;
}

} // namespace denovka
