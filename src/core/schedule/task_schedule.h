#pragma once

#include "core/records/records.h"
#include "core/schedule/schedule_day.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace denovka {

// Where one task of the list stands in the schedule.
struct SchedulePlacement
{
    ScheduleDays days = 0;
    // 2..10; 0 for a task on none of the days or whose time does not read: it is not counted.
    int slotRow = 0;

    bool fallsOn(int column) const { return column >= 1 && column <= scheduleDayCount && days & (1u << (column - 1)); }
    QString dayCode() const { return denovka::dayCode(days); }
};

// The four days of the schedule from a start day: the grid of 5 columns by 11 rows with its header
// texts, its slot labels and the number of tasks in each day and slot. Built at once from the task
// list, in the list's order; nothing refers back to the list afterwards.
class TaskSchedule final
{
public:
    static constexpr int columnCount = scheduleDayCount + 1;
    static constexpr int rowCount = lastSlotRow + 1;

    TaskSchedule(const TaskList &tasks, const QDate &startDay, const QDate &today, const SystemFormats &formats);

    QDate startDay() const { return m_startDay; }
    // The day of a data column, 1..4.
    QDate day(int column) const { return m_startDay.addDays(column - 1); }
    // The column showing today, if one does.
    std::optional<int> todayColumn() const;

    // The text of any cell: the date (row 0) and the full weekday name (row 1) of the day columns,
    // the slot labels in column 0 (rows 2..10), and in the data cells the count as decimal text,
    // or nothing where no task falls.
    QString cellText(int column, int row) const;
    // The number of tasks in a data cell (columns 1..4, rows 2..10); 0 outside.
    int count(int column, int row) const;

    // One entry per task of the list, in its order.
    const QList<SchedulePlacement> &placements() const { return m_placements; }
    // The positions in the task list of the tasks counted in a cell, from the last of the list to the
    // first: the order in which a click shows them one by one.
    QList<qsizetype> cellTasks(int column, int row) const;

    // The heading of the task info window for a task of the column: "Upomínka ze dne " and its date.
    QString infoHeading(int column) const;
    // The caption of the info window for the n-th of a cell's tasks: "Upomínka 1 z 2".
    static QString infoCaption(int number, int count);

private:
    static bool isDataCell(int column, int row);

    QDate m_startDay;
    QDate m_today;
    std::array<QString, scheduleDayCount> m_dateTexts;
    std::array<QString, scheduleDayCount> m_weekdayTexts;
    std::array<std::array<int, slotCount>, scheduleDayCount> m_counts{};
    QList<SchedulePlacement> m_placements;
};

} // namespace denovka
