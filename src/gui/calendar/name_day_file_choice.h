#pragma once

#include <QObject>

namespace denovka {

class FileWriters;
class NameDayCalendar;
class ProgramEnd;
struct Services;
class SettingsStore;
class Today;
class WindowHost;

// Which name-day file the run uses: the one the settings name, read at start, or another the user
// picks from the menu, the name search window or the calendar.
class NameDayFileChoice final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDayFileChoice)

public:
    NameDayFileChoice(QObject *parent, NameDayCalendar &nameDays, Today &today, SettingsStore &settings,
                      WindowHost &host, FileWriters &writers, ProgramEnd &programEnd, Services &services);

    // Reads the file named in the settings, asking for one where it is missing.
    void nacist_kalendar();
    // Lets the user pick another file; today's texts follow it.
    void chooseFile();

private:
    NameDayCalendar &m_nameDays;
    Today &m_today;
    SettingsStore &m_settings;
    WindowHost &m_host;
    FileWriters &m_writers;
    ProgramEnd &m_programEnd;
    Services &m_services;
};

} // namespace denovka
