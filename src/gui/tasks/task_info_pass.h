#pragma once

#include <QString>

namespace denovka {

// The task info window as the windows that explain a clicked place see it: they show the tasks
// found there one by one, from the highest list row down, and after the last one re-sort, write
// and refresh once if any showing reported its options menu used.
class TaskInfoPass
{
public:
    virtual ~TaskInfoPass() = default;

    // Shows the task of list row `row` with the pass's heading and caption ("Upomínka k z n"); true when its options
    // menu was used (edit or delete).
    virtual bool showTaskInfo(int row, const QString &heading, const QString &caption) = 0;
};

} // namespace denovka
