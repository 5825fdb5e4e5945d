#include "bench/bench_tick.h"

#include "bench/data_set.h"
#include "gui/app/application_windows.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace denovka::bench {

namespace {

// Half an hour of the clock: thirty settings writes at second 59 and the alerts of thirty whole minutes.
constexpr benchmark::IterationCount ticks = 1800;

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1))];
}

template<class Tick>
void registerTick(const char *name, SteppingClock &clock, Tick tick)
{
    benchmark::RegisterBenchmark(name,
                                 [&clock, tick](benchmark::State &state) {
                                     std::vector<double> milliseconds;
                                     milliseconds.reserve(std::size_t(ticks));
                                     for (auto _ : state) {
                                         clock.step();
                                         const auto start = std::chrono::steady_clock::now();
                                         tick();
                                         const std::chrono::duration<double, std::milli> elapsed =
                                             std::chrono::steady_clock::now() - start;
                                         milliseconds.push_back(elapsed.count());
                                     }
                                     state.counters["median_ms"] = percentile(milliseconds, 0.5);
                                     state.counters["p99_ms"] = percentile(milliseconds, 0.99);
                                     state.counters["max_ms"] = percentile(milliseconds, 1.0);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Iterations(ticks);
}

} // namespace

TickBenchmarks::TickBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-tick-XXXXXX"))
    , m_clock(QDateTime(QDate::currentDate(), QTime(9, 0, 0, 20)))
{
    const QString executable = m_directory.filePath(QStringLiteral("denovka"));
    QString error;
    if (!writeDataSet(executable, m_clock.now().date(), m_formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));

    m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
    TForm1 &window = m_windows->mainWindow();
    // The first showing reads the settings and starts the clock; the first tick rebuilds the date panel.
    window.show();
    QApplication::processEvents();
    window.Timer1Timer();

    registerTick("tick", m_clock, [&window] { window.Timer1Timer(); });
    QWidget *dial = window.findChild<QWidget *>(QStringLiteral("Image1"));
    registerTick("tick_with_repaint", m_clock, [&window, dial] {
        window.Timer1Timer();
        dial->repaint();
    });
}

TickBenchmarks::~TickBenchmarks() = default;

} // namespace denovka::bench
