#pragma once

#include "core/schedule/schedule_grid.h"
#include "core/schedule/task_schedule.h"

#include <QFrame>

#include <optional>

namespace denovka {

// The schedule's grid of 5 columns by 11 rows, painted from the schedule it shows: headers, slot
// labels and counts, each cell in its colour with its text centred. A click on a cell is reported.
class ScheduleGridView final : public QFrame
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

signals:
    void cellClicked(int column, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<ScheduleCell> cellAt(const QPoint &position) const;

    std::optional<TaskSchedule> m_schedule;
    ScheduleColours m_colours{};
    // The cell the left button went down on: a click is a press and a release on one cell.
    std::optional<ScheduleCell> m_pressed;
};

} // namespace denovka
