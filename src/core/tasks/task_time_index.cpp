/*
 * Finds due tasks by exact time text, so "7:00" and "07:00" are different keys, then lets
 * isTaskDue decide on each row. The rows are list positions, so any change of the list needs
 * invalidate() before the next dueRows().
 */
#include "core/tasks/task_time_index.h"

namespace denovka {

QList<int> TaskTimeIndex::dueRows(const TaskList &tasks, const DueMoment &moment) const
{
    if (!m_built) {
        build(tasks);
    }
    QList<int> due;
    const auto found = m_rowsByTime.constFind(moment.timeText);
    if (found == m_rowsByTime.constEnd()) {
        return due;
    }
    for (const int row : *found) {
        if (isTaskDue(tasks.at(row), moment)) {
            due.append(row);
        }
    }
    return due;
}

void TaskTimeIndex::build(const TaskList &tasks) const
{
    m_rowsByTime.clear();
    for (int row = 0; row < tasks.size(); ++row) {
        // Rows go in ascending, which gives dueRows() its list order.
        m_rowsByTime[tasks.at(row).time].append(row);
    }
    m_built = true;
}

} // namespace denovka
