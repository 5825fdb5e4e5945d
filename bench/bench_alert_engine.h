#pragma once

#include "core/records/records.h"
#include "core/tasks/task_time_index.h"
#include "core/text/system_formats.h"

#include <QDateTime>

namespace denovka::bench {

// The alert engine alone over the data set's 10,000 tasks: the tick of a running program (one new
// second per tick, each tick timed alone: median, 99th percentile and slowest of 1,800), a second
// in which all 10,000 tasks fall due, and a suspend of three days reported over every task.
class AlertEngineBenchmarks final
{
    Q_DISABLE_COPY_MOVE(AlertEngineBenchmarks)

public:
    AlertEngineBenchmarks();

private:
    SystemFormats m_formats = SystemFormats::czech();
    QDateTime m_start;
    TaskList m_tasks;
    TaskTimeIndex m_index;
    TaskList m_allInOneSecond;
    TaskTimeIndex m_allInOneSecondIndex;
};

} // namespace denovka::bench
