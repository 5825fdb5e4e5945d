/*
 * Runs calendar syncs and discoveries one at a time in worker threads and brings their results
 * back to this object's thread. Timers, local edits and direct calls meet in syncNow();
 * startSync() checks the set-up and password and gathers the input, runInThread() does the work
 * and finishSync() applies the outcome. A non-null m_thread marks the runner busy from the start
 * of a run until its result may be applied, and m_waiting holds what was asked for meanwhile.
 */
#include "gui/sync/sync_runner.h"

#include "core/ical/calendar_file.h"
#include "core/records/record_store.h"
#include "core/sync/sync_report.h"
#include "core/sync/sync_state.h"
#include "gui/app/file_writers.h"
#include "platform/clock.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace denovka {

namespace {

// After repeated failures the retries wait this many first retries at most when no interval is set.
constexpr int longestRetryWithoutInterval = 16;
// How often a finished sync looks again whether the modal windows holding rows have closed.
constexpr std::chrono::milliseconds modalPoll(500);

QString resultText(const SyncReport &report)
{
    QString text = syncSummaryText(report);
    for (const UnsyncedEvent &event : report.unsynced) {
        // The two-argument arg() replaces both places in one pass, so a summary that itself
        // contains "%2" stays as typed.
        text += QStringLiteral("\nNesynchronizováno: %1 (%2)").arg(event.summary, event.reason);
    }
    return text;
}

// Whether the lists of one kind hold other records than before.
template<class List>
bool differs(const List &now, const List &next, LocalRecords (*of)(const List &))
{
    // Both sides pass through the same conversion, so they are compared in the form the sync works
    // with.
    return syncRecordsOf(of(now)) != syncRecordsOf(of(next));
}

// The other two kinds stay empty, so a comparison built on this sees tasks alone.
LocalRecords tasksOnly(const TaskList &tasks)
{
    return {tasks, {}, {}};
}

LocalRecords anniversariesOnly(const AnniversaryList &anniversaries)
{
    return {{}, anniversaries, {}};
}

LocalRecords plansOnly(const PlanList &plans)
{
    return {{}, {}, plans};
}

} // namespace

SyncRunner::SyncRunner(QObject *parent, RecordStore &records, FileWriters &writers, Clock &clock,
                       const SystemFormats &formats, const QString &moduleDirectory, SyncTimings timings)
    : QObject(parent)
    , m_records(records)
    , m_writers(writers)
    , m_clock(clock)
    , m_formats(formats)
    , m_module(moduleDirectory)
    , m_timings(timings)
    , m_setupPath(syncSetupPath(records.files()))
    , m_statePath(syncStatePath(records.files()))
    , m_afterChange(new QTimer(this))
    , m_interval(new QTimer(this))
    , m_retry(new QTimer(this))
{
    m_afterChange->setSingleShot(true);
    m_retry->setSingleShot(true);
    connect(m_afterChange, &QTimer::timeout, this, &SyncRunner::syncNow);
    connect(m_interval, &QTimer::timeout, this, &SyncRunner::syncNow);
    connect(m_retry, &QTimer::timeout, this, &SyncRunner::syncNow);
    // The kind is looked up in m_setup at each signal, so a newly saved set-up takes effect
    // without reconnecting.
    connect(&m_records, &RecordStore::tasksChanged, this, [this] {
        if (m_setup.tasks) {
            localChange();
        }
    });
    connect(&m_records, &RecordStore::anniversariesChanged, this, [this] {
        if (m_setup.anniversaries) {
            localChange();
        }
    });
    connect(&m_records, &RecordStore::plansChanged, this, [this] {
        if (m_setup.plans) {
            localChange();
        }
    });
    loadSetup();
    if (m_setup.configured()) {
        lookUpPassword();
    }
}

