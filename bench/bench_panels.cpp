#include "bench/bench_panels.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/plans/plan_dates.h"
#include "gui/anniversaries/anniversary_tab.h"
#include "gui/app/application_windows.h"
#include "gui/app/main_window_geometry.h"
#include "gui/plans/plan_tab.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>

#include <benchmark/benchmark.h>
#include <chrono>

namespace denovka::bench {

namespace {

// A first showing happens once per window: each one is measured on a tab made for it.
constexpr benchmark::IterationCount firstShowings = 40;

benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The tab's page and list in a client of the main window's size, as the program has them before
// the tab first shows; timed: what the program does at that showing, the showing and its first paint.
template<class Tab, class Before, class AtShowing>
void registerFirstShowing(const char *name, TForm1 &window, Services &services, Before before, AtShowing atShowing)
{
    benchmark::RegisterBenchmark(name,
                                 [&window, &services, before, atShowing](benchmark::State &state) {
                                     for (auto _ : state) {
                                         QWidget client;
                                         client.setFixedSize(MainWindowGeometry::fullClientSize);
                                         auto *pages = new QTabWidget(&client);
                                         pages->setGeometry(MainWindowGeometry::pageControlRect);
                                         auto *tab = new Tab(pages, &client, window.menu(), window.records(), services,
                                                             window, window, window, window.writers());
                                         before(*tab);
                                         const auto start = std::chrono::steady_clock::now();
                                         atShowing(*tab);
                                         client.show();
                                         benchmark::DoNotOptimize(client.grab());
                                         const std::chrono::duration<double> elapsed =
                                             std::chrono::steady_clock::now() - start;
                                         state.SetIterationTime(elapsed.count());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(firstShowings)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

PanelBenchmarks::PanelBenchmarks()
    : m_set(makeDataSet(m_today, m_formats))
    , m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-panels-XXXXXX"))
    , m_clock(QDateTime(m_today, QTime(9, 0, 0, 20)))
{
    registerCore();
    registerWindow();
}

PanelBenchmarks::~PanelBenchmarks() = default;

void PanelBenchmarks::registerCore()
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

void PanelBenchmarks::registerWindow()
{
    const QString executable = m_directory.filePath(QStringLiteral("denovka"));
    QString error;
    if (!writeDataSet(executable, m_today, m_formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));
    m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
    TForm1 &window = m_windows->mainWindow();
    window.show();
    QApplication::processEvents();
    window.Timer1Timer();

    configure(benchmark::RegisterBenchmark("panels_refresh", [&window](benchmark::State &state) {
        for (auto _ : state) {
            window.refreshRecordPanels();
        }
    }));
    // The anniversary tab shows with the window, whose lists are filled as the records load; its
    // countdown comes with the first tick. The plan tab shows later, its list and panel ready.
    registerFirstShowing<AnniversaryTab>(
        "first_show_anniversary_tab", window, m_services, [](AnniversaryTab &) {},
        [](AnniversaryTab &tab) { tab.refreshList(); });
    registerFirstShowing<PlanTab>(
        "first_show_plan_tab", window, m_services,
        [](PlanTab &tab) {
            tab.refreshList();
            tab.zkus_plan();
        },
        [](PlanTab &) {});
}

} // namespace denovka::bench
