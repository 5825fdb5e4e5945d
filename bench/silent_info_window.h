#pragma once

#include "gui/calendar/calendar_window.h"
#include "gui/widgets/info_window_pass.h"

#include <benchmark/benchmark.h>

namespace denovka::bench {

// An info window that shows nothing: the benchmarks measure the calendar, not the user reading.
template<class Record>
class SilentInfoWindow final : public InfoWindowPass<Record>
{
public:
    void clearOptionsMark() override { }
    bool optionsMark() const override { return false; }
    void setEntries(const QList<InfoEntry<Record>> &entries) override { benchmark::DoNotOptimize(entries.size()); }
    void showEntry(qsizetype, const QString &, const QString &) override { }
};

// Info windows for the calendar window that show nothing, one set for the whole run.
inline TForm2::InfoWindows silentInfoWindows()
{
    static SilentInfoWindow<RVyroci> anniversaries;
    static SilentInfoWindow<Upominka> tasks;
    static SilentInfoWindow<RPlan> plans;
    return {&anniversaries, &tasks, &plans};
}

} // namespace denovka::bench
