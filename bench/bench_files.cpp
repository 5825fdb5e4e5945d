/*
 * Times loading and saving the four data files on the disk. The constructor writes the data set to
 * a temporary directory, fills a record store with a set made for the same date, and registers one
 * load and one save for each file. Loads work from copied paths, but the record saves use the
 * store by reference, so this object must outlive the run. Saves keep the number of records, so
 * the files stay valid for the loads' count check.
 */
#include "bench/bench_files.h"

#include "bench/data_set.h"
#include "core/records/record_files.h"
#include "core/records/record_order.h"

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

// The callable returns the number of records it loaded. It is checked on every iteration, so a
// load that stops early is reported as an error and not as a good time.
template<class Load>
void registerLoad(const char *name, qsizetype expected, Load load)
{
    configure(benchmark::RegisterBenchmark(name, [expected, load](benchmark::State &state) {
        for (auto _ : state) {
            const qsizetype loaded = load();
            if (loaded != expected) {
                // SkipWithError() marks the run as failed but does not leave the loop; the break
                // does that.
                state.SkipWithError("the data set did not load whole");
                break;
            }
        }
    }));
}

// The callable does the whole step, including any edit before the write, so the edit is part of
// the measured time. It returns false on failure, with the reason in the string it is given.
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

// Turns the store's result into the form registerSave() expects. Any status other than Saved
// counts as a failure, so a save that did not take place cannot pass for a fast one.
bool saved(const RecordSave &save, QString *error)
{
    *error = save.error;
    return save.status == RecordSave::Status::Saved;
}

} // namespace

// The members are built in the order they are declared, and each needs the one before: the
// directory gives the paths, and the paths go to the store.
FileBenchmarks::FileBenchmarks()
    : m_directory(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-files-XXXXXX"))
    , m_files(DataFiles::forExecutable(m_directory.filePath(QStringLiteral("denovka"))))
    , m_store(m_files, nameCollator(SystemFormats::czech()))
{
    const SystemFormats formats = SystemFormats::czech();
    // Read once, so that the files and the set in memory belong to the same day even if midnight
    // passes meanwhile.
    const QDateTime now = QDateTime::currentDateTime();
    QString error;
    if (!writeDataSet(m_files.executable, now.date(), formats, &error)) {
        qFatal("Cannot write the data set: %s", qPrintable(error));
    }
    const DataSet set = makeDataSet(now.date(), formats);
    const DataFiles files = m_files;

    registerLoad("load_tasks", taskCount,
                 [files, formats, now] { return loadTaskFile(files.tasks, formats, now).records.size(); });
    registerLoad("load_anniversaries", anniversaryCount, [files, formats, now] {
        return loadAnniversaryFile(files.anniversaries, formats, now).records.size();
    });
    registerLoad("load_plans", planCount,
                 [files, formats, now] { return loadPlanFile(files.plans, formats, now).records.size(); });
    registerLoad("load_notes", noteCount, [files, now] { return loadNotesFile(files.notes, now).titles.size(); });

    // A save follows an edit: one record rewritten, the others written as they were last encoded.
    m_store.setTasks(set.tasks);
    m_store.setAnniversaries(set.anniversaries);
    m_store.setPlans(set.plans);
    // The saves have to reach the disk, so the store must not be in its no-save state.
    m_store.setNoSave(false);
    RecordStore &store = m_store;
    registerSave("save_tasks", [&store](QString *error) {
        // The middle record, row 5,000 of 10,000. The added full stop makes its text differ from
        // the last one saved on each iteration, so there is always a changed record to encode.
        const int row = int(store.tasks().size()) / 2;
        Upominka task = store.tasks().at(row);
        task.text += u'.';
        store.replaceTask(row, task);
        return saved(store.ulozit_up(), error);
    });
    registerSave("save_anniversaries", [&store](QString *error) {
        const int row = int(store.anniversaries().size()) / 2;
        RVyroci anniversary = store.anniversaries().at(row);
        anniversary.text += u'.';
        store.replaceAnniversary(row, anniversary);
        return saved(store.ulozit_vyr(), error);
    });
    registerSave("save_plans", [&store](QString *error) {
        const int row = int(store.plans().size()) / 2;
        RPlan plan = store.plans().at(row);
        plan.text += u'.';
        store.replacePlan(row, plan);
        return saved(store.ulozit_plan(), error);
    });
    // Notes do not go through the store: the same lines are written whole each time, from a copy
    // held by the lambda.
    registerSave("save_notes",
                 [files, set](QString *error) { return saveNotesFile(files.notes, set.noteLines, error); });
}

} // namespace denovka::bench
