/*
 * Works out where the cells of the schedule grid lie and what each shows or says, keeping no state
 * of its own. Hit testing and text placement both go through the cell rectangle, so they agree on
 * where a cell is. Colour and spoken text take their facts from the TaskSchedule and settle header
 * cells before asking for a count.
 */
#include "core/schedule/schedule_grid.h"

namespace denovka {

QRect scheduleCellRect(int column, int row)
{
    using namespace ScheduleGrid;
    // A cell and its line take 86 by 25 pixels, so column 2, row 3 starts at (172, 75).
    return QRect(column * (columnWidth + lineWidth), row * (rowHeight + lineWidth), columnWidth, rowHeight);
}

QSize scheduleGridSize()
{
    using namespace ScheduleGrid;
    return QSize(TaskSchedule::columnCount * (columnWidth + lineWidth),
                 TaskSchedule::rowCount * (rowHeight + lineWidth));
}

std::optional<ScheduleCell> scheduleCellAt(const QPoint &point)
{
    using namespace ScheduleGrid;
    // Integer division truncates toward zero, so x = -5 would come out as column 0.
    if (point.x() < 0 || point.y() < 0) {
        return std::nullopt;
    }
    const ScheduleCell cell{point.x() / (columnWidth + lineWidth), point.y() / (rowHeight + lineWidth)};
    // The division counts a line with the cell before it: x = 85 gives column 0, whose rectangle
    // ends at 84, so contains() rejects it.
    if (cell.column >= TaskSchedule::columnCount || cell.row >= TaskSchedule::rowCount ||
        !scheduleCellRect(cell.column, cell.row).contains(point)) {
        return std::nullopt;
    }
    return cell;
}

QPoint scheduleTextPosition(int column, int row, int textWidth)
{
    const QRect cell = scheduleCellRect(column, row);
    // Both halves round down: a 31-pixel text starts 42 - 15 = 27 pixels into the cell. A text
    // wider than the cell starts left of it.
    return QPoint(cell.left() + ScheduleGrid::columnWidth / 2 - textWidth / 2, cell.top() + 4);
}

Colour scheduleCellColour(const TaskSchedule &schedule, int column, int row, const ScheduleColours &colours)
{
    if (column < ScheduleGrid::fixedColumns || row < ScheduleGrid::fixedRows) {
        // When today is not among the shown days the optional is empty and equals no column.
        const bool todayHeader =
            row < ScheduleGrid::fixedRows && column >= ScheduleGrid::fixedColumns && schedule.todayColumn() == column;
        return todayHeader ? colours.todayHeader : ScheduleGrid::headerColour;
    }
    return schedule.count(column, row) > 0 ? colours.taskDay : ScheduleGrid::dataColour;
}

QString scheduleCellReading(const TaskSchedule &schedule, int column, int row)
{
    const QString text = schedule.cellText(column, row);
    if (column < ScheduleGrid::fixedColumns || row < ScheduleGrid::fixedRows) {
        const bool today = row < ScheduleGrid::fixedRows && schedule.todayColumn() == column;
        return today ? text + QStringLiteral(", dnes") : text;
    }
    const int count = schedule.count(column, row);
    // With zero answered here, `count <= 4` below stands for 2 to 4.
    if (count == 0) {
        return QStringLiteral("bez upomínek");
    }
    // Czech counts: 1 upomínka, 2 to 4 upomínky, 5 and more upomínek.
    const QString noun = count == 1 ? QStringLiteral("upomínka")
        : count <= 4                ? QStringLiteral("upomínky")
                                    : QStringLiteral("upomínek");
    return QString::number(count) + QLatin1Char(' ') + noun;
}

} // namespace denovka
