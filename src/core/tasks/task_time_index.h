#pragma once

#include "core/records/records.h"
#include "core/tasks/due_test.h"

#include <QHash>
#include <QList>
#include <QString>

namespace denovka {

// Rows of the tasks by their time text, so that scanning a second looks at that second's tasks only.
// Built on first use after a change of the list and kept until the next change.
class TaskTimeIndex final
{
public:
    void invalidate() { m_built = false; }

    // The rows of the tasks due in `moment`, in list order.
    QList<int> dueRows(const TaskList &tasks, const DueMoment &moment) const;

private:
    void build(const TaskList &tasks) const;

    mutable QHash<QString, QList<int>> m_rowsByTime;
    mutable bool m_built = false;
};

} // namespace denovka
