#include "gui/tasks/task_alerts.h"

#include "core/app/settings_store.h"
#include "core/records/record_files.h"
#include "core/records/record_store.h"
#include "gui/app/compact_control.h"
#include "gui/app/file_writers.h"
#include "gui/app/program_end.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/app/write_failure_reports.h"
#include "gui/tasks/missed_alert_window.h"
#include "gui/tasks/task_tab.h"

#include <QFileInfo>

#include <utility>

namespace denovka {

TaskAlerts::TaskAlerts(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
                       CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers,
                       ProgramEnd &programEnd, TaskTab &taskTab, WriteFailureReports &writeFailures)
    : QObject(parent)
    , m_records(records)
    , m_settings(settings)
    , m_services(services)
    , m_compactControl(compact)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_writers(writers)
    , m_programEnd(programEnd)
    , m_taskTab(taskTab)
    , m_writeFailures(writeFailures)
{
    MediaPlayer &player = m_services.mediaPlayer;
    connect(&player, &MediaPlayer::completed, this, [this] { m_alertSounding = false; });
    connect(&player, &MediaPlayer::failed, this, [this] {
        if (std::exchange(m_alertSounding, false)) {
            m_services.beeper.beep();
        }
    });
}

void TaskAlerts::setMissedAlertWindow(const LazyWindow<TForm3> &window)
{
    m_missedAlertWindow = window;
}

TForm3 *TaskAlerts::noticeWindow()
{
    TForm3 *window = m_missedAlertWindow.get();
    if (!std::exchange(m_noticeWindowReady, true)) {
        // Modal to the user, but shown from the event loop and not run in a loop of its own, so
        // that the ticks go on announcing while a notice waits for its OK.
        window->setWindowModality(Qt::ApplicationModal);
        connect(window, &QDialog::finished, this, [this] {
            m_noticeOpen = false;
            scheduleNextNotice();
        });
    }
    return window;
}

bool TaskAlerts::startUp(const std::optional<Moment> &lastRun, const QDateTime &startMoment)
{
    // A damaged ledger is kept aside; the check then goes by the last-run moment alone.
    LedgerLoad ledger = loadLedgerFile(m_records.files().ledger, m_services.clock.now());
    if (!ledger.message.isEmpty()) {
        m_services.prompter.inform(ledger.message);
    }
    const AlertTick tick =
        m_engine.start(m_records.tasks(), lastRun, startMoment, m_services.formats, std::move(ledger.entries));
    if (tick.damagedRow) {
        endForDamagedTask();
        return false;
    }
    m_records.markTasksDone(tick.doneRows);
    writeLedger();
    queueNotices(tick.missed);
    return true;
}

void TaskAlerts::timer_upozorni()
{
    if (m_ending) {
        return;
    }
    const QDateTime now = m_services.clock.now();
    const std::optional<Moment> scannedBefore = m_engine.lastScanned();
    const AlertTick tick = m_engine.scan(now, m_records.tasks(), m_records.taskTimeIndex(), m_services.formats);
    if (tick.damagedRow) {
        endForDamagedTask();
        return;
    }
    // The flags first, then every announcement of the tick, and only then the files, once: a kill
    // before the write finds the tasks not yet done at the next start, which reports them.
    m_records.markTasksDone(tick.doneRows);
    if (!tick.seconds.isEmpty()) {
        bringUp();
    }
    for (const AlertSecond &second : tick.seconds) {
        for (const Occurrence &occurrence : second.occurrences) {
            upozorneni(occurrence);
        }
    }
    if (!tick.seconds.isEmpty() || !tick.doneRows.isEmpty()) {
        writeChangedFiles();
    }
    // The notices of a gap and the announcements reach the disk before the last-run moment passes them.
    writeLedger();
    // A clock put back is recorded at once: a start before the next minute would otherwise take the
    // later reading as the last run, and the one-off tasks before it as done.
    const bool clockWentBack = scannedBefore && Moment(now) < *scannedBefore;
    if (!tick.seconds.isEmpty() || clockWentBack) {
        m_writers.zapsat_cas();
    }
    queueNotices(tick.missed);
}

void TaskAlerts::writeLedger()
{
    if (!m_engine.ledger().changed() || m_records.noSave() || m_ending) {
        return;
    }
    const QString &path = m_records.files().ledger;
    QString error;
    if (saveLedgerFile(path, m_engine.ledger().entries(), &error)) {
        m_engine.ledgerWritten();
        m_writeFailures.succeeded(path);
    } else {
        m_writeFailures.failed(path,
                               QStringLiteral("Soubor %1 nelze uložit: %2").arg(QFileInfo(path).fileName(), error));
    }
}

Moment TaskAlerts::lastRunMoment(const QDateTime &now) const
{
    return m_engine.lastRunMoment(now);
}

void TaskAlerts::lastRunWritten(const Moment &moment)
{
    m_engine.lastRunWritten(moment);
}

void TaskAlerts::writeChangedFiles()
{
    // Each file is written when something changed it that is not yet on disk: a one-off alert's
    // mark, a failed earlier write. Each change is written when made, so an alert of a repeating
    // task normally leaves the files as they are rather than writing the same bytes again.
    if (m_records.tasksUnsaved() || !QFileInfo::exists(m_records.files().tasks)) {
        m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
    }
    if (m_records.anniversariesUnsaved()) {
        m_writers.ulozit_vyr(FileWriters::TabAfterWrite::Show);
    }
    if (m_records.plansUnsaved()) {
        m_writers.ulozit_plan(FileWriters::TabAfterWrite::Show);
    }
    if (m_records.notesUnsaved()) {
        m_writers.ulozit_pozn();
    }
}

void TaskAlerts::bringUp()
{
    // Once for all the alerts of a tick: they are one moment on screen, and every raise is a round
    // of requests to the display, which thousands of alerts in one second would wait for.
    m_host.bringToFront();
    // A notice waiting for its OK stays in sight above the window that came up.
    if (m_noticeOpen) {
        noticeWindow()->raise();
    }
    m_recordPages.showTab(RecordPages::TaskPage);
}

void TaskAlerts::upozorneni(const Occurrence &occurrence)
{
    const TaskIdentity &task = occurrence.task;
    m_taskTab.showAlert(Upominka{task.name, task.text, task.when, task.time, {}});
    m_host.notifyAlert(task.name, task.text);

    const QString sound = m_settings.getpole_lb3(SettingsLine::alert_sound);
    MediaPlayer &player = m_services.mediaPlayer;
    if (sound == u"none" || player.isPlaying() || !player.open(m_records.files().withExtension(sound))) {
        m_services.beeper.beep();
    } else {
        m_alertSounding = true;
        player.play();
    }
    // Also when a sound still playing left only the beep: the lists come back with every alert.
    m_compactControl.leaveCompactMode();
}

void TaskAlerts::queueNotices(const QList<MissedOccurrence> &notices)
{
    m_notices.append(notices);
    scheduleNextNotice();
}

void TaskAlerts::scheduleNextNotice()
{
    if (m_noticeOpen || m_noticeScheduled || m_notices.isEmpty() || m_ending || !m_missedAlertWindow.available()) {
        return;
    }
    m_noticeScheduled = true;
    QMetaObject::invokeMethod(this, &TaskAlerts::showNextNotice, Qt::QueuedConnection);
}

void TaskAlerts::showNextNotice()
{
    m_noticeScheduled = false;
    while (!m_noticeOpen && !m_notices.isEmpty() && !m_ending) {
        const MissedOccurrence next = m_notices.takeFirst();
        // A task deleted or edited since the gap has no notice any more.
        const int row = m_engine.shown(m_records.tasks(), next.occurrence);
        if (row < 0) {
            continue;
        }
        TForm3 *window = noticeWindow();
        window->zobraz_zpet_upoz(next.notice);
        m_noticeOpen = true;
        window->show();
        window->raise();
        window->activateWindow();
        if (next.occurrence.marksDone) {
            m_records.markTasksDone({row});
            m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
        }
    }
    writeLedger();
}

void TaskAlerts::endForDamagedTask()
{
    m_ending = true;
    m_notices.clear();
    // The task file is kept aside, never destroyed.
    m_services.prompter.inform(setDamagedRecordFileAside(m_records.files().tasks, m_services.clock.now()));
    m_records.setTasks({});
    m_taskTab.refreshList();
    m_programEnd.endWithoutSaving();
}

} // namespace denovka
