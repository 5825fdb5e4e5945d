#pragma once

#include "core/app/data_files.h"
#include "core/app/settings.h"
#include "core/records/record_files.h"
#include "core/records/records.h"
#include "core/tasks/alert_scanner.h"
#include "core/tasks/missed_alerts.h"
#include "gui/app/services.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <optional>

class QAction;
class QDialog;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace denovka {

class DialImage;
class EllipticGradient;
class GradientPanel;
class RecordList;
class ShapeCircle;
class TAboutBox;
class TForm2;
class TForm_jmena;
class TForm3;
class TForm5;
class Tuprav;
class Tvytvor;

// The windows created after the main window that it works with.
struct Companions
{
    TForm_jmena *nameSearch = nullptr;
    TForm2 *calendar = nullptr;
    TAboutBox *about = nullptr;
    Tvytvor *newTask = nullptr;
    Tuprav *editTask = nullptr;
    TForm3 *missedAlert = nullptr;
    TForm5 *autoDelete = nullptr;
};

// The main window: owner of the record lists and the settings array for the whole run,
// the clock, the date panel and the four tabs.
class TForm1 final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    enum Tab { AnniversaryTab = 0, TaskTab = 1, PlanTab = 2, NoteTab = 3 };
    enum ClockStyle { AnalogClock = 0, DigitalWithDial = 1, DigitalWithoutDial = 2 };

    // Creating the window names the data files after the executable and loads the records.
    TForm1(Services &services, const QString &executablePath);
    ~TForm1() override;

    void setCompanions(const Companions &companions) { m_companions = companions; }

    const DataFiles &dataFiles() const { return m_files; }

    QString getpole_lb3(int index) const;
    void setPole_lb3(int index, const QString &value);
    void ini_nacti();
    void ini_uloz();
    void zapsat_cas();

    // Take what reading a record file found and report it.
    void nacist_up(RecordLoad<Upominka> load);
    void nacist_vyr(RecordLoad<RVyroci> load);
    void nacist_plan(RecordLoad<RPlan> load);
    void nacist_pozn(NotesLoad load);
    void ulozit_up();
    void ulozit_vyr();
    void ulozit_plan();
    void ulozit_pozn();

    // Whoever may change the tasks through here also changes what the alert scan must look at.
    TaskList &tasks()
    {
        m_tasksByTime.clear();
        m_tasksUnsaved = true;
        return m_tasks;
    }
    const TaskList &tasks() const { return m_tasks; }
    // Other windows change these lists through here; an alert then knows which files it must write.
    AnniversaryList &anniversaries()
    {
        m_anniversariesUnsaved = true;
        return m_anniversaries;
    }
    PlanList &plans()
    {
        m_plansUnsaved = true;
        return m_plans;
    }
    QStringList &noteLines()
    {
        m_notesUnsaved = true;
        return m_noteLines;
    }
    const QStringList &noteTitles() const { return m_noteTitles; }

    bool noSave() const { return m_noSave; }
    QDateTime startMoment() const { return m_startMoment; }
    // A damaged or unreadable record file was found: the program ends once the event loop
    // runs, after the rest of the start-up and without the writes of closing.
    bool endRequested() const { return m_endRequested; }

    // The running copy's answer to another start of the program.
    void answerSecondStart();

    // Commands of the main menu.
    void Skrtkolnek1Click();
    void Skrtpanelsdaten1Click();
    void Kalend1Click();
    void Kestnjmna1Click();
    void Oprogramu1Click();
    void Ana1Click();
    void Digit_sClick();
    void Digit_bezClick();

    // The task tab (main_window_tasks.cpp).
    void sortTasks();
    // The task tab to the front with the focus on its list, nothing selected, the details empty.
    void focusTaskList();
    void lvZaznamyClick();
    void Novzznam1Click();
    void upravit1Click();
    void vymazat1Click();
    void BitBtn1Click();
    void timer_upozorni();
    // Start-up pass (main_window_start.cpp).
    void po_vytvor_smaz_stare();
    void prodlevaClick();

