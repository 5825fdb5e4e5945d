#pragma once

#include "bench/data_set.h"

namespace denovka::bench {

// The three mark sets of the calendar window for one month, computed over the whole data set as on
// every change of the shown month or selected day.
class CalendarBenchmarks final
{
    Q_DISABLE_COPY_MOVE(CalendarBenchmarks)

public:
    CalendarBenchmarks();

private:
    QDate m_today;
    SystemFormats m_formats = SystemFormats::czech();
    DataSet m_set;
};

} // namespace denovka::bench
