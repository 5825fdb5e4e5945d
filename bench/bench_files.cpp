/*
 * Times loading and saving of the tasks, anniversaries, plans and notes through the core's file
 * functions. The constructor writes the whole data set to a temporary directory first, then
 * registers one load and one save for each kind, all on the same paths. A load that returns the
 * wrong number of records, or a save that fails, ends its benchmark with an error instead of a
 * figure. The directory belongs to the object, which must outlive the run.
 */
#include "bench/bench_files.h"

#include "bench/data_set.h"
#include "core/records/record_files.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

namespace denovka::bench {

namespace {

// Each figure is the median of a few repetitions; saving waits on the disk, so wall time counts.
benchmark::internal::Benchmark *configure(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// The callable returns how many records it loaded. It is copied into the benchmark, which runs
// long after this function has returned.
template<class Load>
void registerLoad(const char *name, qsizetype expected, Load load)
{
    configure(benchmark::RegisterBenchmark(name, [expected, load](benchmark::State &state) {
        for (auto _ : state) {
            const qsizetype loaded = load();
            if (loaded != expected) {
                state.SkipWithError("the data set did not load whole");
                // SkipWithError does not leave the loop by itself, so the break is needed.
                break;
            }
        }
    }));
}

template<class Save>
void registerSave(const char *name, Save save)
{
    configure(benchmark::RegisterBenchmark(name, [save](benchmark::State &state) {
        for (auto _ : state) {
            QString error;
            if (!save(&error)) {
                state.SkipWithError(error.toStdString().c_str());
                break;
            }
        }
    }));
}

} // namespace

// The paths are derived from the directory, so it must stay declared before them.
FileBenchmarks::FileBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-files-XXXXXX"))
    , m_files(DataFiles::forExecutable(m_directory.filePath(QStringLiteral("denovka"))))
{
    const SystemFormats formats = SystemFormats::czech();
    // Read once, so that the written files, the set in memory and the loads all use the same
    // moment, even when midnight passes during the setup.
    const QDateTime now = QDateTime::currentDateTime();
    QString error;
    if (!writeDataSet(m_files.executable, now.date(), formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    // Made from the same date and formats as the files, because the saves write it to the paths
    // that the loads read.
    const DataSet set = makeDataSet(now.date(), formats);
    const DataFiles files = m_files;

    registerLoad("load_tasks", taskCount,
                 [files, formats, now] { return loadTaskFile(files.tasks, formats, now).records.size(); });
    registerLoad("load_anniversaries", anniversaryCount, [files, formats, now] {
        return loadAnniversaryFile(files.anniversaries, formats, now).records.size();
    });
    registerLoad("load_plans", planCount,
                 [files, formats, now] { return loadPlanFile(files.plans, formats, now).records.size(); });
    // Notes have no record list, so their titles are counted instead.
    registerLoad("load_notes", noteCount, [files, now] { return loadNotesFile(files.notes, now).titles.size(); });

    registerSave("save_tasks", [files, set](QString *error) { return saveTaskFile(files.tasks, set.tasks, error); });
    registerSave("save_anniversaries", [files, set](QString *error) {
        return saveAnniversaryFile(files.anniversaries, set.anniversaries, error);
    });
    registerSave("save_plans", [files, set](QString *error) { return savePlanFile(files.plans, set.plans, error); });
    registerSave("save_notes",
                 [files, set](QString *error) { return saveNotesFile(files.notes, set.noteLines, error); });
}

} // namespace denovka::bench