// The program ends only once the sync under way did: its writes to the server are not cut off.
SyncRunner::~SyncRunner()
{
    // wait() runs no event loop, so the finished run's `done` is not called here, and the thread
    // object may be deleted once it returns.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void SyncRunner::loadSetup()
{
    const std::optional<SyncSetup> setup = loadSyncSetup(m_setupPath, &m_setupError);
    // A set-up that cannot be loaded leaves a default one in force, with the reason kept in
    // m_setupError.
    m_setup = setup.value_or(SyncSetup{});
    if (setup) {
        m_setupError.clear();
    }
    armTimers();
}

bool SyncRunner::saveSetup(const SyncSetup &setup, QString *error)
{
    // The file comes first: when it cannot be written, the set-up, password and timers in memory
    // stay as they were.
    if (!saveSyncSetup(m_setupPath, setup, error)) {
        return false;
    }
    // Compared before m_setup is overwritten. A new server or user makes the password in memory
    // useless, while a change of interval or kinds keeps it.
    const bool otherLogin = setup.server != m_setup.server || setup.user != m_setup.user;
    m_setup = setup;
    m_setupError.clear();
    m_nextRetry = {};
    m_retry->stop();
    armTimers();
    if (otherLogin) {
        m_password.clear();
        lookUpPassword();
    }
    return true;
}

void SyncRunner::lookUpPassword()
{
    QString failure;
    CalendarSyncClient *sync = client(&failure);
    if (!sync || !m_setup.configured()) {
        return;
    }
    m_lookingUp = true;
    sync->readPassword(m_setup, [runner = QPointer(this), asked = m_setup](const SecretRead &read) {
        // The answer may come after the runner is gone; the QPointer is then null.
        if (!runner) {
            return;
        }
        // Cleared before the syncNow() below, or startSync() would put the sync off once more.
        runner->m_lookingUp = false;
        runner->setSecretStore(read.storeAnswered);
        // A password of another login, asked for before the set-up changed, is not this one's.
        const bool sameLogin = asked.server == runner->m_setup.server && asked.user == runner->m_setup.user;
        // A password typed while the store was being asked wins over the stored one.
        if (sameLogin && runner->m_password.isEmpty()) {
            runner->m_password = read.password;
        }
        if (runner->m_syncAfterLookUp) {
            runner->m_syncAfterLookUp = false;
            runner->syncNow();
        }
    });
}

void SyncRunner::rememberPassword(const QString &password)
{
    // Kept in memory first, so this run can sync even if the store does not take it.
    m_password = password;
    QString failure;
    if (CalendarSyncClient *sync = client(&failure)) {
        sync->storePassword(m_setup, password, [runner = QPointer(this)](bool stored) {
            if (runner) {
                runner->setSecretStore(stored);
            }
        });
    }
}

void SyncRunner::setSecretStore(bool answered)
{
    const SecretStore now = answered ? SecretStore::Answered : SecretStore::Missing;
    // The state starts as Unknown, so the first answer is signalled whichever way it goes, later
    // ones only when they differ.
    if (now != m_secretStore) {
        m_secretStore = now;
        emit secretStoreChanged(now == SecretStore::Missing);
    }
}

void SyncRunner::armTimers()
{
    if (m_setup.configured() && m_setup.intervalMinutes > 0) {
        // start() also restarts a running countdown. With the default minute of 60000 ms an
        // interval of 15 gives 900000 ms.
        m_interval->start(m_timings.minute * m_setup.intervalMinutes);
    } else {
        m_interval->stop();
    }
}

void SyncRunner::localChange()
{
    // finishSync() sets m_applying while it stores the sync's own lists; without this check their
    // change signals would count as edits and set off another sync.
    if (m_applying) {
        return;
    }
    ++m_localChanges;
    if (m_setup.configured()) {
        // Each further edit restarts the wait, so a burst of edits ends in one sync, by default 30
        // seconds after the last.
        m_afterChange->start(m_timings.afterChange);
    }
}

CalendarSyncClient *SyncRunner::client(QString *failure)
{
    CalendarSyncClient *client = m_module.client();
    if (!client) {
        *failure = m_module.failure();
    }
    return client;
}

// While a run is under way, or its result waits for a modal window, the request is queued and
// comes back through here later.
void SyncRunner::runInThread(std::function<void()> work, std::function<void()> done)
{
    if (m_thread) {
        m_waiting.append([this, work = std::move(work), done = std::move(done)] { runInThread(work, done); });
        return;
    }
    m_thread = QThread::create(std::move(work));
    // With `this` as context the lambda runs in the runner's thread, where the lists may be
    // touched.
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        // Sent just before the thread ends: it has ended once wait() returns.
        m_thread->wait();
        finishWhenNoModalWindow(done);
    });
    m_thread->start();
    emit busyChanged(true);
}

