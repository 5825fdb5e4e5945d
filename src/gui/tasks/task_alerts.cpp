#include "gui/tasks/task_alerts.h"

#include "core/app/settings_store.h"
#include "core/records/record_files.h"
#include "core/records/record_store.h"
#include "core/tasks/due_test.h"
#include "core/tasks/repeat_code.h"
#include "gui/app/main_window_commands.h"
#include "gui/app/services.h"
#include "gui/tasks/missed_alert_window.h"
#include "gui/tasks/task_tab.h"

#include <QFileInfo>

namespace denovka {

TaskAlerts::TaskAlerts(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
                       MainWindowCommands &commands, TaskTab &taskTab)
    : QObject(parent)
    , m_records(records)
    , m_settings(settings)
    , m_services(services)
    , m_commands(commands)
    , m_taskTab(taskTab)
{ }

void TaskAlerts::resumeAfter(const QDateTime &lastScanned)
{
    m_scanner.resumeAfter(lastScanned);
}

void TaskAlerts::timer_upozorni()
{
    // A tick inside a box that this scan opened leaves its seconds to the next tick.
    if (m_scanning) {
        return;
    }
    m_scanning = true;
    const QList<QDateTime> seconds = m_scanner.secondsToScan(m_services.clock.now());
    // After a sleep or a jump of the clock, the tasks that fell due meanwhile are reported once each,
    // as at start; those whose owner chose not to hear of missed ones stay silent.
    if (const std::optional<ScanGap> gap = m_scanner.lastGap()) {
        if (!reportMissedAlerts(Moment(gap->from), Moment(gap->to))) {
            m_scanning = false;
            return;
        }
        m_commands.ulozit_up();
        m_commands.zapsat_cas();
    }
    for (const QDateTime &second : seconds) {
        const DueMoment moment(second, m_services.formats);
        for (const int row : m_records.dueTaskRows(moment)) {
            // An announced one-off task is done, for the missed-alert check and the deletion alike.
            if (!decodeRepeatCode(m_records.tasks().at(row).when)) {
                m_records.changeTask(row, [](Upominka &task) { task.retro_check = QStringLiteral("1"); });
            }
            upozorneni(m_records.tasks().at(row));
        }
    }
    m_scanning = false;
}

void TaskAlerts::upozorneni(Upominka task)
{
    // Each file is written when something changed it that is not yet on disk: a one-off alert's
    // mark, a failed earlier write. Each change is written when made, so an alert of a repeating
    // task normally leaves the files as they are rather than writing the same bytes again.
    if (m_records.tasksUnsaved() || !QFileInfo::exists(m_records.files().tasks)) {
        m_commands.ulozit_up();
    }
    if (m_records.anniversariesUnsaved()) {
        m_commands.ulozit_vyr();
    }
    if (m_records.plansUnsaved()) {
        m_commands.ulozit_plan();
    }
    if (m_records.notesUnsaved()) {
        m_commands.ulozit_pozn();
    }
    m_commands.zapsat_cas();
    m_commands.notifyAlert(task.name, task.text);
    m_commands.bringToFront();
    m_taskTab.showAlert(task);
    m_commands.showTab(MainWindowCommands::TaskPage);

    const QString sound = m_settings.getpole_lb3(SettingsLine::alert_sound);
    MediaPlayer &player = m_services.mediaPlayer;
    if (sound == u"none" || player.isPlaying() || !player.open(m_records.files().withExtension(sound))) {
        m_services.beeper.beep();
    } else {
        player.play();
    }
    if (m_commands.isCompact()) {
        m_commands.Skrtkolnek1Click();
    }
}

bool TaskAlerts::reportMissedAlerts(const Moment &last, const Moment &now)
{
    const MissedAlertCheck check = checkMissedAlerts(m_records.tasks(), last, now, m_services.formats);
    for (const int row : check.doneRows) {
        m_records.changeTask(row, [](Upominka &task) { task.retro_check = QStringLiteral("1"); });
    }
    for (const MissedAlertNotice &notice : check.notices) {
        m_missedAlertWindow->zobraz_zpet_upoz(notice);
        m_missedAlertWindow->exec();
    }
    if (!check.damagedRow) {
        return true;
    }
    // The task file is kept aside, never destroyed.
    m_services.prompter.inform(setDamagedRecordFileAside(m_records.files().tasks, m_services.clock.now()));
    m_records.setTasks({});
    m_taskTab.refreshTaskList();
    m_commands.endWithoutSaving();
    return false;
}

} // namespace denovka
