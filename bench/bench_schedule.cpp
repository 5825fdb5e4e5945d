#include "bench/bench_schedule.h"

#include "bench/data_set.h"
#include "core/app/data_files.h"
#include "core/records/record_files.h"
#include "core/schedule/task_schedule.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace denovka::bench {

namespace {

// The tasks as the program holds them: loaded from their file, where equal texts share one copy.
TaskList loadedTasks(const QDateTime &now, const SystemFormats &formats)
{
    const QTemporaryDir directory;
    const DataFiles files = DataFiles::forExecutable(directory.filePath(QStringLiteral("denovka")));
    QString error;
    if (!directory.isValid() || !writeDataSet(files.executable, now.date(), formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    return loadTaskFile(files.tasks, formats, now).records;
}

} // namespace

ScheduleBenchmarks::ScheduleBenchmarks()
{
    const SystemFormats formats = SystemFormats::czech();
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const TaskList tasks = loadedTasks(now, formats);
    benchmark::RegisterBenchmark("schedule_tasks",
                                 [tasks, today, formats](benchmark::State &state) {
                                     if (tasks.size() != taskCount) {
                                         state.SkipWithError("the data set did not load whole");
                                         return;
                                     }
                                     for (auto _ : state) {
                                         const TaskSchedule schedule(tasks, today, today, formats);
                                         benchmark::DoNotOptimize(schedule.count(1, firstSlotRow));
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace denovka::bench
