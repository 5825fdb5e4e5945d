/*
 * Times writing the whole data set as one iCalendar file and reading it back into records. Both
 * benchmarks share a path in the temporary directory, and the import reads what the export left
 * there, so the export has to run first; registering it first sees to that. The directory is a
 * member, so the object must live until both have run.
 */
#include "bench/bench_ical.h"

#include "bench/data_set.h"
#include "core/ical/calendar_file.h"
#include "core/ical/event_export.h"
#include "core/ical/event_import.h"
#include "ical/ical_codec.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace denovka::bench {

IcalBenchmarks::IcalBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-ical-XXXXXX"))
{
    const SystemFormats formats = SystemFormats::czech();
    const QDateTime now = QDateTime::currentDateTime();
    const DataSet set = makeDataSet(now.date(), formats);
    const QString path = m_directory.filePath(QStringLiteral("denovka.ics"));
    // The measure of completeness in both directions: the export must give one event per record,
    // and the import one record per event.
    const qsizetype recordCount = set.tasks.size() + set.anniversaries.size() + set.plans.size();

    benchmark::RegisterBenchmark(
        "ical_export",
        [set, formats, now, path, recordCount](benchmark::State &state) {
            IcalCodec codec;
            for (auto _ : state) {
                CalendarExport out = exportRecords({set.tasks, set.anniversaries, set.plans, nullptr}, formats,
                                                   now.date(), QStringLiteral("Europe/Prague"));
                // The export is given the date alone, so the moment is set here. Using the same
                // one each time keeps the content alike between iterations.
                out.data.stamp = now;
                QString error;
                // The count is tested first, so an incomplete export is never encoded or written.
                if (out.data.events.size() != recordCount || !writeCalendarFile(path, codec.write(out.data), &error)) {
                    state.SkipWithError("the data set was not written whole");
                    break;
                }
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

    benchmark::RegisterBenchmark(
        "ical_import",
        [formats, now, path, recordCount](benchmark::State &state) {
            IcalCodec codec;
            // Importing against empty lists means no record is there to match, so the full number
            // is expected back.
            const TaskList noTasks;
            const AnniversaryList noAnniversaries;
            const PlanList noPlans;
            for (auto _ : state) {
                QString error;
                const std::optional<QByteArray> bytes = readCalendarFile(path, &error);
                // A failed read goes on as empty bytes and is caught by the count below, so it
                // needs no check of its own.
                const CalendarRead read = codec.read(bytes.value_or(QByteArray()), QStringLiteral("Europe/Prague"));
                const ImportPlan plan = planImport(read.data, {noTasks, noAnniversaries, noPlans}, formats, now);
                // Compares the total over the three kinds, not the number of each.
                if (plan.tasks.size() + plan.anniversaries.size() + plan.plans.size() != recordCount) {
                    state.SkipWithError("the export did not come back whole");
                    break;
                }
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace denovka::bench
