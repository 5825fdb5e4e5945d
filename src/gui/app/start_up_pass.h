#pragma once

#include "core/tasks/missed_alerts.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace denovka {

class FileWriters;
class MainMenu;
class ProgramEnd;
class RecordStore;
struct Services;
class SettingsStore;
class SkinMenu;
class SkinStore;
class TaskAlerts;

// The main window's first showing: the user skins loaded, the settings read and checked and
// applied with the chosen skin, old records deleted, missed alerts reported, the timer started and
// the last-run moment recorded.
class StartUpPass final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartUpPass)

public:
    struct Parts
    {
        MainMenu &menu;
        TaskAlerts &alerts;
        SkinStore &skins;
        SkinMenu &skinMenu;
        // Shows the clock in a style of the settings (0, 1 or 2).
        std::function<void(int)> selectClockStyle;
        // Closes the main window once the event loop runs.
        std::function<void()> closeWindow;
        std::function<void()> startTimer;
    };

    StartUpPass(QObject *parent, RecordStore &records, SettingsStore &settings, Services &services,
                FileWriters &writers, ProgramEnd &programEnd, Parts parts);

    // Reads the settings file and reports what went wrong with it.
    void ini_nacti();
    // The pass; when it returns, the first tick may come.
    void run();
    void po_vytvor_smaz_stare();

    QDateTime startMoment() const { return m_startMoment; }
    // The settings file has the wrong number of lines: the program ends, writing only the notes.
    bool settingsDamaged() const { return m_settingsDamaged; }

private:
    void loadUserSkins();
    void writeBackRepairedPlans();
    void applySettingsCheck();

    RecordStore &m_records;
    SettingsStore &m_settings;
    Services &m_services;
    FileWriters &m_writers;
    ProgramEnd &m_programEnd;
    Parts m_parts;
    QDateTime m_startMoment;
    bool m_settingsDamaged = false;
    bool m_settingsFailureShown = false;
    bool m_closeAtEnd = false;
    std::optional<Moment> m_lastRun; // the last-run moment read from the settings
};

} // namespace denovka