// A record dialog, a notice or an info pass holds rows of the lists while it is open, and a sync's
// new lists would move them under it: what the sync brought waits until none is open, and the
// runner stays busy meanwhile.
void SyncRunner::finishWhenNoModalWindow(const std::function<void()> &done)
{
    if (QApplication::activeModalWidget()) {
        emit heldByModalWindow();
        QTimer::singleShot(modalPoll, this, [this, done] { finishWhenNoModalWindow(done); });
        return;
    }
    delete m_thread;
    // Cleared before done(), so that a sync asked for inside it starts at once instead of queueing
    // behind a finished run.
    m_thread = nullptr;
    done();
    // done() may have started a run of its own; the queue then waits for that one to finish.
    if (!m_thread && !m_waiting.isEmpty()) {
        m_waiting.takeFirst()();
    }
    if (!m_thread) {
        emit busyChanged(false);
    }
}

void SyncRunner::discover(const SyncSetup &setup, const QString &password)
{
    QString failure;
    CalendarSyncClient *sync = client(&failure);
    if (!sync) {
        emit discovered({}, failure);
        return;
    }
    // Shared by both lambdas: the worker writes it, and it is read here only after the thread has
    // ended.
    auto found = std::make_shared<std::variant<QList<CalendarInfo>, QString>>();
    runInThread([sync, setup, password, found] { *found = sync->discover(setup, password); },
                [this, found] {
                    if (const QString *error = std::get_if<QString>(found.get())) {
                        emit discovered({}, *error);
                    } else {
                        emit discovered(std::get<QList<CalendarInfo>>(*found), {});
                    }
                });
}

void SyncRunner::syncNow()
{
    // At most one sync waits in the queue: three calls during a run lead to a single further sync,
    // which reads the records as they are when it starts.
    if (m_syncWaiting) {
        return;
    }
    if (m_thread) {
        m_syncWaiting = true;
        m_waiting.append([this] {
            m_syncWaiting = false;
            startSync();
        });
        return;
    }
    startSync();
}

void SyncRunner::startSync()
{
    // This sync covers what the two timers were waiting for. The interval timer keeps its rhythm.
    m_afterChange->stop();
    m_retry->stop();
    if (!m_setup.configured()) {
        report(QStringLiteral("Synchronizace s kalendářem není nastavena."), true);
        return;
    }
    if (m_password.isEmpty() && m_lookingUp) {
        // The secret store has not answered yet: the sync follows its answer.
        m_syncAfterLookUp = true;
        return;
    }
    if (m_password.isEmpty()) {
        report(QStringLiteral("Heslo není zadáno: zadejte je v okně Synchronizace s kalendářem."), true);
        return;
    }
    QString failure;
    CalendarSyncClient *sync = client(&failure);
    if (!sync) {
        report(failure, true);
        return;
    }
    const QDateTime now = m_clock.now();
    // Only the head of the state is loaded in this thread. The full load goes along as a function
    // that captures its path and time by value, so the worker can call it without touching the
    // runner.
    const SyncStateLoad head = loadSyncStateHead(m_statePath);
    if (!head.error.isEmpty()) {
        report(head.error, true);
        return;
    }
    const SyncRequest request{m_setup,
                              m_password,
                              head.state,
                              [path = m_statePath, now] { return loadSyncState(path, now); },
                              syncRecordsOf({m_records.tasks(), m_records.anniversaries(), m_records.plans()}),
                              RecordContext{m_formats, now, localTimeZoneId()}};
    // Compared in finishSync(): with 7 here and 8 at the end, an edit came in during the sync.
    const quint64 changesAtStart = m_localChanges;
    auto outcome = std::make_shared<SyncOutcome>();
    runInThread([sync, request, outcome] { *outcome = sync->sync(request); },
                [this, outcome, changesAtStart] { finishSync(*outcome, changesAtStart); });
}

