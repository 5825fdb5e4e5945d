#include "core/schedule/schedule_grid.h"

namespace denovka {

QRect scheduleCellRect(int column, int row)
{
    using namespace ScheduleGrid;
    return QRect(column * (columnWidth + lineWidth), row * (rowHeight + lineWidth), columnWidth, rowHeight);
}

QPoint scheduleTextPosition(int column, int row, int textWidth)
{
    const QRect cell = scheduleCellRect(column, row);
    return QPoint(cell.left() + ScheduleGrid::columnWidth / 2 - textWidth / 2, cell.top() + 4);
}

Colour scheduleCellColour(const TaskSchedule &schedule, int column, int row, const ScheduleColours &colours)
{
    if (column < ScheduleGrid::fixedColumns || row < ScheduleGrid::fixedRows) {
        const bool todayHeader =
            row < ScheduleGrid::fixedRows && column >= ScheduleGrid::fixedColumns && schedule.todayColumn() == column;
        return todayHeader ? colours.todayHeader : ScheduleGrid::headerColour;
    }
    return schedule.count(column, row) > 0 ? colours.taskDay : ScheduleGrid::dataColour;
}

} // namespace denovka
