#include "core/records/record_store.h"

#include "core/records/record_order.h"

namespace denovka {

namespace {

RecordSave saved(const QString &path, bool ok, const QString &error)
{
    return RecordSave{ok ? RecordSave::Status::Saved : RecordSave::Status::Failed, path, ok ? QString() : error};
}

} // namespace

RecordStore::OrderHold::OrderHold(RecordStore &store)
    : m_store(store)
{
    ++m_store.m_orderHolds;
}

RecordStore::OrderHold::~OrderHold()
{
    if (--m_store.m_orderHolds == 0) {
        m_store.releaseOrder();
    }
}

RecordStore::RecordStore(DataFiles files, QCollator nameOrder)
    : m_files(std::move(files))
    , m_nameOrder(std::move(nameOrder))
{ }

template<class Record>
RecordChange RecordStore::placeByName(QList<Record> &records, int row, RecordChange::Kind kind)
{
    if (m_orderHolds > 0) {
        return {kind, row, row};
    }
    const qsizetype place = sortedRowOf(records, row, m_nameOrder);
    if (place < 0) {
        sortByName(records, m_nameOrder);
        return {RecordChange::Kind::Resorted, -1, -1};
    }
    records.move(row, place);
    const int newRow = int(place);
    return {kind, kind == RecordChange::Kind::Appended ? newRow : row, newRow};
}

template<class Record>
RecordChange RecordStore::appendAll(QList<Record> &records, const QList<Record> &added)
{
    records.append(added);
    if (m_orderHolds == 0) {
        sortByName(records, m_nameOrder);
    }
    return {RecordChange::Kind::Reloaded, -1, -1};
}

// Every list is put in order, also one the pass left as it was: a pass whose options menu was used
// re-sorts even where it changed nothing.
void RecordStore::releaseOrder()
{
    const RecordChange resorted{RecordChange::Kind::Resorted, -1, -1};
    if (!isSortedByName(m_tasks, m_nameOrder)) {
        sortByName(m_tasks, m_nameOrder);
        m_tasksByTime.invalidate();
        emit tasksChanged(resorted);
    }
    if (!isSortedByName(m_anniversaries, m_nameOrder)) {
        sortByName(m_anniversaries, m_nameOrder);
        emit anniversariesChanged(resorted);
    }
    if (!isSortedByName(m_plans, m_nameOrder)) {
        sortByName(m_plans, m_nameOrder);
        emit plansChanged(resorted);
    }
}

void RecordStore::taskListEdited()
{
    m_tasksByTime.invalidate();
    m_tasksUnsaved = true;
}

void RecordStore::setTasks(TaskList tasks)
{
    m_tasks = std::move(tasks);
    taskListEdited();
    emit tasksChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendTask(const Upominka &task)
{
    m_tasks.append(task);
    taskListEdited();
    emit tasksChanged(placeByName(m_tasks, int(m_tasks.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendTasks(const TaskList &tasks)
{
    const RecordChange change = appendAll(m_tasks, tasks);
    taskListEdited();
    emit tasksChanged(change);
}

void RecordStore::replaceTask(int row, const Upominka &task)
{
    m_tasks[row] = task;
    taskListEdited();
    emit tasksChanged(placeByName(m_tasks, row, RecordChange::Kind::Replaced));
}

void RecordStore::removeTask(int row)
{
    m_tasks.removeAt(row);
    taskListEdited();
    emit tasksChanged({RecordChange::Kind::Removed, row, -1});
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
    emit tasksChanged({RecordChange::Kind::Edited, row, row});
}

void RecordStore::markTasksDone(const QList<int> &rows)
{
    if (rows.isEmpty()) {
        return;
    }
    const QString done = QStringLiteral("1");
    for (const int row : rows) {
        m_tasks[row].retro_check = done;
    }
    // The flag is no part of the lookup by time.
    m_tasksUnsaved = true;
    const int row = rows.size() == 1 ? rows.first() : -1;
    emit tasksChanged({RecordChange::Kind::Edited, row, row});
}

void RecordStore::setAnniversaries(AnniversaryList anniversaries)
{
    m_anniversaries = std::move(anniversaries);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendAnniversary(const RVyroci &anniversary)
{
    m_anniversaries.append(anniversary);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(
        placeByName(m_anniversaries, int(m_anniversaries.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendAnniversaries(const AnniversaryList &anniversaries)
{
    const RecordChange change = appendAll(m_anniversaries, anniversaries);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(change);
}

void RecordStore::replaceAnniversary(int row, const RVyroci &anniversary)
{
    m_anniversaries[row] = anniversary;
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(placeByName(m_anniversaries, row, RecordChange::Kind::Replaced));
}

void RecordStore::removeAnniversary(int row)
{
    m_anniversaries.removeAt(row);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged({RecordChange::Kind::Removed, row, -1});
}

void RecordStore::setPlans(PlanList plans)
{
    m_plans = std::move(plans);
    m_plansUnsaved = true;
    emit plansChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendPlan(const RPlan &plan)
{
    m_plans.append(plan);
    m_plansUnsaved = true;
    emit plansChanged(placeByName(m_plans, int(m_plans.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendPlans(const PlanList &plans)
{
    const RecordChange change = appendAll(m_plans, plans);
    m_plansUnsaved = true;
    emit plansChanged(change);
}

void RecordStore::replacePlan(int row, const RPlan &plan)
{
    m_plans[row] = plan;
    m_plansUnsaved = true;
    emit plansChanged(placeByName(m_plans, row, RecordChange::Kind::Replaced));
}

void RecordStore::removePlan(int row)
{
    m_plans.removeAt(row);
    m_plansUnsaved = true;
    emit plansChanged({RecordChange::Kind::Removed, row, -1});
}

void RecordStore::setNotes(QStringList lines, QStringList titles)
{
    m_noteLines = std::move(lines);
    m_noteTitles = std::move(titles);
    m_notesUnsaved = true;
    emit notesChanged({RecordChange::Kind::Reloaded, -1, -1});
}

RecordLoadReport RecordStore::report(const QString &path, const QString &message, const QStringList &warnings,
                                     const QString &error, bool notCreated)
{
    if (!error.isEmpty()) {
        m_unreadable = true;
    }
    return RecordLoadReport{path, warnings, message, error, notCreated};
}

// A loaded list is what its file holds: nothing of it is unsaved, but plans mended as they were read.
RecordLoadReport RecordStore::nacist_up(RecordLoad<Upominka> load)
{
    m_tasks = std::move(load.records);
    m_tasksByTime.invalidate();
    m_tasksUnsaved = false;
    emit tasksChanged({RecordChange::Kind::Reloaded, -1, -1});
    return report(m_files.tasks, load.message, load.warnings, load.error, load.notCreated);
}

RecordLoadReport RecordStore::nacist_vyr(RecordLoad<RVyroci> load)
{
    m_anniversaries = std::move(load.records);
    m_anniversariesUnsaved = false;
    emit anniversariesChanged({RecordChange::Kind::Reloaded, -1, -1});
    return report(m_files.anniversaries, load.message, load.warnings, load.error, load.notCreated);
}

RecordLoadReport RecordStore::nacist_plan(RecordLoad<RPlan> load)
{
    m_plans = std::move(load.records);
    m_plansUnsaved = load.repaired;
    emit plansChanged({RecordChange::Kind::Reloaded, -1, -1});
    return report(m_files.plans, load.message, load.warnings, load.error, load.notCreated);
}

RecordLoadReport RecordStore::nacist_pozn(NotesLoad load)
{
    m_noteLines = std::move(load.lines);
    m_noteTitles = std::move(load.titles);
    m_notesUnsaved = false;
    emit notesChanged({RecordChange::Kind::Reloaded, -1, -1});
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
