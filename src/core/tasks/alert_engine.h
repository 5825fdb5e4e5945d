#pragma once

#include "core/records/records.h"
#include "core/tasks/missed_alerts.h"
#include "core/tasks/moment.h"
#include "core/tasks/occurrence_ledger.h"
#include "core/tasks/occurrence_log.h"
#include "core/tasks/task_time_index.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace denovka {

// A task at one of its due moments.
struct Occurrence
{
    int row = -1; // the task's row in the list given to the call that handed it over
    Moment due;
    // A one-off task whose retro_check is not yet "1": announcing or showing it sets the flag, which
    // must then reach the task file.
    bool marksDone = false;
    TaskIdentity task; // finds the task again after its row moved
};

// The tasks due in one scanned second, in list order.
struct AlertSecond
{
    Moment second;
    QList<Occurrence> occurrences;
};

// A missed-alert notice to show: one per task, for the task's first missed occurrence.
struct MissedOccurrence
{
    Occurrence occurrence;
    MissedAlertNotice notice;
};

// What one call hands the window.
struct AlertTick
{
    QList<AlertSecond> seconds; // to announce now, oldest second first; only seconds with a task
    QList<MissedOccurrence> missed; // notices of a gap, from the last task of the list to the first
    // Rows whose retro_check becomes "1" at once, before anything that may open a box, so that the
    // next write of the task file holds the flags: the announced one-off tasks and the one-off tasks
    // found due before a gap, which are done without a word. Notices set their own flag when shown.
    QList<int> doneRows;
    // A task whose fields make the task file damaged; the call stopped at it and announces nothing.
    std::optional<int> damagedRow;

    bool isEmpty() const { return seconds.isEmpty() && missed.isEmpty() && doneRows.isEmpty() && !damagedRow; }
};

// The alert engine: announces every occurrence of a task exactly once, whatever the clock does,
// and keeps the ledger of what a kill must not lose or repeat.
//
// Every second the clock shows after the last scan is scanned, also after the clock went back (an
// occurrence already announced is skipped then); a pause of more than catchUpSeconds is a gap,
// whose occurrences of tasks with the missed-alert check are reported as notices, once per task.
// The moments are the clock's readings: an hour that autumn repeats is announced once, a spring
// time that never shows is missed at the jump. The engine keeps no widget and opens nothing, so
// a call made while the window is inside an earlier tick's box simply goes on from where the
// earlier call left off.
//
// The window's part: take each result at once (mark its done rows, announce its seconds, write the
// task file once when it has done rows, and queue its notices); call shown() as each notice
// appears, mark the task of a marksDone occurrence and write the task file; write the ledger in
// the same tick whenever it changed, then call ledgerWritten(); write lastRunMoment() wherever the
// last-run moment is written, then call lastRunWritten().
class AlertEngine final
{
public:
    // A longer pause is a gap: its seconds are not announced one by one but reported as missed.
    static constexpr qint64 catchUpSeconds = 60;
    // How far behind the clock's reading an announced occurrence is still remembered, so that a
    // clock put back a day still skips what it announced.
    static constexpr qint64 rememberedSeconds = 26 * 60 * 60;

    // The start-up check: first the notices the ledger holds as queued and not shown (those of
    // tasks still in the list), then the missed tasks strictly between `lastRun` (nothing: the
    // settings had none) and `startMoment`, less what the ledger holds as announced. The first
    // scan then begins with the start moment's second.
    AlertTick start(const TaskList &tasks, const std::optional<Moment> &lastRun, const QDateTime &startMoment,
                    const SystemFormats &formats, QList<LedgerEntry> ledger = {});

    // The tick: scans every second after the last scanned one up to `now`'s (through `index`),
    // or after a gap reports it and scans `now`'s second alone; a clock put back scans `now`'s
    // second and goes on from there. A first call without start() scans `now`'s second alone.
    AlertTick scan(const QDateTime &now, const TaskList &tasks, const TaskTimeIndex &index,
                   const SystemFormats &formats);

    // The notice of `occurrence` is shown now. The task's row now (its row may have moved since), or
    // -1 when the task is gone or was edited: no notice then. The caller sets the flag of a
    // marksDone occurrence on that row.
    int shown(const TaskList &tasks, const Occurrence &occurrence);

    // What the ledger file is to hold, and whether it changed since it was last written.
    const OccurrenceLedger &ledger() const { return m_ledger; }
    void ledgerWritten();

    // The moment to write as the last-run moment: the last second scanned, or `now` before the
    // engine was started or scanned. Only while the ledger has not reached the disk is it held
    // before the earliest notice it queued since, so that the next start reports that notice.
    Moment lastRunMoment(const QDateTime &now) const;
    // `moment` is the last-run moment on disk now.
    void lastRunWritten(const Moment &moment);

    // The last second scanned, nothing before the first call.
    std::optional<Moment> lastScanned() const;

private:
    void reportMissed(const TaskList &tasks, const Moment &last, const Moment &until, const SystemFormats &formats,
                      AlertTick &tick);
    void rememberMissed(const Upominka &task, quint64 key, const Moment &last, const Moment &until,
                        const SystemFormats &formats);
    void announce(qint64 second, const TaskList &tasks, const TaskTimeIndex &index, const SystemFormats &formats,
                  AlertTick &tick);
    void queueLedgerNotices(const TaskList &tasks, AlertTick &tick);

    std::optional<qint64> m_lastSecond;
    OccurrenceLog m_log;
    OccurrenceLedger m_ledger;
};

} // namespace denovka