    // The main timer's work of one tick.
    void Timer1Timer();
    bool isCompact() const;
    int clockStyle() const { return m_clockStyle; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout (main_window_layout.cpp).
    void buildLayout();
    void buildClockPanels(QWidget *client);
    void buildDatePanel(QWidget *client);
    void buildTabs(QWidget *client);
    RecordList *addRecordList(QWidget *client, const QString &name, const QString &hint, int height);
    // Menus (main_window_menu.cpp).
    void buildMenu(QWidget *client);
    void buildContextMenus();
    void Funkce1Click();
    void placeClockPanels(int top);
    QMenuBar *secondMenuRow();
    void arrangeMenuRows(bool compact);
    void buildTaskTab(QWidget *page);
    void refreshTaskList();
    void clearTaskDetails();
    void upozorneni();
    // Shows each task that fell due between the two moments; false when a task is damaged and the program ends.
    bool reportMissedAlerts(const Moment &last, const Moment &now);
    // Clock and date panel (main_window_clock.cpp).
    void scheduleNextTick();
    void updateClock();
    void rebuildDatePanel();
    void centreDigitalLabel(QLabel *label);
    void selectClockStyle(ClockStyle style);

    void runFirstShowPass();
    void applySettingsCheck();
    // Writes the task file when the list holds a change not yet on disk, or the file is gone.
    void saveUnsavedTasks();
    void reportRecordLoad(const QString &path, const QString &message, const QStringList &warnings,
                          const QString &error);
    void saveReported(const QString &path, bool saved, const QString &error);
    void saveEverything();
    void showTab(int index);
    void showCentred(QDialog *window, bool modal);
    QAction *action(const char *name) const;

    Services &m_services;
    DataFiles m_files;
    SettingsArray m_settings;
    // What the settings file holds after this run last read or wrote it, when known.
    std::optional<SettingsArray> m_settingsOnDisk;

    TaskList m_tasks;
    AnniversaryList m_anniversaries;
    PlanList m_plans;
    QStringList m_noteLines;
    QStringList m_noteTitles;

    bool m_noSave = true;
    bool m_savedOnClose = false;
    bool m_firstShow = true;
    bool m_endRequested = false;
    bool m_settingsDamaged = false;
    bool m_unreadableRecords = false;
    // Changed in memory and not yet written (or the last write failed).
    bool m_tasksUnsaved = false;
    bool m_anniversariesUnsaved = false;
    bool m_plansUnsaved = false;
    bool m_notesUnsaved = false;
    bool m_datePanelRefresh = true;
    bool m_firstTick = true;
    QDateTime m_startMoment;
    mutable QHash<QString, QAction *> m_actions; // by object name, as found
    std::optional<Moment> m_lastRun; // the last-run moment read from the settings
    QTime m_clockState;
    int m_clockStyle = AnalogClock;

    Companions m_companions;
    AlertScanner m_scanner;
    // Rows of the tasks by their time text, so that scanning a second looks at that second's tasks only;
    // emptied whenever the list may change and filled again by the next scan.
    QHash<QString, QList<int>> m_tasksByTime;
    bool m_scanning = false;
    int m_currentTask = -1;

    QTimer m_timer;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    // The second row of the menu bar in compact mode, where the first row has no room left.
    QMenuBar *m_menuBarRow2 = nullptr;
    QList<QMenu *> m_secondRowMenus;
    QMenu *m_helpMenu = nullptr;
    GradientPanel *m_analogPanel = nullptr;
    EllipticGradient *m_analogDisc = nullptr;
    DialImage *m_dial = nullptr;
    std::array<QLabel *, 12> m_numerals{};
    ShapeCircle *m_centreDot = nullptr;
    ShapeCircle *m_dialCircle = nullptr;
    ShapeCircle *m_innerCircle = nullptr;
    GradientPanel *m_digitalPanel = nullptr;
    EllipticGradient *m_digitalDisc = nullptr;
    ShapeCircle *m_digitalRing = nullptr;
    QLabel *m_digitalTime = nullptr;
    QLabel *m_digitalDate = nullptr;
    QWidget *m_datePanel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QTabWidget *m_pageControl = nullptr;
    RecordList *m_anniversaryList = nullptr;
    RecordList *m_taskList = nullptr;
    RecordList *m_planList = nullptr;
    RecordList *m_noteList = nullptr;
    QLabel *m_taskListCaption = nullptr;
    QLabel *m_noteListCaption = nullptr;
    QLabel *m_anniversaryPanelCaption = nullptr;
    QPlainTextEdit *m_noteBox = nullptr;
    // The task tab's detail panel and alert panel.
    QLabel *m_taskName = nullptr;
    QList<QLabel *> m_taskCaptions; // "Text:", "Datum:", "Čas:", "Zobrazovat zpětně:"
    QList<QLabel *> m_taskValues; // text, date, time, flag: each beside its caption
    QLabel *m_taskCut = nullptr;
    QLabel *m_alertPanel = nullptr;
    QLabel *m_alertName = nullptr;
    QLabel *m_alertText = nullptr;
    QLabel *m_alertCut = nullptr;
    QPushButton *m_alertOk = nullptr;
};

} // namespace denovka
