#pragma once

#include "bench/data_set.h"

namespace denovka::bench {

// Building the countdown over the data set's 10,000 anniversaries and the progress list over its
// 1,000 plans, sorted, as every refresh of the two panels does (at the first tick, at each day
// change and after every change of an anniversary or a plan).
class PanelBenchmarks final
{
    Q_DISABLE_COPY_MOVE(PanelBenchmarks)

public:
    PanelBenchmarks();

private:
    QDate m_today = QDate::currentDate();
    SystemFormats m_formats = SystemFormats::czech();
    DataSet m_set;
};

} // namespace denovka::bench
