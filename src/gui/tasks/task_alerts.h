#pragma once

#include "core/tasks/alert_engine.h"
#include "gui/widgets/lazy_window.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <optional>

namespace denovka {

class CompactControl;
class FileWriters;
class ProgramEnd;
class RecordPages;
class RecordStore;
struct Services;
class SettingsStore;
class TForm3;
class TaskTab;
class WindowHost;
class WriteFailureReports;

// The alert engine in the main window: each tick announces every occurrence the clock passed,
// once, and the occurrences missed over a gap (or while the program was closed) are reported in
// the missed-alert window, one notice after the other, while the ticks go on announcing.
class TaskAlerts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAlerts)

public:
    TaskAlerts(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
               CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers,
               ProgramEnd &programEnd, TaskTab &taskTab, WriteFailureReports &writeFailures);

    void setMissedAlertWindow(const LazyWindow<TForm3> &window);

    // The start-up check between the last-run moment (nothing on a first start) and the start
    // moment, after the notices the ledger file kept waiting: the tasks due before it are marked,
    // its notices wait for the event loop. The first tick scans from the start moment on. False
    // when a task is damaged and the program ends.
    bool startUp(const std::optional<Moment> &lastRun, const QDateTime &startMoment);
    // The scan of one tick.
    void timer_upozorni();

    // Writes the ledger file when its entries changed since the last write.
    void writeLedger();
    // What may be written as the last-run moment now: never past a notice not yet safe on disk.
    Moment lastRunMoment(const QDateTime &now) const;
    // The last-run moment on disk is now `moment`.
    void lastRunWritten(const Moment &moment);

private:
    // The window up from wherever it was, on the task tab.
    void bringUp();
    // Announces one occurrence once the window is up: panel, sound, the full window.
    void upozorneni(const Occurrence &occurrence);
    void writeChangedFiles();
    void queueNotices(const QList<MissedOccurrence> &notices);
    void scheduleNextNotice();
    // The notice window, readied for its notices when it is made.
    TForm3 *noticeWindow();
    void showNextNotice();
    void endForDamagedTask();

    RecordStore &m_records;
    SettingsStore &m_settings;
    Services &m_services;
    CompactControl &m_compactControl;
    WindowHost &m_host;
    RecordPages &m_recordPages;
    FileWriters &m_writers;
    ProgramEnd &m_programEnd;
    TaskTab &m_taskTab;
    WriteFailureReports &m_writeFailures;
    LazyWindow<TForm3> m_missedAlertWindow;
    bool m_noticeWindowReady = false;
    AlertEngine m_engine;
    QList<MissedOccurrence> m_notices; // in the order they are shown
    bool m_noticeOpen = false;
    bool m_noticeScheduled = false;
    bool m_ending = false; // a damaged task was found: nothing more is scanned or shown
    // The player plays an alert's sound: a sound that fails on the way still gets its beep.
    bool m_alertSounding = false;
};

} // namespace denovka
