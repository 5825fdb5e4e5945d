#pragma once

#include "core/schedule/task_schedule.h"
#include "core/skins/colour.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace denovka {

// The schedule grid as it is drawn: the first column and the first two rows are fixed headers,
// cells are 85 × 24 pixels with a 1-pixel line after each.
namespace ScheduleGrid {
constexpr int fixedColumns = 1;
constexpr int fixedRows = 2;
constexpr int columnWidth = 85;
constexpr int rowHeight = 24;
constexpr int lineWidth = 1;
constexpr Colour headerColour{0x00C8D0D4}; // red 212, green 208, blue 200
constexpr Colour dataColour{0x00FFFFFF};
} // namespace ScheduleGrid

// The colours from the settings that mark cells: task days (line 18) and the week header (line 19).
struct ScheduleColours
{
    Colour taskDay;
    Colour todayHeader;
};

struct ScheduleCell
{
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(ScheduleCell, ScheduleCell) = default;
};

// The whole grid with the line after its last column and row.
QSize scheduleGridSize();
// A cell's rectangle in grid coordinates, without the line that follows it.
QRect scheduleCellRect(int column, int row);
// The cell under a point in grid coordinates; nothing on a line or outside the grid.
std::optional<ScheduleCell> scheduleCellAt(const QPoint &point);
// Where a text of this width starts in its cell: centred across the cell, 4 pixels below its top.
QPoint scheduleTextPosition(int column, int row, int textWidth);
// The background of a cell: headers grey, today's date and weekday in the week-header colour, data
// cells white, or in the task-day colour where tasks are counted.
Colour scheduleCellColour(const TaskSchedule &schedule, int column, int row, const ScheduleColours &colours);
// A cell as a screen reader says it: a header's text, today's headers with "dnes", a data cell's
// count of reminders in words ("bez upomínek" where none falls).
QString scheduleCellReading(const TaskSchedule &schedule, int column, int row);

} // namespace denovka
