#pragma once

#include <QDate>

#include <array>

namespace denovka {

// The days of the shown month that carry a mark: position d - 1 holds d for a marked day, 0 elsewhere.
using DayMarks = std::array<int, 31>;
// The week numbers that carry a mark: position w - 1 holds w for a marked week, 0 elsewhere.
using WeekMarks = std::array<int, 53>;

// Whether a number is in a set of marks; 0 never is.
bool isMarked(const DayMarks &marks, int day);
bool isMarked(const WeekMarks &marks, int week);

struct GridCell
{
    int column = 0;
    int row = 0;

    friend bool operator==(const GridCell &, const GridCell &) = default;
};

// Where the days of one month stand in the calendar grid: row 0 is the weekday header, rows 1 to
// 6 hold the weeks, columns 0 to 6 the days from the first weekday on, column 7 the week numbers.
class MonthLayout final
{
public:
    static constexpr int columnCount = 8;
    static constexpr int rowCount = 7;
    static constexpr int weekColumn = 7;
    static constexpr int firstWeekRow = 1;

    // `startOfWeek` is the weekday of column 0: 0 Sunday, 1 Monday .. 6 Saturday.
    MonthLayout(int year, int month, int startOfWeek);

    int year() const { return m_first.year(); }
    int month() const { return m_first.month(); }
    int startOfWeek() const { return m_startOfWeek; }
    int daysInMonth() const { return m_daysInMonth; }
    // The day number that column 0 of row 1 would carry; 0 or negative when the month starts later in the row.
    int monthOffset() const { return m_monthOffset; }

    // The day of the month in a day cell; 0 for a cell outside the month, the header and the week column.
    int dayAt(int column, int row) const;
    GridCell cellOfDay(int day) const;
    // The date that column `column` of a week row stands for, also outside the month.
    QDate dateAt(int column, int row) const;
    // The ISO 8601 week number that the week cell of a row shows: that of the day in column 6, or of
    // the day in column 0 when column 6 has none; 0 when the row has no day of the month.
    int weekNumber(int row) const;
    // The week row whose week cell shows `week`; 0 when none does.
    int rowOfWeek(int week) const;

private:
    QDate m_first;
    int m_startOfWeek = 1;
    int m_daysInMonth = 0;
    int m_monthOffset = 0;
};

} // namespace denovka
