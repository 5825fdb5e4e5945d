/*
 * Measures the task schedule twice: built directly from the loaded tasks, and through the schedule
 * window as it steps between days. Both use one set of application windows, made over a data set
 * written to a temporary directory. The lambdas keep references and pointers into those windows,
 * so this object must live until the benchmarks have run.
 */
#include "bench/bench_schedule.h"

#include "bench/data_set.h"
#include "core/schedule/task_schedule.h"
#include "gui/app/application_windows.h"
#include "gui/schedule/schedule_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace denovka::bench {

namespace {

benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

ScheduleBenchmarks::ScheduleBenchmarks()
    : m_clock(QDateTime::currentDateTime())
{
    // The tasks as the program holds them: loaded from their file, where equal texts share one copy.
    const QString executable = m_directory.filePath(QStringLiteral("denovka"));
    QString error;
    // The directory is checked first, so that nothing is written when it could not be created.
    if (!m_directory.isValid() || !writeDataSet(executable, m_clock.now().date(), m_formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
    const RecordStore &records = m_windows->mainWindow().records();
    const QDate today = m_clock.now().date();

    configure(benchmark::RegisterBenchmark("schedule_tasks", [&records, today, this](benchmark::State &state) {
        // Checked once before the loop, outside the timing: a partly loaded set would give a
        // figure that looks fast but means nothing.
        if (records.tasks().size() != taskCount) {
            state.SkipWithError("the data set did not load whole");
            return;
        }
        for (auto _ : state) {
            const TaskSchedule schedule(records.tasks(), today, today, m_formats);
            // Reading a count from the result keeps the compiler from dropping the construction as
            // unused.
            benchmark::DoNotOptimize(schedule.count(1, firstSlotRow));
        }
    }));

    Trozvrh *window = m_windows->scheduleWindow;
    window->show();
    QApplication::processEvents();
    QWidget *grid = window->findChild<QWidget *>(QStringLiteral("Stringgrid1"));
    // Forth and back, so that the days stay those of the data set.
    configure(benchmark::RegisterBenchmark("schedule_window_step", [window, grid](benchmark::State &state) {
        bool forth = true;
        for (auto _ : state) {
            if (forth) {
                window->BitBtn3Click();
            } else {
                window->BitBtn2Click();
            }
            forth = !forth;
            // Repaints synchronously, so the drawing is timed with the step that caused it.
            grid->repaint();
        }
    }));
}

ScheduleBenchmarks::~ScheduleBenchmarks() = default;

} // namespace denovka::bench
