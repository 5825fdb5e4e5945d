#pragma once

#include "core/calendar/name_day_calendar.h"
#include "gui/app/services.h"
#include "platform/loaded_calendar.h"

#include <QObject>

class QAction;

namespace denovka {

class FileWriters;
class ImportSummaryWindow;
class MainMenu;
class RecordStore;
class WindowHost;
struct ImportPlan;

// "Exportovat do iCalendar..." and "Importovat z iCalendar..." of "Funkce". The iCalendar module is
// loaded with the first of them.
class CalendarExchangeMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarExchangeMenu)

public:
    // The module lies in `moduleDirectory`, beside the executable.
    CalendarExchangeMenu(QWidget *window, MainMenu &menu, RecordStore &records, WindowHost &host, FileWriters &writers,
                         const NameDayCalendar &nameDays, Services &services, const QString &moduleDirectory);
    ~CalendarExchangeMenu() override;

    QAction *exportAction() const { return m_export; }
    QAction *importAction() const { return m_import; }

    void exportClick();
    void importClick();

private:
    CalendarCodec *codec();
    void add(const ImportPlan &plan);

    QWidget *m_window;
    RecordStore &m_records;
    WindowHost &m_host;
    FileWriters &m_writers;
    const NameDayCalendar &m_nameDays;
    Services &m_services;
    CalendarModule m_module;
    QAction *m_export = nullptr;
    QAction *m_import = nullptr;
    ImportSummaryWindow *m_summary = nullptr; // made at the first import
};

} // namespace denovka
