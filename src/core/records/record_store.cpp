#include "core/records/record_store.h"

#include "core/records/record_order.h"

namespace denovka {

namespace {

RecordSave saved(const QString &path, bool ok, const QString &error)
{
    return RecordSave{ok ? RecordSave::Status::Saved : RecordSave::Status::Failed, path, ok ? QString() : error};
}

} // namespace

RecordStore::RecordStore(DataFiles files)
    : m_files(std::move(files))
{ }

void RecordStore::tasksChanged()
{
    m_tasksByTime.invalidate();
    m_tasksUnsaved = true;
}

void RecordStore::setTasks(TaskList tasks)
{
    m_tasks = std::move(tasks);
    tasksChanged();
}

void RecordStore::appendTask(const Upominka &task)
{
    m_tasks.append(task);
    tasksChanged();
}

void RecordStore::replaceTask(int row, const Upominka &task)
{
    m_tasks[row] = task;
    tasksChanged();
}

void RecordStore::removeTask(int row)
{
    m_tasks.removeAt(row);
    tasksChanged();
}

void RecordStore::changeTask(int row, const std::function<void(Upominka &)> &change)
{
    Upominka &task = m_tasks[row];
    const QString time = task.time;
    change(task);
    m_tasksUnsaved = true;
    if (task.time != time) {
        m_tasksByTime.invalidate();
    }
}

void RecordStore::sortTasks(const QCollator &collator)
{
    sortByName(m_tasks, collator);
    // Rows move, so the lookup must be rebuilt; the file's order changes only when a row moved.
    m_tasksByTime.invalidate();
}

void RecordStore::markTasksDone(const QList<int> &rows)
{
    const QString done = QStringLiteral("1");
    for (const int row : rows) {
        m_tasks[row].retro_check = done;
    }
    // The flag is no part of the lookup by time.
    if (!rows.isEmpty()) {
        m_tasksUnsaved = true;
    }
}

void RecordStore::setAnniversaries(AnniversaryList anniversaries)
{
    m_anniversaries = std::move(anniversaries);
    m_anniversariesUnsaved = true;
}

void RecordStore::appendAnniversary(const RVyroci &anniversary)
{
    m_anniversaries.append(anniversary);
    m_anniversariesUnsaved = true;
}

void RecordStore::replaceAnniversary(int row, const RVyroci &anniversary)
{
    m_anniversaries[row] = anniversary;
    m_anniversariesUnsaved = true;
}

void RecordStore::removeAnniversary(int row)
{
    m_anniversaries.removeAt(row);
    m_anniversariesUnsaved = true;
}

void RecordStore::sortAnniversaries(const QCollator &collator)
{
    sortByName(m_anniversaries, collator);
}

void RecordStore::setPlans(PlanList plans)
{
    m_plans = std::move(plans);
    m_plansUnsaved = true;
}

void RecordStore::appendPlan(const RPlan &plan)
{
    m_plans.append(plan);
    m_plansUnsaved = true;
}

void RecordStore::replacePlan(int row, const RPlan &plan)
{
    m_plans[row] = plan;
    m_plansUnsaved = true;
}

void RecordStore::removePlan(int row)
{
    m_plans.removeAt(row);
    m_plansUnsaved = true;
}

void RecordStore::sortPlans(const QCollator &collator)
{
    sortByName(m_plans, collator);
}

void RecordStore::setNotes(QStringList lines, QStringList titles)
{
    m_noteLines = std::move(lines);
    m_noteTitles = std::move(titles);
    m_notesUnsaved = true;
}

RecordLoadReport RecordStore::report(const QString &path, const QString &message, const QStringList &warnings,
                                     const QString &error)
{
    if (!error.isEmpty()) {
        m_unreadable = true;
    }
    return RecordLoadReport{path, warnings, message, error};
}

// A loaded list is what its file holds: nothing of it is unsaved, but plans mended as they were read.
RecordLoadReport RecordStore::nacist_up(RecordLoad<Upominka> load)
{
    m_tasks = std::move(load.records);
    m_tasksByTime.invalidate();
    m_tasksUnsaved = false;
    return report(m_files.tasks, load.message, load.warnings, load.error);
}

RecordLoadReport RecordStore::nacist_vyr(RecordLoad<RVyroci> load)
{
    m_anniversaries = std::move(load.records);
    m_anniversariesUnsaved = false;
    return report(m_files.anniversaries, load.message, load.warnings, load.error);
}

RecordLoadReport RecordStore::nacist_plan(RecordLoad<RPlan> load)
{
    m_plans = std::move(load.records);
    m_plansUnsaved = load.repaired;
    return report(m_files.plans, load.message, load.warnings, load.error);
}

RecordLoadReport RecordStore::nacist_pozn(NotesLoad load)
{
    m_noteLines = std::move(load.lines);
    m_noteTitles = std::move(load.titles);
    m_notesUnsaved = false;
    return report(m_files.notes, load.message, {}, load.error);
}

RecordSave RecordStore::ulozit_up()
{
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.tasks, {}};
    }
    QString error;
    const bool ok = saveTaskFile(m_files.tasks, m_tasks, &error);
    m_tasksUnsaved = !ok;
    return saved(m_files.tasks, ok, error);
}

RecordSave RecordStore::ulozit_vyr()
{
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.anniversaries, {}};
    }
    QString error;
    const bool ok = saveAnniversaryFile(m_files.anniversaries, m_anniversaries, &error);
    m_anniversariesUnsaved = !ok;
    return saved(m_files.anniversaries, ok, error);
}

RecordSave RecordStore::ulozit_plan()
{
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.plans, {}};
    }
    QString error;
    const bool ok = savePlanFile(m_files.plans, m_plans, &error);
    m_plansUnsaved = !ok;
    return saved(m_files.plans, ok, error);
}

// The notes are written even under the no-save flag: closing after a damaged settings file keeps them.
RecordSave RecordStore::ulozit_pozn()
{
    if (m_unreadable) {
        return {RecordSave::Status::Skipped, m_files.notes, {}};
    }
    QString error;
    const bool ok = saveNotesFile(m_files.notes, m_noteLines, &error);
    m_notesUnsaved = !ok;
    return saved(m_files.notes, ok, error);
}

} // namespace denovka
