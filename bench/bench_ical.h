#pragma once

#include <QTemporaryDir>

namespace denovka::bench {

// The data set written as iCalendar, parsed and turned into records again as an import into an
// empty directory does it, each to and from a file beside the benchmark.
class IcalBenchmarks final
{
    Q_DISABLE_COPY_MOVE(IcalBenchmarks)

public:
    IcalBenchmarks();

private:
    QTemporaryDir m_directory;
};

} // namespace denovka::bench
