#pragma once

#include "core/tasks/alert_scanner.h"
#include "core/tasks/missed_alerts.h"

#include <QObject>

namespace denovka {

class MainWindowCommands;
class RecordStore;
class SettingsStore;
class TaskTab;
class TForm3;
struct Services;

// The alert engine of the main window: each tick scans the seconds the clock passed for due tasks
// and announces them; the tasks missed meanwhile are reported in the missed-alert window.
class TaskAlerts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAlerts)

public:
    TaskAlerts(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
               MainWindowCommands &commands, TaskTab &taskTab);

    void setMissedAlertWindow(TForm3 *window) { m_missedAlertWindow = window; }

    // The scan of one tick.
    void timer_upozorni();
    // The first tick scans from the moment after `lastScanned` on.
    void resumeAfter(const QDateTime &lastScanned);
    // Shows each task that fell due between the two moments; false when a task is damaged and the program ends.
    bool reportMissedAlerts(const Moment &last, const Moment &now);

private:
    // Announces a due task; a copy, as the boxes of a failed write may let the list change.
    void upozorneni(Upominka task);

    RecordStore &m_records;
    SettingsStore &m_settings;
    Services &m_services;
    MainWindowCommands &m_commands;
    TaskTab &m_taskTab;
    TForm3 *m_missedAlertWindow = nullptr;
    AlertScanner m_scanner;
    bool m_scanning = false;
};

} // namespace denovka
