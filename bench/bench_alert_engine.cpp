/*
 * Times the alert engine's scan by itself and measures the memory it keeps, with no window and no
 * files. The constructor prepares two task lists, one as the data set gives it and one with every
 * task due at the same second, then registers four benchmarks. Registering runs nothing: the
 * library calls the lambdas later, and three of them reach the task lists through the captured
 * object, as does the fourth, so the object has to live until the benchmarks have run. Each lambda
 * first gives a new engine an opening scan outside the figures, and then moves the time on by
 * hand.
 */
#include "bench/bench_alert_engine.h"

#include "bench/data_set.h"
#include "bench/resident_memory.h"
#include "core/tasks/alert_engine.h"

#include <QFile>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace denovka::bench {

namespace {

// One tick per second, so a run goes from 09:00:00.020 to 09:30:00.020.
constexpr benchmark::IterationCount ticks = 1800;
constexpr qint64 suspendSeconds = 3 * 24 * 60 * 60;

// Takes its own copy, because sorting must not disturb the caller's list, which is passed three
// times. The index is cut down, not rounded: with 1,800 values, 0.5 gives 899, 0.99 gives 1781 and
// 1.0 gives 1799, the last. The list must hold at least one value, as size() - 1 wraps round on an
// empty one.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1))];
}

} // namespace

AlertEngineBenchmarks::AlertEngineBenchmarks()
    : m_start(QDate::currentDate(), QTime(9, 0, 0, 20))
{
    m_tasks = makeDataSet(m_start.date(), m_formats).tasks;
    // Every task with the missed-alert check, so that a gap reads them all.
    for (Upominka &task : m_tasks) {
        task.retro_check = QStringLiteral("0");
    }
    // Copied after the loop above, so these tasks carry the missed-alert check too. Changing the
    // copy leaves the first list with its own days and times.
    m_allInOneSecond = m_tasks;
    for (Upominka &task : m_allInOneSecond) {
        task.when = QStringLiteral("vzdy");
        task.time = formatTime(QTime(10, 0), m_formats);
    }

    benchmark::RegisterBenchmark("engine_tick",
                                 [this](benchmark::State &state) {
                                     AlertEngine engine;
                                     QDateTime now = m_start;
                                     // The opening scan stands before the loop, so its cost is in
                                     // neither the tick times nor the library's total.
                                     engine.scan(now, m_tasks, m_index, m_formats);
                                     std::vector<double> milliseconds;
                                     milliseconds.reserve(std::size_t(ticks));
                                     for (auto _ : state) {
                                         now = now.addSecs(1);
                                         // A tick is the scan and both acknowledgements after it.
                                         // The clock is read again before the value is stored, so
                                         // storing it is not part of the tick.
                                         const auto begin = std::chrono::steady_clock::now();
                                         benchmark::DoNotOptimize(engine.scan(now, m_tasks, m_index, m_formats));
                                         engine.ledgerWritten();
                                         engine.lastRunWritten(engine.lastRunMoment(now));
                                         const std::chrono::duration<double, std::milli> elapsed =
                                             std::chrono::steady_clock::now() - begin;
                                         milliseconds.push_back(elapsed.count());
                                     }
                                     // Worked out after the loop, where sorting no longer counts.
                                     // The fixed iteration count below guarantees 1,800 values
                                     // here.
                                     state.counters["median_ms"] = percentile(milliseconds, 0.5);
                                     state.counters["p99_ms"] = percentile(milliseconds, 0.99);
                                     state.counters["max_ms"] = percentile(milliseconds, 1.0);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Iterations(ticks);

    benchmark::RegisterBenchmark("engine_all_tasks_in_one_second",
                                 [this](benchmark::State &state) {
                                     // One second on from 09:59:59.500 is 10:00:00.500, so
                                     // 10:00:00, when all the tasks are due, lies between the two
                                     // scans.
                                     const QDateTime before(m_start.date(), QTime(9, 59, 59, 500));
                                     for (auto _ : state) {
                                         state.PauseTiming();
                                         // A new engine each time, so that no iteration starts
                                         // from what an earlier one has already seen.
                                         AlertEngine engine;
                                         engine.scan(before, m_allInOneSecond, m_allInOneSecondIndex, m_formats);
                                         state.ResumeTiming();
                                         benchmark::DoNotOptimize(engine.scan(before.addSecs(1), m_allInOneSecond,
                                                                              m_allInOneSecondIndex, m_formats));
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    benchmark::RegisterBenchmark("engine_three_day_gap",
                                 [this](benchmark::State &state) {
                                     for (auto _ : state) {
                                         state.PauseTiming();
                                         AlertEngine engine;
                                         engine.scan(m_start, m_tasks, m_index, m_formats);
                                         state.ResumeTiming();
                                         // A single scan 259,200 seconds after the first: the same
                                         // time of day, three days later, with no scan in between.
                                         benchmark::DoNotOptimize(
                                             engine.scan(m_start.addSecs(suspendSeconds), m_tasks, m_index, m_formats));
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    // What the engine keeps of 10,000 announcements, each task at a second of its own, taken as the
    // window takes them: the ledger written and the last-run moment recorded at every alert.
    benchmark::RegisterBenchmark("engine_announcements_rss",
                                 [this](benchmark::State &state) {
                                     constexpr int count = 10'000;
                                     const QTime first(10, 0, 0);
                                     TaskList tasks = m_tasks.mid(0, count);
                                     // Task 0 gets 10:00:00 and task 9,999 gets 12:46:39, well
                                     // short of midnight, where QTime would wrap round. The loops
                                     // go by the size of the list, since mid() returns fewer tasks
                                     // if the data set has fewer.
                                     for (int i = 0; i < tasks.size(); ++i) {
                                         tasks[i].when = QStringLiteral("vzdy");
                                         tasks[i].time = formatTime(first.addSecs(i), m_formats);
                                     }
                                     const TaskTimeIndex index;
                                     const QDateTime start(m_start.date(), first.addSecs(-1));
                                     for (auto _ : state) {
                                         AlertEngine engine;
                                         engine.scan(start, tasks, index, m_formats);
                                         // Read after the opening scan, so that what the engine
                                         // sets up there is not counted as growth.
                                         const double before = residentKilobytes();
                                         // Counting starts at 1 because the start is a second
                                         // before the first task: step 1 is 10:00:00, when task 0
                                         // is due.
                                         for (int i = 1; i <= tasks.size(); ++i) {
                                             const QDateTime now = start.addSecs(i);
                                             benchmark::DoNotOptimize(engine.scan(now, tasks, index, m_formats));
                                             engine.ledgerWritten();
                                             engine.lastRunWritten(engine.lastRunMoment(now));
                                         }
                                         // Read while the engine is still alive, so what it holds
                                         // is included. A growth of 2,048 kilobytes is reported as
                                         // 2.
                                         state.counters["growth_mb"] = (residentKilobytes() - before) / 1024;
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace denovka::bench
