// The in-process benchmarks: loading and saving the data set's files, its export to iCalendar and
// the import of that file, one tick of the main window over 10,000 tasks, the alert engine alone
// over them and the whole window over 10,000 announcements, the refresh of the anniversary and plan
// panels and the first showing of their tabs, the task schedule's four days, the calendar's marks of
// a month, the open calendar moving to another month, and single edits with the data set loaded.
// Besides the usual console table, `--results=<file>` writes one "<measure> <milliseconds>" line per
// figure for bench/run.sh to collect.

#include "bench/bench_alert_engine.h"
#include "bench/bench_announcements.h"
#include "bench/bench_calendar.h"
#include "bench/bench_edits.h"
#include "bench/bench_files.h"
#include "bench/bench_ical.h"
#include "bench/bench_panels.h"
#include "bench/bench_schedule.h"
#include "bench/bench_tick.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view resultsOption = "--results=";

// Keeps the medians and the tick's own figures while the console shows everything.
class ResultsReporter final : public benchmark::ConsoleReporter
{
public:
    explicit ResultsReporter(const std::string &path)
        : m_out(path)
    { }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_out << name << ' ' << run.GetAdjustedRealTime() << '\n';
            }
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
                for (const auto &[counter, value] : run.counters) {
                    m_out << name << '/' << counter << ' ' << double(value) << '\n';
                }
            }
        }
        m_out.flush();
    }

private:
    std::ofstream m_out;
};

// The offscreen platform warns at every alert that it cannot raise a window; the table matters here.
void dropWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropWarnings);
    std::string resultsPath;
    std::vector<char *> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with(resultsOption)) {
            resultsPath = argument.substr(resultsOption.size());
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    // Qt gets the program name only; the benchmark's options are not its business.
    int qtCount = 1;
    QApplication app(qtCount, argv);

    const denovka::bench::FileBenchmarks files;
    const denovka::bench::IcalBenchmarks ical;
    const denovka::bench::TickBenchmarks tick;
    const denovka::bench::PanelBenchmarks panels;
    const denovka::bench::AlertEngineBenchmarks engine;
    const denovka::bench::ScheduleBenchmarks schedule;
    const denovka::bench::CalendarBenchmarks calendar;
    const denovka::bench::CalendarWindowBenchmarks calendarWindow;
    const denovka::bench::AnnouncementBenchmarks announcements;
    const denovka::bench::EditBenchmarks edits;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    if (resultsPath.empty()) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        ResultsReporter reporter(resultsPath);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    return 0;
}
