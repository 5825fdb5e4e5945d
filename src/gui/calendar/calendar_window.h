#pragma once

#include "core/calendar/day_texts.h"
#include "core/calendar/month_layout.h"
#include "core/records/records.h"
#include "gui/widgets/info_window_pass.h"
#include "gui/widgets/lazy_dialog.h"

#include <QDate>

#include <functional>

class QComboBox;
class QLabel;

namespace denovka {

class CalendarColourMenu;
class ClickLabel;
class MainWindowCommands;
class RecordStore;
class SettingsStore;
class TCalendarByBrenk_update;
class TForm_jmena;
class YearChooser;
struct Services;

// The month calendar: days of anniversaries and tasks and weeks of plans marked in the grid, a
// selected day or week explained through the info windows, the colours of the grid. It also words
// today's line and tomorrow's name days for the date panel, at creation and on each new day. Its
// controls are made when it is first shown.
class TForm2 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    // The info windows the passes show, each through the info window contract.
    struct InfoWindows
    {
        InfoWindowPass<RVyroci> *anniversaries = nullptr;
        InfoWindowPass<Upominka> *tasks = nullptr;
        InfoWindowPass<RPlan> *plans = nullptr;
    };

    TForm2(QWidget *parent, RecordStore &records, SettingsStore &settings, MainWindowCommands &commands,
           TForm_jmena &nameSearch, Services &services);
    ~TForm2() override;

    // A pass whose window is missing shows nothing.
    void setInfoWindows(const InfoWindows &windows) { m_infoWindows = windows; }

    // Takes today's date and rebuilds today's texts; a closed calendar moves to today. The main
    // timer then rebuilds its panels.
    void Nyni();
    QDate today() const { return m_today; }
    const DayTexts &dayTexts() const { return m_texts; }
    QString getSvatek_zitra() const { return m_texts.tomorrowNameDay; }
    // True once after each Nyni: the main timer's signal to rebuild the date panel.
    bool takeNewDayMarker() { return std::exchange(m_newDayMarker, false); }

    // The grid, made with the controls.
    TCalendarByBrenk_update *calendar();

    // Day 1 of the month and year of the choosers.
    void zobraz();
    void ComboBox1Change();
    void SpinEdit2Change();
    void SpinEdit2Exit();
    // Back to today's month with today selected.
    void Label5Click();
    // Another name-day file.
    void Label7Click();
    // A new selection in the grid: the name days of a day and its info windows, or the plans of a week.
    void Calendar1Change();
    // The window's opening: the marks of the shown month and the info windows of the selected day.
    void FormActivate();

    void nacti_vyroci();
    void nacti_upominky();
    void nacti_plan();
    void hint_vyroci();
    void hint_upominky();
    void hint_planovac();

    const DayMarks &anniversaryDays() const { return m_anniversaryDays; }
    const DayMarks &taskDays() const { return m_taskDays; }
    const WeekMarks &planWeeks() const { return m_planWeeks; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void showLanguage();
    void showToday();
    void refuseYear();
    void refreshMarks();
    void centre(QLabel *label) const;

    RecordStore &m_records;
    SettingsStore &m_settings;
    MainWindowCommands &m_commands;
    TForm_jmena &m_nameSearch;
    Services &m_services;
    InfoWindows m_infoWindows;

    QDate m_today;
    DayTexts m_texts;
    bool m_newDayMarker = false;
    bool m_calendarReady = false;
    bool m_reactToChange = false;
    bool m_resettingToToday = false;
    // While a month is shown, the grid's changes wait and count as one.
    bool m_holdingChanges = false;
    bool m_changeHeld = false;
    // How many changes have been reacted to: returning to today reacts at least once.
    int m_reactions = 0;
    bool m_refusingYear = false;
    DayMarks m_anniversaryDays{};
    DayMarks m_taskDays{};
    WeekMarks m_planWeeks{};

    CalendarColourMenu *m_colourMenu = nullptr;
    ClickLabel *m_todayLine = nullptr;
    QComboBox *m_month = nullptr;
    YearChooser *m_year = nullptr;
    QLabel *m_shownMonth = nullptr;
    QLabel *m_language = nullptr;
    ClickLabel *m_change = nullptr;
    QLabel *m_dayLine = nullptr;
    TCalendarByBrenk_update *m_grid = nullptr;
};

} // namespace denovka
