#pragma once

#include "core/calendar/name_day_file.h"
#include "gui/app/services.h"

#include <QDialog>

namespace denovka {

class MainWindowCommands;
class SettingsStore;

// Search of name days by name or by day; it also holds the name-day file for the calendar
// and the date panel.
class TForm_jmena final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_jmena)

public:
    // Creating the window reads the name-day file named in the settings.
    TForm_jmena(QWidget *parent, SettingsStore &settings, MainWindowCommands &commands, Services &services);

    void nacist_kalendar();
    QString getJazyk() const { return m_nameDays.language; }
    const NameDayCalendar &nameDays() const { return m_nameDays; }

private:
    SettingsStore &m_settings;
    MainWindowCommands &m_commands;
    Services &m_services;
    NameDayCalendar m_nameDays;
};

} // namespace denovka
