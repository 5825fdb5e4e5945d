#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace denovka {

class AnniversaryTab;
class ClockPanel;
class DatePanel;
class FileWriters;
class MainWindowColours;
class NameDayCalendar;
class PlanTab;
class SettingsStore;
class TaskAlerts;
class Today;
class TrayIcon;
struct Services;

// The main timer: a tick just after each whole second that moves the clock, makes the date panel
// and the record panels afresh on the first tick and on each new day, minimises after the start
// where the settings ask for it, runs the alerts and records the last-run moment once a minute.
class FrameTick final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameTick)

public:
    struct Parts
    {
        QWidget &window;
        Services &services;
        SettingsStore &settings;
        Today &today;
        const NameDayCalendar &nameDays;
        ClockPanel &clock;
        DatePanel &datePanel;
        PlanTab &planTab;
        AnniversaryTab &anniversaryTab;
        MainWindowColours &colours;
        TrayIcon &tray;
        TaskAlerts &alerts;
        FileWriters &writers;
    };

    FrameTick(QObject *parent, Parts parts);

    // The first tick comes soon after the start-up pass.
    void start();
    void Timer1Timer();

private:
    void scheduleNext();
    void rebuildDatePanel();

    Parts m_parts;
    QTimer m_timer;
    bool m_firstTick = true;
    bool m_datePanelRefresh = true;
};

} // namespace denovka
