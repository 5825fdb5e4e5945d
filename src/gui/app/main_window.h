#pragma once

#include "core/app/settings_store.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "core/records/record_file_loads.h"
#include "core/records/record_store.h"
#include "core/skins/skin_store.h"
#include "gui/app/clock_panel.h"
#include "gui/app/compact_control.h"
#include "gui/app/file_writers.h"
#include "gui/app/program_end.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/app/window_host.h"
#include "gui/widgets/lazy_window.h"

#include <QMainWindow>

#include <memory>

namespace denovka {

class AnniversaryTab;
class CompactMode;
class DatePanel;
class FrameFiles;
class FrameTick;
class GradientTabWidget;
class MainMenu;
class MainWindowColours;
class NameDayFileChoice;
class NoteTab;
class PlanTab;
class SkinMenu;
class StartUpPass;
class TAboutBox;
class TForm2;
class TForm3;
class TForm5;
class TForm_jmena;
class TaskAlerts;
class TaskTab;
class Tnova_pozn;
class Tnove_vyr;
class Tnovy_plan;
class Tplan_uprav;
class Tpozn_uprav;
class TrayIcon;
class Trozvrh;
class Tuprav;
class Tvyr_uprav;
class Tvytvor;
class WriteFailureReports;

// The windows made after the main window that it works with, each at its first showing.
struct Companions
{
    LazyWindow<TForm_jmena> nameSearch;
    LazyWindow<TForm2> calendar;
    LazyWindow<TAboutBox> about;
    LazyWindow<Tvytvor> newTask;
    LazyWindow<Tuprav> editTask;
    LazyWindow<TForm3> missedAlert;
    LazyWindow<TForm5> autoDelete;
    LazyWindow<Tnova_pozn> newNote;
    LazyWindow<Tpozn_uprav> editNote;
    LazyWindow<Tnove_vyr> newAnniversary;
    LazyWindow<Tvyr_uprav> editAnniversary;
    LazyWindow<Tnovy_plan> newPlan;
    LazyWindow<Tplan_uprav> editPlan;
    LazyWindow<Trozvrh> schedule;
};

// The main window: a frame of the clock, the date panel, the menu and the four tabs, holding the
// record and settings stores, the name days and today for the whole run and deciding the order of
// things: the start-up pass at the first showing, the work of each tick, the writes of closing.
class TForm1 final : public QMainWindow, public WindowHost, public RecordPages, public CompactControl, public ProgramEnd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    // Creating the window names the data files after the executable, loads the records (or takes
    // those of `startedLoads`, begun for the same files before the window) and the name days, and
    // words today's texts.
    TForm1(Services &services, const QString &executablePath, RecordFileLoads *startedLoads = nullptr);
    ~TForm1() override;

    void setCompanions(const Companions &companions);

    RecordStore &records() { return m_records; }
    const RecordStore &records() const { return m_records; }
    SettingsStore &settings() { return m_settings; }
    const SettingsStore &settings() const { return m_settings; }
    const DataFiles &dataFiles() const { return m_records.files(); }
    SkinStore &skins() { return m_skins; }
    const SkinStore &skins() const { return m_skins; }
    MainMenu &menu() const { return *m_menu; }
    MainWindowColours &colours() const { return *m_colours; }
    SkinMenu &skinMenu() const { return *m_skinMenu; }
    NameDayCalendar &nameDays() { return m_nameDays; }
    Today &today() { return m_today; }
    NameDayFileChoice &nameDayFileChoice() const { return *m_nameDayFileChoice; }
    FileWriters &writers() const;
    TrayIcon &tray() const { return *m_tray; }

    QDateTime startMoment() const;
    // A damaged or unreadable record file was found: the program ends once the event loop
    // runs, after the rest of the start-up and without the writes of closing.
    bool endRequested() const { return m_endRequested; }

    // The running copy's answer to another start of the program.
    void answerSecondStart();
    // The desktop session ends (a log-out, a closing signal): the program ends as by "Konec".
    void endOfSession();

    // The roles the parts and the windows around it take.
    void showTab(int index) override;
    // Every tab's page made now rather than at its first showing, for whoever looks for its widgets.
    void buildAllPages();
    void showCentred(QDialog *window, bool modal) override;
    void bringToFront() override;
    void notifyAlert(const QString &name, const QString &text) override;
    bool isCompact() const override;
    void leaveCompactMode() override;
    void showDatePanelText(const QString &text, const QString &hint) override;
    OtherWindowColours otherWindowColours(int switchLine) const override;
    void focusTaskList() override;
    void refreshRecordPanels() override;
    void focusAnniversaryList() override;
    void focusPlanList() override;
    void endWithoutSaving() override;
    bool ending() const override;

    // Shows the window, centred on its screen, unless the start-up already knows that the program
    // ends; then it ends it (the notes written when the settings file was damaged) and returns false.
    bool showAtStart();

    // Commands of the main menu.
    void Skrtkolnek1Click();
    void Skrtpanelsdaten1Click();
    void Kalend1Click();
    void Kestnjmna1Click();
    void Oprogramu1Click();
    void prodlevaClick();
    void rozvrh_showClick();
    void Ana1Click();
    void Digit_sClick();
    void Digit_bezClick();

    // The main timer's work of one tick.
    void Timer1Timer();
    int clockStyle() const { return m_clock->style(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A restore or an activation colours the menu bar again.
    void changeEvent(QEvent *event) override;

private:
    void loadRecordFiles(RecordFileLoads *startedLoads);
    void buildParts();
    void connectMenu();
    void selectClockStyle(ClockPanel::Style style);
    void showCurrentTime();

    Services &m_services;
    RecordStore m_records;
    SettingsStore m_settings;
    SkinStore m_skins;
    NameDayCalendar m_nameDays;
    Today m_today;
    Companions m_companions;

    QWidget *m_client = nullptr;
    MainMenu *m_menu = nullptr;
    ClockPanel *m_clock = nullptr;
    DatePanel *m_datePanel = nullptr;
    GradientTabWidget *m_pages = nullptr;
    AnniversaryTab *m_anniversaryTab = nullptr;
    TaskTab *m_taskTab = nullptr;
    PlanTab *m_planTab = nullptr;
    NoteTab *m_noteTab = nullptr;
    CompactMode *m_compact = nullptr;
    TaskAlerts *m_alerts = nullptr;
    MainWindowColours *m_colours = nullptr;
    SkinMenu *m_skinMenu = nullptr;
    StartUpPass *m_startUp = nullptr;
    WriteFailureReports *m_writeFailures = nullptr;
    std::unique_ptr<FrameFiles> m_files;
    TrayIcon *m_tray = nullptr;
    NameDayFileChoice *m_nameDayFileChoice = nullptr;
    FrameTick *m_tick = nullptr;

    bool m_firstShow = true;
    bool m_endRequested = false;
};

} // namespace denovka
