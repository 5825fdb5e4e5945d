#include "gui/calendar/name_search_window.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "gui/app/main_window_commands.h"

#include <QFileInfo>

namespace denovka {

TForm_jmena::TForm_jmena(QWidget *parent, SettingsStore &settings, MainWindowCommands &commands, Services &services)
    : QDialog(parent)
    , m_settings(settings)
    , m_commands(commands)
    , m_services(services)
{
    setObjectName(QStringLiteral("TForm_jmena"));
    setWindowTitle(QStringLiteral("Denovka: Jména"));
    nacist_kalendar();
}

void TForm_jmena::nacist_kalendar()
{
    m_nameDays.names.clear();
    m_nameDays.holidays.clear();
    if (m_settings.getpole_lb3(SettingsLine::name_day_file).isEmpty()) {
        m_commands.ini_nacti();
    }
    const QString dataDirectory = m_settings.files().dataDirectory;
    // A program that is about to end asks for nothing and writes no settings.
    if (m_commands.ending()) {
        return;
    }
    if (!QFileInfo(m_settings.getpole_lb3(SettingsLine::name_day_file)).isFile()) {
        m_services.prompter.ask(Prompt{QStringLiteral("Soubor s kalendářem nebyl nalezen, prosím zvolte ho."),
                                       QStringLiteral("Denovka"), QMessageBox::Critical});
        m_settings.setPole_lb3(SettingsLine::name_day_file, dataDirectory + defaultNameDayFileName);
        const QString chosen = m_services.filePicker.openFile(QStringLiteral("Nahrát jazykovou mutaci"), dataDirectory,
                                                              QStringLiteral("Soubory s jazykem kalendáře (*.zyk)"));
        if (!chosen.isEmpty()) {
            m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
        }
        m_commands.ini_uloz();
    }

    const QString path = m_settings.getpole_lb3(SettingsLine::name_day_file);
    QString error;
    std::optional<NameDayCalendar> read = readNameDayFile(path, &error);
    if (!read) {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, error));
        return;
    }
    m_nameDays = std::move(*read);
}

} // namespace denovka
