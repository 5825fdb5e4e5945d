#pragma once

#include "core/app/data_files.h"
#include "core/records/encoded_records.h"
#include "core/records/record_change.h"
#include "core/records/record_files.h"
#include "core/records/records.h"
#include "core/tasks/task_time_index.h"

#include <QCollator>
#include <QObject>
#include <QStringList>

#include <functional>

namespace denovka {

// What a writer of a record file did: nothing (the no-save flag, an unreadable file in place),
// the file written, or the system's error.
struct RecordSave
{
    enum class Status { Skipped, Saved, Failed };
    Status status = Status::Skipped;
    QString path;
    QString error;
    bool failed() const { return status == Status::Failed; }
};

// What a loader reports to the user; `ends` when the program must end without the writes of closing.
struct RecordLoadReport
{
    QString path;
    QStringList warnings; // shown one by one
    QString message; // a damaged file, moved aside
    QString error; // why a file could not be read, or with `notCreated` why it could not be created
    bool notCreated = false;
    bool ends() const { return !message.isEmpty() || !error.isEmpty(); }
};

// The record lists of the whole run and everything that must follow a change of them: the order by
// name, the unsaved flags, which tell an alert what it must write, the lookup of tasks by time that
// the alert scan uses, and a signal per list that tells the windows showing it what changed. Every
// change goes through here, so none of it can be forgotten.
class RecordStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordStore)

public:
    // While one lives, added and rewritten records stay in their rows and the lists are put in
    // order once when the last one ends: a pass over rows taken beforehand finds them where they were.
    class OrderHold final
    {
        Q_DISABLE_COPY_MOVE(OrderHold)

    public:
        explicit OrderHold(RecordStore &store);
        ~OrderHold();

    private:
        RecordStore &m_store;
    };

    // Tasks, anniversaries and plans are kept in the order of their names by `nameOrder`.
    RecordStore(DataFiles files, QCollator nameOrder);

    const DataFiles &files() const { return m_files; }

    const TaskList &tasks() const { return m_tasks; }
    const AnniversaryList &anniversaries() const { return m_anniversaries; }
    const PlanList &plans() const { return m_plans; }
    const QStringList &noteLines() const { return m_noteLines; }
    const QStringList &noteTitles() const { return m_noteTitles; }

    void setTasks(TaskList tasks);
    void appendTask(const Upominka &task);
    // Several at once (an import): the list is put in order once and announced once.
    void appendTasks(const TaskList &tasks);
    void replaceTask(int row, const Upominka &task);
    void removeTask(int row);
    // Changes one task in place; the lookup by time is kept when its time stays.
    void changeTask(int row, const std::function<void(Upominka &)> &change);
    // The tasks count as done (retro_check "1"): announced or reported, or due before a gap.
    void markTasksDone(const QList<int> &rows);

    void setAnniversaries(AnniversaryList anniversaries);
    void appendAnniversary(const RVyroci &anniversary);
    void appendAnniversaries(const AnniversaryList &anniversaries);
    void replaceAnniversary(int row, const RVyroci &anniversary);
    void removeAnniversary(int row);

    void setPlans(PlanList plans);
    void appendPlan(const RPlan &plan);
    void appendPlans(const PlanList &plans);
    void replacePlan(int row, const RPlan &plan);
    void removePlan(int row);

    // The note blocks line by line, with the titles they hold.
    void setNotes(QStringList lines, QStringList titles);

    // The rows of the tasks due in `moment`, in list order: the lookup the alert scan runs.
    QList<int> dueTaskRows(const DueMoment &moment) const { return m_tasksByTime.dueRows(m_tasks, moment); }
    // The lookup itself, for the alert engine, which scans with it.
    const TaskTimeIndex &taskTimeIndex() const { return m_tasksByTime; }

    bool tasksUnsaved() const { return m_tasksUnsaved; }
    bool anniversariesUnsaved() const { return m_anniversariesUnsaved; }
    bool plansUnsaved() const { return m_plansUnsaved; }
    bool notesUnsaved() const { return m_notesUnsaved; }

    // While set, the task, anniversary and plan writers and the recording of the last-run moment do nothing.
    bool noSave() const { return m_noSave || m_unreadable; }
    void setNoSave(bool noSave) { m_noSave = noSave; }
    // A record file that could not be read is still in place: nothing may write over it, not even the notes.
    bool unreadable() const { return m_unreadable; }

    // Take what reading a file found; the report says what to show.
    RecordLoadReport nacist_up(RecordLoad<Upominka> load);
    RecordLoadReport nacist_vyr(RecordLoad<RVyroci> load);
    RecordLoadReport nacist_plan(RecordLoad<RPlan> load);
    RecordLoadReport nacist_pozn(NotesLoad load);

    RecordSave ulozit_up();
    RecordSave ulozit_vyr();
    RecordSave ulozit_plan();
    RecordSave ulozit_pozn();

signals:
    // After each change of a list, once, with the list already in order.
    void tasksChanged(const RecordChange &change);
    void anniversariesChanged(const RecordChange &change);
    void plansChanged(const RecordChange &change);
    void notesChanged(const RecordChange &change);

private:
    // The one place where a record list is put in order: the record at `row`, just added or
    // rewritten, moves to its place by name, or the whole list is sorted when it was out of order.
    template<class Record>
    RecordChange placeByName(QList<Record> &records, bool &inOrder, EncodedRecords &encoded, int row,
                             RecordChange::Kind kind);
    template<class Record>
    RecordChange appendAll(QList<Record> &records, bool &inOrder, EncodedRecords &encoded, const QList<Record> &added);
    void releaseOrder();
    void taskListEdited();
    RecordLoadReport report(const QString &path, const QString &message, const QStringList &warnings,
                            const QString &error, bool notCreated = false);

    DataFiles m_files;
    QCollator m_nameOrder;
    TaskList m_tasks;
    AnniversaryList m_anniversaries;
    PlanList m_plans;
    QStringList m_noteLines;
    QStringList m_noteTitles;
    TaskTimeIndex m_tasksByTime;
    // Known to be in order by name, so that a record finds its place by halving: false after a
    // load, a list set at once, a rename in place or a change while the order was held.
    bool m_tasksInOrder = false;
    bool m_anniversariesInOrder = false;
    bool m_plansInOrder = false;
    EncodedRecords m_encodedTasks;
    EncodedRecords m_encodedAnniversaries;
    EncodedRecords m_encodedPlans;
    // Changed in memory and not yet written (or the last write failed).
    bool m_tasksUnsaved = false;
    bool m_anniversariesUnsaved = false;
    bool m_plansUnsaved = false;
    bool m_notesUnsaved = false;
    bool m_noSave = true;
    bool m_unreadable = false;
    int m_orderHolds = 0;
};

} // namespace denovka
