#pragma once

#include "core/schedule/schedule_grid.h"
#include "core/schedule/task_schedule.h"
#include "gui/widgets/accessible_grid.h"

#include <QFrame>

#include <optional>

namespace denovka {

// The schedule's grid of 5 columns by 11 rows, painted from the schedule it shows: headers, slot
// labels and counts, each cell in its colour with its text centred. A click on a cell is reported,
// and so is Enter or Space on the current data cell, which the arrows move; a screen reader sees
// the grid as a table.
class ScheduleGridView final : public QFrame, public AccessibleGrid
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleGridView)

public:
    explicit ScheduleGridView(QWidget *parent);

    // The grid in its sunken frame.
    static QSize fixedSize();

    void showSchedule(TaskSchedule schedule, const ScheduleColours &colours);
    // Valid once a schedule is shown.
    const TaskSchedule &schedule() const { return *m_schedule; }
    bool hasSchedule() const { return m_schedule.has_value(); }

    // Where a cell lies in the widget's coordinates.
    QRect cellRect(int column, int row) const;
    // The data cell that the keys act on; it follows clicks too.
    ScheduleCell currentCell() const { return m_current; }

    int accessibleRowCount() const override { return TaskSchedule::rowCount; }
    int accessibleColumnCount() const override { return TaskSchedule::columnCount; }
    QString accessibleCellText(int row, int column) const override;
    int headerRowCount() const override { return ScheduleGrid::fixedRows; }
    int rowHeaderColumn() const override { return 0; }
    QRect accessibleCellRect(int row, int column) const override { return cellRect(column, row); }
    bool accessibleCurrentCell(int *row, int *column) const override;
    void activateAccessibleCell(int row, int column) override;

signals:
    void cellClicked(int column, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::optional<ScheduleCell> cellAt(const QPoint &position) const;
    // Makes a data cell current; other cells are left alone.
    void moveTo(int column, int row);

    std::optional<TaskSchedule> m_schedule;
    ScheduleColours m_colours{};
    // The cell the left button went down on: a click is a press and a release on one cell.
    std::optional<ScheduleCell> m_pressed;
    ScheduleCell m_current{ScheduleGrid::fixedColumns, ScheduleGrid::fixedRows};
};

} // namespace denovka
