#pragma once

#include "core/calendar/calendar_marks.h"
#include "core/calendar/month_layout.h"
#include "core/records/records.h"
#include "gui/widgets/info_window_pass.h"
#include "gui/widgets/lazy_dialog.h"
#include "gui/widgets/lazy_window.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;

namespace denovka {

class CalendarColourMenu;
class ClickLabel;
class FileWriters;
class NameDayCalendar;
class NameDayFileChoice;
class RecordStore;
struct Services;
class SettingsStore;
class TCalendarByBrenk_update;
class Today;
class WindowHost;
class YearChooser;

// The month calendar: days of anniversaries and tasks and weeks of plans marked in the grid, a
// selected day or week explained through the info windows, the colours of the grid; today's line on
// top, and a closed calendar back on today with each new day. Its controls are made when it is
// first shown.
class TForm2 final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    // The info windows the passes show, each through the info window contract.
    struct InfoWindows
    {
        LazyWindow<InfoWindowPass<RVyroci>> anniversaries;
        LazyWindow<InfoWindowPass<Upominka>> tasks;
        LazyWindow<InfoWindowPass<RPlan>> plans;
    };

    // Today's texts and the name days are the frame's, read here.
    struct Days
    {
        Today &today;
        NameDayCalendar &nameDays;
        NameDayFileChoice &fileChoice;
    };

    TForm2(QWidget *parent, RecordStore &records, SettingsStore &settings, WindowHost &host, FileWriters &writers,
           Days days, Services &services);
    ~TForm2() override;

    // A pass whose window is missing shows nothing.
    void setInfoWindows(const InfoWindows &windows) { m_infoWindows = windows; }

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
    // A new day taken, or today's texts worded anew for another name-day file.
    void todayTaken();
    void showLanguage();
    void showToday();
    void refuseYear();
    void refreshMarks();
    void centre(QLabel *label) const;
    // The marks made anew when the month is on screen; a hidden one is marked at its showing.
    void refreshShownMarks();

    RecordStore &m_records;
    SettingsStore &m_settings;
    WindowHost &m_host;
    FileWriters &m_writers;
    Today &m_today;
    NameDayCalendar &m_nameDays;
    NameDayFileChoice &m_fileChoice;
    Services &m_services;
    InfoWindows m_infoWindows;

    bool m_reactToChange = false;
    bool m_resettingToToday = false;
    // While a month is shown, the grid's changes wait and count as one.
    bool m_holdingChanges = false;
    bool m_changeHeld = false;
    // How many changes have been reacted to: returning to today reacts at least once.
    int m_reactions = 0;
    bool m_refusingYear = false;
    // The records' days, kept from one month to the next.
    CalendarMarks m_marks;
    DayMarks m_anniversaryDays{};
    DayMarks m_taskDays{};
    WeekMarks m_planWeeks{};

    CalendarColourMenu *m_colourMenu = nullptr;
    QLabel *m_heading = nullptr;
    QGroupBox *m_todayFrame = nullptr;
    QGroupBox *m_calendarFrame = nullptr;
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
