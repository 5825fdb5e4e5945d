#include "bench/bench_tick.h"

#include "bench/data_set.h"
#include "gui/app/application_windows.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace denovka::bench {

namespace {

// Half an hour of the clock: thirty settings writes at second 59 and the alerts of thirty whole minutes.
constexpr benchmark::IterationCount warmTicks = 1800;
constexpr benchmark::IterationCount coldTicks = 600;
// Twice this machine's last-level cache, so that writing it leaves none of the program's data cached.
constexpr std::size_t evictionBytes = 32 * 1024 * 1024;

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1))];
}

// `prepare` runs before each tick, outside the tick's time.
template<class Prepare, class Tick>
void registerTick(const char *name, benchmark::IterationCount ticks, test::FakeClock &clock, Prepare prepare, Tick tick)
{
    benchmark::RegisterBenchmark(name,
                                 [ticks, &clock, prepare, tick](benchmark::State &state) {
                                     std::vector<double> milliseconds;
                                     milliseconds.reserve(std::size_t(ticks));
                                     for (auto _ : state) {
                                         prepare();
                                         clock.advanceSeconds(1);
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

    const auto nothing = [] {};
    const auto tick = [&window] { window.Timer1Timer(); };
    registerTick("tick", warmTicks, m_clock, nothing, tick);
    // A running program sleeps a second between ticks, and other programs take the caches meanwhile.
    auto eviction = std::make_shared<std::vector<char>>(evictionBytes);
    registerTick(
        "tick_cold", coldTicks, m_clock,
        [eviction] {
            std::memset(eviction->data(), eviction->front() + 1, eviction->size());
            benchmark::ClobberMemory();
        },
        tick);
    QWidget *dial = window.findChild<QWidget *>(QStringLiteral("Image1"));
    registerTick("tick_with_repaint", warmTicks, m_clock, nothing, [&window, dial] {
        window.Timer1Timer();
        dial->repaint();
    });
}

TickBenchmarks::~TickBenchmarks() = default;

} // namespace denovka::bench
