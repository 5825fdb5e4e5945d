#pragma once

#include <QtGlobal>

namespace denovka::bench {

// Building the four days of the task schedule over the data set's 10,000 tasks, as every opening of
// the schedule window and every step to another day does.
class ScheduleBenchmarks final
{
    Q_DISABLE_COPY_MOVE(ScheduleBenchmarks)

public:
    ScheduleBenchmarks();
};

} // namespace denovka::bench
