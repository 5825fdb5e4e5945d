#pragma once

#include <QObject>

namespace denovka {

class MainWindowCommands;
class NameDayCalendar;
class SettingsStore;
class Today;
struct Services;

// Which name-day file the run uses: the one the settings name, read at start, or another the user
// picks from the menu, the name search window or the calendar.
class NameDayFileChoice final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDayFileChoice)

public:
    NameDayFileChoice(QObject *parent, NameDayCalendar &nameDays, Today &today, SettingsStore &settings,
                      MainWindowCommands &commands, Services &services);

    // Reads the file named in the settings, asking for one where it is missing.
    void nacist_kalendar();
    // Lets the user pick another file; today's texts follow it.
    void jazykClick();

private:
    NameDayCalendar &m_nameDays;
    Today &m_today;
    SettingsStore &m_settings;
    MainWindowCommands &m_commands;
    Services &m_services;
};

} // namespace denovka