// Applies an outcome in a fixed order: records, then the sync state, then the report. An outcome
// that is not writable changes nothing here and is tried again later.
void SyncRunner::finishSync(const SyncOutcome &outcome, quint64 changesAtStart)
{
    if (!outcome.writable) {
        report(outcome.error, true);
        retryLater();
        return;
    }
    if (outcome.localChanged && m_localChanges != changesAtStart) {
        // The user edited while the sync ran: its records are older than the store's. Nothing of it
        // is kept here; the next sync sees the server as this one left it and matches what it sent.
        syncNow();
        return;
    }
    if (outcome.localChanged) {
        const LocalRecords next = localRecordsOf(outcome.local);
        m_applying = true;
        // Each kind is compared by itself, so a sync that brought one new task sets and writes the
        // tasks and leaves the other two files alone.
        if (differs(m_records.tasks(), next.tasks, tasksOnly)) {
            m_records.setTasks(next.tasks);
            m_writers.ulozit_up(FileWriters::TabAfterWrite::Keep);
        }
        if (differs(m_records.anniversaries(), next.anniversaries, anniversariesOnly)) {
            m_records.setAnniversaries(next.anniversaries);
            m_writers.ulozit_vyr(FileWriters::TabAfterWrite::Keep);
        }
        if (differs(m_records.plans(), next.plans, plansOnly)) {
            m_records.setPlans(next.plans);
            m_writers.ulozit_plan(FileWriters::TabAfterWrite::Keep);
        }
        m_applying = false;
    }
    QString error;
    // Written after the records, so the state does not reach the disk ahead of the lists it
    // belongs to.
    if (!outcome.stateUnchanged && !saveSyncState(m_statePath, outcome.state, &error)) {
        report(QStringLiteral("Stav synchronizace nelze zapsat: ") + error, true);
        return;
    }
    // The sync may have got part of the way: its records and state are kept by now, and the report
    // shows both the summary and the error before the retry.
    if (!outcome.error.isEmpty()) {
        report(resultText(outcome.report) + u'\n' + outcome.error, true);
        retryLater();
        return;
    }
    // Success resets the doubling, so the next failure starts again from the first retry.
    m_nextRetry = {};
    report(resultText(outcome.report), false);
}

// Doubles the wait with each failure in a row. By default that is 1, 2, 4, 8 and then 15 minutes
// with an interval of 15, or 1, 2, 4, 8 and then 16 minutes with none set.
void SyncRunner::retryLater()
{
    const std::chrono::milliseconds longest = m_setup.intervalMinutes > 0
        ? m_timings.minute * m_setup.intervalMinutes
        : m_timings.firstRetry * longestRetryWithoutInterval;
    m_nextRetry = m_nextRetry.count() == 0 ? m_timings.firstRetry : std::min(m_nextRetry * 2, longest);
    m_retry->start(m_nextRetry);
}

void SyncRunner::report(const QString &text, bool failed)
{
    // Stored before the signal, so a slot that asks lastResult() or lastFailed() gets the new
    // values.
    m_lastResult = text;
    m_lastFailed = failed;
    emit resultChanged(text, failed);
}

} // namespace denovka
