#include "gui/calendar/name_day_file_choice.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "gui/app/main_window_commands.h"
#include "gui/app/services.h"

#include <QFileInfo>

namespace denovka {

namespace {

const QString pickerCaption = QStringLiteral("Nahrát jazykovou mutaci");
const QString pickerFilter = QStringLiteral("Soubory s jazykem kalendáře (*.zyk)");

} // namespace

NameDayFileChoice::NameDayFileChoice(QObject *parent, NameDayCalendar &nameDays, Today &today, SettingsStore &settings,
                                     MainWindowCommands &commands, Services &services)
    : QObject(parent)
    , m_nameDays(nameDays)
    , m_today(today)
    , m_settings(settings)
    , m_commands(commands)
    , m_services(services)
{ }

void NameDayFileChoice::nacist_kalendar()
{
    // A program that is about to end reads nothing more, asks for nothing and writes no settings.
    if (m_commands.ending()) {
        return;
    }
    if (m_settings.getpole_lb3(SettingsLine::name_day_file).isEmpty()) {
        m_commands.ini_nacti();
    }
    const QString dataDirectory = m_settings.files().dataDirectory;
    // The settings read just now may be damaged, which ends the program too.
    if (m_commands.ending()) {
        return;
    }
    if (!QFileInfo(m_settings.getpole_lb3(SettingsLine::name_day_file)).isFile()) {
        m_services.prompter.ask(Prompt{QStringLiteral("Soubor s kalendářem nebyl nalezen, prosím zvolte ho."),
                                       QStringLiteral("Denovka"), QMessageBox::Critical});
        m_settings.setPole_lb3(SettingsLine::name_day_file, dataDirectory + defaultNameDayFileName);
        const QString chosen = m_services.filePicker.openFile(pickerCaption, dataDirectory, pickerFilter);
        if (!chosen.isEmpty()) {
            m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
        }
        m_commands.ini_uloz();
    }

    const QString path = m_settings.getpole_lb3(SettingsLine::name_day_file);
    QString error;
    if (!m_nameDays.load(path, &error)) {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, error));
    }
}

void NameDayFileChoice::jazykClick()
{
    const QString chosen =
        m_services.filePicker.openFile(pickerCaption, m_settings.files().dataDirectory, pickerFilter);
    if (chosen.isEmpty()) {
        return;
    }
    m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
    nacist_kalendar();
    m_commands.showDatePanelText(QStringLiteral("\nNačítání kalendáře, prosím čekejte."), QString());
    m_today.Nyni(m_services.clock.now().date());
}

} // namespace denovka
