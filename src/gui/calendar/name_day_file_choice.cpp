/*
 * Decides which name-day file is loaded and keeps its path in the settings. Loading takes that
 * path, asks for another when no such file exists, and hands the result to NameDayCalendar::load.
 * A file picked by the user is first stored in the settings and then goes through the same
 * loading, so the settings entry is the only link between the two methods.
 */
#include "gui/calendar/name_day_file_choice.h"

#include "core/app/settings.h"
#include "core/app/settings_store.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "gui/app/file_writers.h"
#include "gui/app/program_end.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"

#include <QFileInfo>

namespace denovka {

namespace {

const QString pickerCaption = QStringLiteral("Nahrát jazykovou mutaci");
const QString pickerFilter = QStringLiteral("Soubory s jazykem kalendáře (*.zyk)");

} // namespace

NameDayFileChoice::NameDayFileChoice(QObject *parent, NameDayCalendar &nameDays, Today &today, SettingsStore &settings,
                                     WindowHost &host, FileWriters &writers, ProgramEnd &programEnd, Services &services)
    : QObject(parent)
    , m_nameDays(nameDays)
    , m_today(today)
    , m_settings(settings)
    , m_host(host)
    , m_writers(writers)
    , m_programEnd(programEnd)
    , m_services(services)
{ }

void NameDayFileChoice::nacist_kalendar()
{
    // A program that is about to end reads nothing more, asks for nothing and writes no settings.
    if (m_programEnd.ending()) {
        return;
    }
    // The settings are read here only while the path is empty, so a path that chooseFile has just
    // stored is kept.
    if (m_settings.getpole_lb3(SettingsLine::name_day_file).isEmpty()) {
        m_writers.ini_nacti();
    }
    const QString dataDirectory = m_settings.files().dataDirectory;
    // The settings read just now may be damaged, which ends the program too.
    if (m_programEnd.ending()) {
        return;
    }
    if (!QFileInfo(m_settings.getpole_lb3(SettingsLine::name_day_file)).isFile()) {
        m_services.prompter.ask(Prompt{QStringLiteral("Soubor s kalendářem nebyl nalezen, prosím zvolte ho."),
                                       QStringLiteral("Denovka"), QMessageBox::Critical});
        // The default path is stored before the picker opens: if the user cancels, it stays in
        // place and ini_uloz still writes it.
        m_settings.setPole_lb3(SettingsLine::name_day_file, dataDirectory + defaultNameDayFileName);
        const QString chosen = m_services.filePicker.openFile(pickerCaption, dataDirectory, pickerFilter);
        if (!chosen.isEmpty()) {
            m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
        }
        m_writers.ini_uloz();
    }

    // Taken from the settings again, as the branch above may have replaced the path.
    const QString path = m_settings.getpole_lb3(SettingsLine::name_day_file);
    QString error;
    if (!m_nameDays.load(path, &error)) {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, error));
    }
}

void NameDayFileChoice::chooseFile()
{
    const QString chosen =
        m_services.filePicker.openFile(pickerCaption, m_settings.files().dataDirectory, pickerFilter);
    if (chosen.isEmpty()) {
        return;
    }
    // Must come before nacist_kalendar, which gets the path from the settings and not as an
    // argument.
    m_settings.setPole_lb3(SettingsLine::name_day_file, chosen);
    nacist_kalendar();
    m_host.showDatePanelText(QStringLiteral("\nNačítání kalendáře, prosím čekejte."), QString());
    m_today.Nyni(m_services.clock.now().date());
}

} // namespace denovka
