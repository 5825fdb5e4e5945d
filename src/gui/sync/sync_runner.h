#pragma once

#include "core/sync/sync_client.h"
#include "platform/loaded_sync.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QThread;
class QTimer;

namespace denovka {

class Clock;
class FileWriters;
class RecordStore;
struct SystemFormats;

// How long the timed runs wait; tests make them short.
struct SyncTimings
{
    std::chrono::milliseconds afterChange{30000}; // a local change settles before it is sent
    std::chrono::milliseconds minute{60000}; // the unit of the set-up's interval
    std::chrono::milliseconds firstRetry{60000}; // after a failure; doubled up to the interval
};

// The syncs of one run. Each runs in a thread of its own on copies of the records, so neither the
// window nor an alert waits for the server; its result comes back to this thread and goes into the
// store through its mutators and into the files through the writers, so the tabs, panels and
// alerts follow as after any other edit. One sync or discovery runs at a time; the next waits.
class SyncRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SyncRunner)

public:
    SyncRunner(QObject *parent, RecordStore &records, FileWriters &writers, Clock &clock, const SystemFormats &formats,
               const QString &moduleDirectory, SyncTimings timings = {});
    ~SyncRunner() override;

    void setTimings(const SyncTimings &timings)
    {
        m_timings = timings;
        armTimers();
    }

    const SyncSetup &setup() const { return m_setup; }
    // The set-up as read from its file, or the reason why it could not be.
    QString setupError() const { return m_setupError; }
    [[nodiscard]] bool saveSetup(const SyncSetup &setup, QString *error);

    // The password for the syncs of this run, kept in memory and given to the desktop's secret
    // store for the runs to come.
    void rememberPassword(const QString &password);
    bool hasPassword() const { return !m_password.isEmpty(); }
    // A secret store was asked and none answered: the password is typed in each run.
    bool secretStoreMissing() const { return m_secretStore == SecretStore::Missing; }

    void syncNow();
    void discover(const SyncSetup &setup, const QString &password);

    bool busy() const { return m_thread != nullptr; }
    // The last sync's result in words, and whether it failed.
    QString lastResult() const { return m_lastResult; }
    bool lastFailed() const { return m_lastFailed; }

signals:
    void resultChanged(const QString &text, bool failed);
    void discovered(const QList<CalendarInfo> &calendars, const QString &error);
    void busyChanged(bool busy);
    void secretStoreChanged(bool missing);
    // A finished run waits for the modal windows to close before it touches the lists.
    void heldByModalWindow();

private:
    enum class SecretStore { Unknown, Answered, Missing };

    void loadSetup();
    void lookUpPassword();
    void setSecretStore(bool answered);
    void armTimers();
    void localChange();
    void runQueued();
    void startSync();
    void finishSync(const SyncOutcome &outcome, quint64 changesAtStart);
    void report(const QString &text, bool failed);
    void retryLater();
    // Runs `work` in a thread of its own and `done` here once it ended.
    void runInThread(std::function<void()> work, std::function<void()> done);
    void finishWhenNoModalWindow(const std::function<void()> &done);
    CalendarSyncClient *client(QString *failure);

    RecordStore &m_records;
    FileWriters &m_writers;
    Clock &m_clock;
    const SystemFormats &m_formats;
    SyncModule m_module;
    SyncTimings m_timings;
    QString m_setupPath;
    QString m_statePath;
    SyncSetup m_setup;
    QString m_setupError;
    QString m_password;
    SecretStore m_secretStore = SecretStore::Unknown;
    bool m_lookingUp = false;
    bool m_syncAfterLookUp = false;
    QThread *m_thread = nullptr;
    QList<std::function<void()>> m_waiting;
    bool m_syncWaiting = false;
    bool m_applying = false;
    quint64 m_localChanges = 0; // of the synced kinds, counted to see a change during a sync
    QTimer *m_afterChange = nullptr;
    QTimer *m_interval = nullptr;
    QTimer *m_retry = nullptr;
    std::chrono::milliseconds m_nextRetry{0};
    QString m_lastResult;
    bool m_lastFailed = false;
};

} // namespace denovka
