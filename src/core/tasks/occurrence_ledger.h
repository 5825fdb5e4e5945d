#pragma once

#include "core/tasks/moment.h"
#include "core/tasks/occurrence_log.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>

namespace denovka {

// An occurrence the program announced or queued as a missed-alert notice.
struct LedgerEntry
{
    TaskIdentity task;
    Moment due;
    bool shown = false; // announced, or its notice shown; false: a notice still waits in the queue

    bool operator==(const LedgerEntry &) const = default;
};

// The occurrences whose outcome the next start needs beyond the task file and the last-run moment:
// the notices queued and not yet shown, which it shows, and the occurrences announced or shown
// after the last-run moment on disk (a kill before the settings were written, a clock put back),
// which it does not report again. What the last-run moment on disk has passed is dropped, so the
// file holds at most one queued notice per task and the announcements of about a minute.
class OccurrenceLedger final
{
public:
    void restore(QList<LedgerEntry> entries);

    // Queues the notice of `task` at `due`; a task whose notice already waits gets no second one,
    // as that notice stands for every occurrence it missed. False when one waits.
    bool queue(const TaskIdentity &task, quint64 key, const Moment &due);
    // The notice is on screen, or its task is gone (`gone`: the entry is dropped).
    void shown(const TaskIdentity &task, quint64 key, const Moment &due, bool gone);
    void announced(const TaskIdentity &task, const Moment &due);
    // The due moment of the notice waiting for the task, if one does.
    std::optional<qint64> queuedSecond(quint64 key) const;
    // The earliest waiting notice that is not yet on disk.
    std::optional<Moment> earliestUnwritten() const;
    // The last-run moment `moment` is on disk: what lies at or before it, or before `oldest`, is
    // no longer needed.
    void passedOnDisk(const Moment &moment, const Moment &oldest);

    const QList<LedgerEntry> &entries() const { return m_entries; }
    bool changed() const { return m_changed; }
    void written();

private:
    QList<LedgerEntry> m_entries;
    QHash<quint64, qint64> m_queuedByTask; // the second of each waiting notice, by task key
    std::optional<qint64> m_earliestUnwritten;
    bool m_changed = false;
};

struct LedgerLoad
{
    QList<LedgerEntry> entries;
    QString message; // the file was damaged and kept aside: what to tell the user
};

// A missing file is an empty ledger. A damaged one is moved aside, and the ledger is empty.
LedgerLoad loadLedgerFile(const QString &path, const QDateTime &now);
// Replaces the file atomically; on failure it is untouched.
[[nodiscard]] bool saveLedgerFile(const QString &path, const QList<LedgerEntry> &entries, QString *error);

} // namespace denovka
