/*
 * Carries out changes, loads and saves of the four lists, with the signal as the last step of a
 * change so that a slot finds the list and its companions already in step. A record list is edited
 * first, then its encoded bytes are told of the same row, and an added or rewritten record is
 * moved to its place by name. Loads replace a list whole and pass through report(), which can
 * close the gate that the savers check first. The savers write records from the encoded bytes and
 * set the unsaved flag by the outcome.
 */
#include "core/records/record_store.h"

#include "core/records/record_order.h"

#include <utility>

namespace denovka {

namespace {

RecordSave saved(const QString &path, bool ok, const QString &error)
{
    return RecordSave{ok ? RecordSave::Status::Saved : RecordSave::Status::Failed, path, ok ? QString() : error};
}

} // namespace

// Holds are counted, so they may nest or overlap. The store must outlive them, since the
// destructor uses it again.
RecordStore::OrderHold::OrderHold(RecordStore &store)
    : m_store(store)
{
    ++m_store.m_orderHolds;
}

RecordStore::OrderHold::~OrderHold()
{
    // Only the end of the last hold sorts: with two alive, the first to end takes the count from 2
    // to 1 and leaves the rows alone. The sort can emit signals from within this destructor.
    if (--m_store.m_orderHolds == 0) {
        m_store.releaseOrder();
    }
}

// The lists start empty and noSave() starts true, so the three record writers skip until
// setNoSave(false).
RecordStore::RecordStore(DataFiles files, QCollator nameOrder)
    : m_files(std::move(files))
    , m_nameOrder(std::move(nameOrder))
{ }

// Expects the list to be edited already and `encoded` told of it. With B appended to A, C, D, the
// row is 3 and the place among the others is 1, so the result is {Appended, 1, 1}. Rewriting A to
// E in A, C, D moves row 0 to 2 and gives {Replaced, 0, 2}.
template<class Record>
RecordChange RecordStore::placeByName(QList<Record> &records, bool &inOrder, EncodedRecords &encoded, int row,
                                      RecordChange::Kind kind)
{
    if (m_orderHolds > 0) {
        // The record may now be out of place, so the flag drops and releaseOrder() will look at
        // this list.
        inOrder = false;
        return {kind, row, row};
    }
    // The halving in sortedRowOf() is right only when the other records are in order, so an
    // unknown order is checked first. Both ways on leave the list sorted, which is why the flag
    // can be set before the check.
    if (!inOrder) {
        inOrder = true;
        if (!othersInOrder(records, row, m_nameOrder)) {
            sortByName(records, m_nameOrder);
            encoded.forget();
            // Any number of rows may have moved, so no single row is named and Resorted takes the
            // place of the caller's kind.
            return {RecordChange::Kind::Resorted, -1, -1};
        }
    }
    const qsizetype place = sortedRowOf(records, row, m_nameOrder);
    records.move(row, place);
    encoded.moved(row, place);
    const int newRow = int(place);
    // An appended record had no row that a listener knew, so its final row is given twice.
    // Otherwise the first number is the row it left.
    return {kind, kind == RecordChange::Kind::Appended ? newRow : row, newRow};
}

// Under a hold the added records stay at the end and no earlier row shifts. Without one the whole
// list is sorted, whatever the flag said before, and the stable sort keeps added records behind
// existing ones of the same name.
template<class Record>
RecordChange RecordStore::appendAll(QList<Record> &records, bool &inOrder, EncodedRecords &encoded,
                                    const QList<Record> &added)
{
    records.append(added);
    inOrder = m_orderHolds == 0;
    if (inOrder) {
        sortByName(records, m_nameOrder);
    }
    encoded.forget();
    return {RecordChange::Kind::Reloaded, -1, -1};
}

// Every list is put in order, also one the pass left as it was: a pass whose options menu was used
// re-sorts even where it changed nothing.
void RecordStore::releaseOrder()
{
    // A list known to be in order took no change that could move a record: only the others are looked at.
    const RecordChange resorted{RecordChange::Kind::Resorted, -1, -1};
    // The flag is set in every case, and a list that already had it is not compared at all. A list
    // that proves sorted keeps its encoded bytes and sends no signal.
    if (!std::exchange(m_tasksInOrder, true) && !isSortedByName(m_tasks, m_nameOrder)) {
        sortByName(m_tasks, m_nameOrder);
        // The lookup answers with row numbers, which the sort has just changed.
        m_tasksByTime.invalidate();
        m_encodedTasks.forget();
        emit tasksChanged(resorted);
    }
    if (!std::exchange(m_anniversariesInOrder, true) && !isSortedByName(m_anniversaries, m_nameOrder)) {
        sortByName(m_anniversaries, m_nameOrder);
        m_encodedAnniversaries.forget();
        emit anniversariesChanged(resorted);
    }
    if (!std::exchange(m_plansInOrder, true) && !isSortedByName(m_plans, m_nameOrder)) {
        sortByName(m_plans, m_nameOrder);
        m_encodedPlans.forget();
        emit plansChanged(resorted);
    }
}

// For edits that may shift rows or alter a due time. changeTask() and markTasksDone() set the
// unsaved flag themselves, so that the lookup can survive them.
void RecordStore::taskListEdited()
{
    m_tasksByTime.invalidate();
    m_tasksUnsaved = true;
}

void RecordStore::setTasks(TaskList tasks)
{
    m_tasks = std::move(tasks);
    // The list is kept in the order given. The cleared flag makes the next append or replace check
    // that order before it relies on it.
    m_tasksInOrder = false;
    m_encodedTasks.forget();
    taskListEdited();
    emit tasksChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendTask(const Upominka &task)
{
    m_tasks.append(task);
    m_encodedTasks.added(m_tasks.size() - 1);
    // Dropping the lookup before the record moves is enough: placeByName() never reads it, and the
    // signal goes out only once its argument, the finished move, is evaluated.
    taskListEdited();
    emit tasksChanged(
        placeByName(m_tasks, m_tasksInOrder, m_encodedTasks, int(m_tasks.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendTasks(const TaskList &tasks)
{
    const RecordChange change = appendAll(m_tasks, m_tasksInOrder, m_encodedTasks, tasks);
    taskListEdited();
    emit tasksChanged(change);
}

void RecordStore::replaceTask(int row, const Upominka &task)
{
    m_tasks[row] = task;
    m_encodedTasks.changed(row);
    taskListEdited();
    emit tasksChanged(placeByName(m_tasks, m_tasksInOrder, m_encodedTasks, row, RecordChange::Kind::Replaced));
}

// Taking a record out cannot disturb the order of the rest, so the order flag stands, but the rows
// behind it move up by one and the lookup has to go.
void RecordStore::removeTask(int row)
{
    m_tasks.removeAt(row);
    m_encodedTasks.removed(row);
    taskListEdited();
    emit tasksChanged({RecordChange::Kind::Removed, row, -1});
}

// `change` must not add or remove tasks: `task` refers into the list's storage and is read again
// afterwards.
void RecordStore::changeTask(int row, const std::function<void(Upominka &)> &change)
{
    Upominka &task = m_tasks[row];
    // Copies taken before the callback, as it edits the record itself and the old values are
    // needed for the comparisons below.
    const QString time = task.time;
    const QString name = task.name;
    change(task);
    m_encodedTasks.changed(row);
    m_tasksUnsaved = true;
    if (task.name != name) {
        // A renamed task stays in its row, as the signal says. It is put in order by a later
        // append or replace, or when a hold ends.
        m_tasksInOrder = false;
    }
    if (task.time != time) {
        m_tasksByTime.invalidate();
    }
    emit tasksChanged({RecordChange::Kind::Edited, row, row});
}

void RecordStore::markTasksDone(const QList<int> &rows)
{
    // With no rows, nothing becomes unsaved and no signal is sent.
    if (rows.isEmpty()) {
        return;
    }
    const QString done = QStringLiteral("1");
    for (const int row : rows) {
        m_tasks[row].retro_check = done;
        m_encodedTasks.changed(row);
    }
    // The flag is no part of the lookup by time.
    m_tasksUnsaved = true;
    // One signal covers all the rows: {4} is announced as row 4, while {2, 5} gives -1 because no
    // single row describes it.
    const int row = rows.size() == 1 ? rows.first() : -1;
    emit tasksChanged({RecordChange::Kind::Edited, row, row});
}

void RecordStore::setAnniversaries(AnniversaryList anniversaries)
{
    m_anniversaries = std::move(anniversaries);
    m_anniversariesInOrder = false;
    m_encodedAnniversaries.forget();
    m_anniversariesUnsaved = true;
    emit anniversariesChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendAnniversary(const RVyroci &anniversary)
{
    m_anniversaries.append(anniversary);
    m_encodedAnniversaries.added(m_anniversaries.size() - 1);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(placeByName(m_anniversaries, m_anniversariesInOrder, m_encodedAnniversaries,
                                          int(m_anniversaries.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendAnniversaries(const AnniversaryList &anniversaries)
{
    const RecordChange change =
        appendAll(m_anniversaries, m_anniversariesInOrder, m_encodedAnniversaries, anniversaries);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(change);
}

void RecordStore::replaceAnniversary(int row, const RVyroci &anniversary)
{
    m_anniversaries[row] = anniversary;
    m_encodedAnniversaries.changed(row);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged(placeByName(m_anniversaries, m_anniversariesInOrder, m_encodedAnniversaries, row,
                                          RecordChange::Kind::Replaced));
}

void RecordStore::removeAnniversary(int row)
{
    m_anniversaries.removeAt(row);
    m_encodedAnniversaries.removed(row);
    m_anniversariesUnsaved = true;
    emit anniversariesChanged({RecordChange::Kind::Removed, row, -1});
}

void RecordStore::setPlans(PlanList plans)
{
    m_plans = std::move(plans);
    m_plansInOrder = false;
    m_encodedPlans.forget();
    m_plansUnsaved = true;
    emit plansChanged({RecordChange::Kind::Reloaded, -1, -1});
}

void RecordStore::appendPlan(const RPlan &plan)
{
    m_plans.append(plan);
    m_encodedPlans.added(m_plans.size() - 1);
    m_plansUnsaved = true;
    emit plansChanged(
        placeByName(m_plans, m_plansInOrder, m_encodedPlans, int(m_plans.size()) - 1, RecordChange::Kind::Appended));
}

void RecordStore::appendPlans(const PlanList &plans)
{
    const RecordChange change = appendAll(m_plans, m_plansInOrder, m_encodedPlans, plans);
    m_plansUnsaved = true;
    emit plansChanged(change);
}

void RecordStore::replacePlan(int row, const RPlan &plan)
{
    m_plans[row] = plan;
    m_encodedPlans.changed(row);
    m_plansUnsaved = true;
    emit plansChanged(placeByName(m_plans, m_plansInOrder, m_encodedPlans, row, RecordChange::Kind::Replaced));
}

void RecordStore::removePlan(int row)
{
    m_plans.removeAt(row);
    m_encodedPlans.removed(row);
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
    // Nothing in the class clears this flag again, so one failed load stops all four writers for
    // the rest of the store's life, even if later loads succeed. A damaged file reported by
    // `message` alone does not set it.
    if (!error.isEmpty()) {
        m_unreadable = true;
    }
    return RecordLoadReport{path, warnings, message, error, notCreated};
}

// A loaded list is what its file holds: nothing of it is unsaved, but plans mended as they were read.
RecordLoadReport RecordStore::nacist_up(RecordLoad<Upominka> load)
{
    m_tasks = std::move(load.records);
    m_tasksInOrder = false;
    m_encodedTasks.forget();
    m_tasksByTime.invalidate();
    m_tasksUnsaved = false;
    emit tasksChanged({RecordChange::Kind::Reloaded, -1, -1});
    // Only the records were moved out of `load`, so its other fields are still whole here.
    return report(m_files.tasks, load.message, load.warnings, load.error, load.notCreated);
}

RecordLoadReport RecordStore::nacist_vyr(RecordLoad<RVyroci> load)
{
    m_anniversaries = std::move(load.records);
    m_anniversariesInOrder = false;
    m_encodedAnniversaries.forget();
    m_anniversariesUnsaved = false;
    emit anniversariesChanged({RecordChange::Kind::Reloaded, -1, -1});
    return report(m_files.anniversaries, load.message, load.warnings, load.error, load.notCreated);
}

RecordLoadReport RecordStore::nacist_plan(RecordLoad<RPlan> load)
{
    m_plans = std::move(load.records);
    m_plansInOrder = false;
    m_encodedPlans.forget();
    // Mended plans count as unsaved from the start, although nothing is written here.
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
    // A skipped save leaves the unsaved flag as it was, so the change still counts as pending.
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.tasks, {}};
    }
    QString error;
    const bool ok = saveEncodedRecords(m_files.tasks, m_encodedTasks.of(m_tasks, encodeTask), &error);
    // A failed write marks the list unsaved even if it had no pending change before.
    m_tasksUnsaved = !ok;
    return saved(m_files.tasks, ok, error);
}

RecordSave RecordStore::ulozit_vyr()
{
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.anniversaries, {}};
    }
    QString error;
    const bool ok = saveEncodedRecords(m_files.anniversaries,
                                       m_encodedAnniversaries.of(m_anniversaries, encodeAnniversary), &error);
    m_anniversariesUnsaved = !ok;
    return saved(m_files.anniversaries, ok, error);
}

RecordSave RecordStore::ulozit_plan()
{
    if (noSave()) {
        return {RecordSave::Status::Skipped, m_files.plans, {}};
    }
    QString error;
    const bool ok = saveEncodedRecords(m_files.plans, m_encodedPlans.of(m_plans, encodePlan), &error);
    m_plansUnsaved = !ok;
    return saved(m_files.plans, ok, error);
}

// The notes are written even under the no-save flag: closing after a damaged settings file keeps them.
RecordSave RecordStore::ulozit_pozn()
{
    // Tests m_unreadable alone, where the other writers ask noSave(), which also covers the flag
    // set by setNoSave().
    if (m_unreadable) {
        return {RecordSave::Status::Skipped, m_files.notes, {}};
    }
    QString error;
    const bool ok = saveNotesFile(m_files.notes, m_noteLines, &error);
    m_notesUnsaved = !ok;
    return saved(m_files.notes, ok, error);
}

} // namespace denovka
