#include "bench/bench_calendar.h"

#include "core/calendar/calendar_marks.h"

#include <benchmark/benchmark.h>

namespace denovka::bench {

CalendarBenchmarks::CalendarBenchmarks()
    : m_today(QDate::currentDate())
    , m_set(makeDataSet(m_today, m_formats))
{
    // Next month holds one-off tasks, anniversaries and running plans of the data set.
    const QDate shown = m_today.addMonths(1);
    benchmark::RegisterBenchmark(
        "calendar_marks",
        [this, shown](benchmark::State &state) {
            const MonthLayout layout(shown.year(), shown.month(), 1);
            for (auto _ : state) {
                benchmark::DoNotOptimize(
                    nacti_vyroci(m_set.anniversaries, shown.year(), shown.month(), m_formats, m_today));
                benchmark::DoNotOptimize(nacti_upominky(m_set.tasks, shown.year(), shown.month(), m_formats, m_today));
                benchmark::DoNotOptimize(nacti_plan(m_set.plans, layout, m_formats, m_today));
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace denovka::bench
