/*
 * Finds the moments at which tasks fall due and hands them to the caller as alerts, missed notices
 * and rows to mark done. start() takes up the ledger and reports what fell due since the last run;
 * scan() then covers the seconds since the previous scan, or reports them as missed if the gap is
 * long. m_log remembers occurrences already dealt with, so that they are not announced twice, and
 * m_ledger tracks whether they were shown. The caller reports back through shown(),
 * ledgerWritten() and lastRunWritten(), and saves the moment lastRunMoment() gives.
 */
#include "core/tasks/alert_engine.h"

#include "core/tasks/due_test.h"
#include "core/tasks/repeat_code.h"
#include "core/tasks/task_occurrences.h"

#include <QHash>

#include <algorithm>

namespace denovka {

namespace {

const QString doneFlag = QStringLiteral("1");

// Whatever does not decode as a repeat code counts as one-off, so `when` is not checked for being
// a date here.
bool isOneOff(const Upominka &task)
{
    return !decodeRepeatCode(task.when);
}

} // namespace

AlertTick AlertEngine::start(const TaskList &tasks, const std::optional<Moment> &lastRun, const QDateTime &startMoment,
                             const SystemFormats &formats, QList<LedgerEntry> ledger)
{
    const Moment begin(startMoment);
    // One second back, so that the first scan covers the starting second too: after a start at
    // second 100 this holds 99, and a scan at 100 looks at 100.
    m_lastSecond = begin.clockSecond() - 1;
    // Has to run before the ledger is moved away below. With the shown entries in the log, neither
    // the missed check nor a scan reports them again.
    for (const LedgerEntry &entry : std::as_const(ledger)) {
        if (entry.shown) {
            m_log.add(entry.task.key(), entry.due);
        }
    }
    m_ledger.restore(std::move(ledger));
    AlertTick tick;
    // Comes after restore(), whose entries it reads, and before reportMissed(), which queues
    // entries of its own in the same ledger.
    queueLedgerNotices(tasks, tick);
    if (lastRun) {
        reportMissed(tasks, *lastRun, begin, formats, tick);
        m_ledger.passedOnDisk(*lastRun, begin.addSecs(-rememberedSeconds));
    }
    return tick;
}

void AlertEngine::queueLedgerNotices(const TaskList &tasks, AlertTick &tick)
{
    const QList<LedgerEntry> &entries = m_ledger.entries();
    if (std::none_of(entries.cbegin(), entries.cend(), [](const LedgerEntry &entry) { return !entry.shown; })) {
        return;
    }
    QHash<TaskIdentity, int> rows;
    rows.reserve(tasks.size());
    // insert() replaces an earlier value, so going from the last row to the first lets the lowest
    // row win: equal tasks in rows 2 and 5 map to 2. The search in shown() also finds the first
    // match.
    for (int row = int(tasks.size()) - 1; row >= 0; --row) {
        rows.insert(TaskIdentity::of(tasks.at(row)), row);
    }
    // Settled only after the loop, because the loop walks the ledger's own list while shown()
    // works on that same ledger.
    QList<Occurrence> gone;
    for (const LedgerEntry &entry : entries) {
        if (entry.shown) {
            continue;
        }
        const int row = rows.value(entry.task, -1);
        // A one-off task already done was shown before the ledger could say so.
        if (row < 0 || (isOneOff(tasks.at(row)) && tasks.at(row).retro_check == doneFlag)) {
            gone.append(Occurrence{row, entry.due, false, entry.task});
            continue;
        }
        const Upominka &task = tasks.at(row);
        Occurrence occurrence{row, entry.due, isOneOff(task), entry.task};
        MissedAlertNotice notice = missedAlertNotice(task, row, entry.due);
        notice.marksDone = occurrence.marksDone;
        tick.missed.append(MissedOccurrence{std::move(occurrence), std::move(notice)});
    }
    for (const Occurrence &occurrence : std::as_const(gone)) {
        m_ledger.shown(occurrence.task, occurrence.task.key(), occurrence.due, true);
    }
}

AlertTick AlertEngine::scan(const QDateTime &now, const TaskList &tasks, const TaskTimeIndex &index,
                            const SystemFormats &formats)
{
    const Moment current(now);
    const qint64 second = current.clockSecond();
    AlertTick tick;
    // Without an earlier start(), the first scan looks at the current second and nothing before
    // it.
    if (!m_lastSecond) {
        m_lastSecond = second - 1;
    }
    const qint64 ahead = second - *m_lastSecond;
    // The caller may scan several times within a second; the repeated calls find nothing new to
    // do.
    if (ahead == 0) {
        return tick;
    }
    // A clock put back scans the second it shows now; what it announced before is skipped.
    qint64 first = second;
    // A short gap is made up second by second, as if on time: after 100, a scan at 103 covers 101,
    // 102 and 103. Beyond catchUpSeconds the gap is reported as missed, and the loop below scans
    // the current second alone.
    if (ahead > catchUpSeconds) {
        const Moment last = Moment::fromClockSecond(*m_lastSecond);
        // Set before reportMissed(), because rememberMissed() measures the age of an occurrence
        // from m_lastSecond.
        m_lastSecond = second;
        reportMissed(tasks, last, current, formats, tick);
        if (tick.damagedRow) {
            return tick;
        }
    } else {
        if (ahead > 0) {
            first = *m_lastSecond + 1;
        }
        m_lastSecond = second;
    }
    for (qint64 scanned = first; scanned <= second; ++scanned) {
        announce(scanned, tasks, index, formats, tick);
    }
    // Keeps the log from growing without end. rememberedSeconds is also how far back an occurrence
    // can still be recognised after the clock is put back.
    m_log.forgetBefore(Moment::fromClockSecond(second - rememberedSeconds));
    return tick;
}

// Records that an occurrence was shown and returns the row its task has now, or -1 if it is gone.
// The list may have changed since the tick, so the remembered row is used only if the task there
// still matches; otherwise the whole list is searched.
int AlertEngine::shown(const TaskList &tasks, const Occurrence &occurrence)
{
    int row = -1;
    if (occurrence.row >= 0 && occurrence.row < tasks.size() && occurrence.task.matches(tasks.at(occurrence.row))) {
        row = occurrence.row;
    } else {
        const auto found = std::find_if(tasks.cbegin(), tasks.cend(),
                                        [&occurrence](const Upominka &task) { return occurrence.task.matches(task); });
        row = found == tasks.cend() ? -1 : int(found - tasks.cbegin());
    }
    // The ledger is told even when the task is gone, so that the entry does not stay open; the
    // last argument says that there is no task left.
    m_ledger.shown(occurrence.task, occurrence.task.key(), occurrence.due, row < 0);
    return row;
}

void AlertEngine::ledgerWritten()
{
    m_ledger.written();
}

// The moment to save as the last run. An occurrence not yet written to the ledger file holds it
// back: with seconds scanned up to 200 and one from 150 still unwritten, it gives 149, so that a
// restart looks at 150 again.
Moment AlertEngine::lastRunMoment(const QDateTime &now) const
{
    if (!m_lastSecond) {
        return Moment(now);
    }
    qint64 safe = *m_lastSecond;
    if (const std::optional<Moment> waiting = m_ledger.earliestUnwritten()) {
        safe = std::min(safe, waiting->clockSecond() - 1);
    }
    return Moment::fromClockSecond(safe);
}

void AlertEngine::lastRunWritten(const Moment &moment)
{
    // The age limit counts from the newest scanned second, not from the saved moment, which
    // lastRunMoment() may have held back.
    const qint64 newest = m_lastSecond.value_or(moment.clockSecond());
    m_ledger.passedOnDisk(moment, Moment::fromClockSecond(newest - rememberedSeconds));
}

std::optional<Moment> AlertEngine::lastScanned() const
{
    if (!m_lastSecond) {
        return std::nullopt;
    }
    return Moment::fromClockSecond(*m_lastSecond);
}

void AlertEngine::reportMissed(const TaskList &tasks, const Moment &last, const Moment &until,
                               const SystemFormats &formats, AlertTick &tick)
{
    // A notice still waiting covers its task: it is neither reported again nor marked done meanwhile.
    const KnownOccurrence known = [this](const Upominka &task, const Moment &due) {
        const quint64 key = TaskIdentity::of(task).key();
        const std::optional<qint64> queued = m_ledger.queuedSecond(key);
        // A notice queued for second 100 covers the task's occurrences at 100 and 150, but not one
        // at 90.
        return (queued && *queued <= due.clockSecond()) || m_log.contains(key, due);
    };
    const MissedAlertCheck check = checkMissedAlerts(tasks, last, until, formats, known);
    tick.damagedRow = check.damagedRow;
    QList<int> shownDone;
    for (const MissedAlertNotice &notice : check.notices) {
        const Upominka &task = tasks.at(notice.row);
        Occurrence occurrence{notice.row, notice.due, notice.marksDone, TaskIdentity::of(task)};
        const quint64 key = occurrence.task.key();
        // Done before queue() can turn the notice down, so the occurrences in the gap are in the
        // log either way.
        rememberMissed(task, key, last, until, formats);
        if (!m_ledger.queue(occurrence.task, key, notice.due)) {
            continue;
        }
        if (notice.marksDone) {
            shownDone.append(notice.row);
        }
        tick.missed.append(MissedOccurrence{std::move(occurrence), notice});
    }
    // A missed one-off task is marked when its notice shows, so that a kill before cannot lose it.
    for (const int row : check.doneRows) {
        if (!shownDone.contains(row)) {
            tick.doneRows.append(row);
        }
    }
}

void AlertEngine::rememberMissed(const Upominka &task, quint64 key, const Moment &last, const Moment &until,
                                 const SystemFormats &formats)
{
    // One notice stands for every occurrence of the task in the gap; those too old to be kept are left out.
    const std::optional<TaskSchedule> schedule = readTaskSchedule(task, formats, until.date);
    if (!schedule) {
        return;
    }
    // The search finds what comes after its starting moment, so one more second is taken off to
    // include the oldest one kept: with m_lastSecond 1000 and rememberedSeconds 300 it starts from
    // 699 and still finds 700. Taking the later of `last` and `kept` spares a long gap the walk
    // through occurrences too old to keep.
    const Moment kept = Moment::fromClockSecond(*m_lastSecond - rememberedSeconds - 1);
    for (std::optional<Moment> due = nextOccurrence(*schedule, std::max(last, kept)); due && *due < until;
         due = nextOccurrence(*schedule, *due)) {
        m_log.add(key, *due);
    }
}

// Gathers the tasks due in one second into a single batch, leaving out those the log already
// knows, and enters the rest in both the log and the ledger. A second with nothing new adds
// nothing to the tick.
void AlertEngine::announce(qint64 second, const TaskList &tasks, const TaskTimeIndex &index,
                           const SystemFormats &formats, AlertTick &tick)
{
    const Moment moment = Moment::fromClockSecond(second);
    const QList<int> rows = index.dueRows(tasks, DueMoment(moment.date, moment.time, formats));
    if (rows.isEmpty()) {
        return;
    }
    AlertSecond batch{moment, {}};
    batch.occurrences.reserve(rows.size());
    QList<quint64> keys;
    keys.reserve(rows.size());
    for (const int row : rows) {
        const Upominka &task = tasks.at(row);
        TaskIdentity identity = TaskIdentity::of(task);
        // Computed before `identity` is moved into the occurrence below.
        const quint64 key = identity.key();
        // Two equal tasks of one second are both announced: the log is consulted before either is added.
        if (!m_log.contains(key, moment)) {
            const bool marksDone = isOneOff(task) && task.retro_check != doneFlag;
            batch.occurrences.append(Occurrence{row, moment, marksDone, std::move(identity)});
            keys.append(key);
        }
    }
    if (batch.occurrences.isEmpty()) {
        return;
    }
    // `keys` runs parallel to the occurrences, so the two lists must be appended to together.
    for (qsizetype i = 0; i < batch.occurrences.size(); ++i) {
        const Occurrence &occurrence = batch.occurrences.at(i);
        m_log.add(keys.at(i), moment);
        m_ledger.announced(occurrence.task, moment);
        // An alert on time has its task marked in this same tick, whereas a missed one waits until
        // its notice shows.
        if (occurrence.marksDone) {
            tick.doneRows.append(occurrence.row);
        }
    }
    // Moved only now, because the loop above still reads the batch.
    tick.seconds.append(std::move(batch));
}

} // namespace denovka
