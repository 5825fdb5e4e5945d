#include "bench/bench_panels.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/plans/plan_dates.h"

#include <benchmark/benchmark.h>

namespace denovka::bench {

namespace {

benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

PanelBenchmarks::PanelBenchmarks()
    : m_set(makeDataSet(m_today, m_formats))
{
    configure(benchmark::RegisterBenchmark("countdown_anniversaries", [this](benchmark::State &state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(countdownList(m_set.anniversaries, m_formats, m_today));
        }
    }));
    configure(benchmark::RegisterBenchmark("running_plans", [this](benchmark::State &state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(progressList(m_set.plans, m_formats, m_today));
        }
    }));
}

} // namespace denovka::bench
