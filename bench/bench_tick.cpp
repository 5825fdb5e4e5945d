#include "bench/bench_tick.h"

#include "bench/data_set.h"
#include "core/records/record_files.h"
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

// A program of its own, at its first start, whose 10,000 tasks, one-off and with the missed-alert
// check, all fall due at 10:00:00: each announced, each marked done, the task file written.
class StormProgram final
{
public:
    explicit StormProgram(const QDate &today)
        : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-storm-XXXXXX"))
        , m_clock(QDateTime(today, QTime(9, 59, 58, 20)))
    {
        const QString executable = m_directory.filePath(QStringLiteral("denovka"));
        TaskList tasks;
        tasks.reserve(taskCount);
        for (int i = 0; i < taskCount; ++i) {
            tasks.append({QStringLiteral("Úkol %1").arg(i, 5, 10, QChar(u'0')), QStringLiteral("Připomínka"),
                          formatDate(today, m_formats), formatTime(QTime(10, 0), m_formats), QStringLiteral("0")});
        }
        QString error;
        if (!saveTaskFile(executable + QStringLiteral(".zyu"), tasks, &error)) {
            qFatal("Cannot write the storm's tasks: %s", qPrintable(error));
        }
        QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));
        m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
        m_windows->mainWindow().show();
        QApplication::processEvents();
        m_clock.advanceSeconds(1);
        m_windows->mainWindow().Timer1Timer();
        QApplication::processEvents();
    }

    // The tick of 10:00:00 and what the event loop then has to do before the window answers again.
    void stormSecond()
    {
        m_clock.advanceSeconds(1);
        m_windows->mainWindow().Timer1Timer();
        QApplication::processEvents();
        if (m_beeper.beeps() != taskCount) {
            qFatal("The storm announced %d tasks", m_beeper.beeps());
        }
    }

private:
    QTemporaryDir m_directory;
    test::FakeClock m_clock;
    SystemFormats m_formats = SystemFormats::czech();
    test::ScriptedPrompter m_prompter;
    test::FakeFilePicker m_filePicker;
    test::FakeMediaPlayer m_mediaPlayer;
    test::FakeBeeper m_beeper;
    test::FakeShell m_shell;
    test::FakeColourPicker m_colourPicker;
    test::FakeAutorun m_autorun;
    test::FakeNotifier m_notifier;
    Services m_services{m_clock,  m_formats, m_prompter,     m_filePicker, m_mediaPlayer,
                        m_beeper, m_shell,   m_colourPicker, m_autorun,    m_notifier};
    std::unique_ptr<ApplicationWindows> m_windows;
};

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

    // The wall time of the second in which every task falls due, until the window answers again.
    benchmark::RegisterBenchmark("tick_storm",
                                 [](benchmark::State &state) {
                                     for (auto _ : state) {
                                         state.PauseTiming();
                                         auto program = std::make_unique<StormProgram>(QDate::currentDate());
                                         state.ResumeTiming();
                                         program->stormSecond();
                                         state.PauseTiming();
                                         program.reset();
                                         state.ResumeTiming();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

TickBenchmarks::~TickBenchmarks() = default;

} // namespace denovka::bench
