/*
 * Maps days of a month to grid cells and back through one number, the month offset. The
 * constructor derives it from the weekday of the 1st, and the cell, date and week lookups all
 * compute from it.
 */
#include "core/calendar/month_layout.h"

#include <algorithm>

namespace denovka {

namespace {

template<std::size_t Size>
bool contains(const std::array<int, Size> &marks, int number)
{
    return number != 0 && std::find(marks.cbegin(), marks.cend(), number) != marks.cend();
}

} // namespace

bool isMarked(const DayMarks &marks, int day)
{
    return contains(marks, day);
}

bool isMarked(const WeekMarks &marks, int week)
{
    return contains(marks, week);
}

MonthLayout::MonthLayout(int year, int month, int startOfWeek)
    : m_first(year, month, 1)
    , m_startOfWeek(startOfWeek)
    , m_daysInMonth(m_first.daysInMonth())
{
    // Counted from Sunday = 1 .. Saturday = 7, as the offset rule has it.
    const int weekday = m_first.dayOfWeek() % 7 + 1;
    // A month starting on Wednesday (4) with Monday first gives 2 - 3 = -1, so column 2 of row 1
    // holds day 1. An offset of 2 would leave day 1 without a cell; -5 puts it in column 6.
    m_monthOffset = 2 - (weekday - m_startOfWeek + 7) % 7;
    if (m_monthOffset == 2) {
        m_monthOffset = -5;
    }
}

int MonthLayout::dayAt(int column, int row) const
{
    if (column < 0 || column >= weekColumn || row < firstWeekRow || row >= rowCount) {
        return 0;
    }
    const int day = column + m_monthOffset + (row - 1) * 7;
    return day >= 1 && day <= m_daysInMonth ? day : 0;
}

GridCell MonthLayout::cellOfDay(int day) const
{
    return GridCell{(day - m_monthOffset) % 7, (day - m_monthOffset) / 7 + 1};
}

QDate MonthLayout::dateAt(int column, int row) const
{
    return m_first.addDays(column + m_monthOffset + (row - 1) * 7 - 1);
}

int MonthLayout::weekNumber(int row) const
{
    // A month is longer than a week, so a row with any of its days has one in column 6 or column
    // 0.
    for (const int column : {weekColumn - 1, 0}) {
        if (dayAt(column, row) != 0) {
            return dateAt(column, row).weekNumber();
        }
    }
    return 0;
}

int MonthLayout::rowOfWeek(int week) const
{
    for (int row = firstWeekRow; row < rowCount; ++row) {
        if (week != 0 && weekNumber(row) == week) {
            return row;
        }
    }
    return 0;
}

} // namespace denovka
