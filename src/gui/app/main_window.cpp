/*
 * Builds the main window's parts, joins them to one another and to the menu, and passes calls and
 * events between them, while the parts do most of the work. The constructor builds the parts first
 * and then takes the record loads, since reporting a load needs them. showAtStart() shows the
 * window unless ending() holds, and the first showing runs the start-up pass, which is handed the
 * call that starts the timer. setCompanions() has to supply the dialogs before the user can open
 * one. Closing goes through closeEvent(), where the files are written.
 */
#include "gui/app/main_window.h"

#include "core/app/report_texts.h"
#include "core/records/record_order.h"
#include "gui/anniversaries/anniversary_tab.h"
#include "gui/app/compact_mode.h"
#include "gui/app/date_panel.h"
#include "gui/app/frame_files.h"
#include "gui/app/frame_tick.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window_geometry.h"
#include "gui/app/start_up_pass.h"
#include "gui/app/tray_icon.h"
#include "gui/app/window_placement.h"
#include "gui/app/write_failure_reports.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_day_file_choice.h"
#include "gui/calendar/name_search_window.h"
#include "gui/help/about_box.h"
#include "gui/notes/note_tab.h"
#include "gui/plans/plan_tab.h"
#include "gui/schedule/schedule_window.h"
#include "gui/skins/main_window_colours.h"
#include "gui/skins/other_window_colours.h"
#include "gui/skins/skin_menu.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/task_alerts.h"
#include "gui/tasks/task_tab.h"
#include "gui/widgets/gradient_tab_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <optional>

namespace denovka {

// m_settings takes its file list from m_records, so m_records must be declared before it in the
// class: members are built in the order of their declaration, not in the order of this list.
TForm1::TForm1(Services &services, const QString &executablePath, RecordFileLoads *startedLoads)
    : m_services(services)
    , m_records(DataFiles::forExecutable(executablePath), nameCollator(services.formats))
    , m_settings(m_records.files(), m_records)
    , m_today(m_nameDays, services.formats)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Denovka"));
    // CustomizeWindowHint drops Qt's default title bar hints, so only those listed here remain.
    // There is no maximise button, in keeping with the fixed size set in buildParts().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    loadRecordFiles(startedLoads);
    // The date panel has its texts from the first tick on.
    m_nameDayFileChoice->nacist_kalendar();
    m_today.Nyni(m_services.clock.now().date());
}

TForm1::~TForm1() = default;

void TForm1::loadRecordFiles(RecordFileLoads *startedLoads)
{
    // The record files are read while the window is built, on other cores where the machine has
    // them; what the reading found is taken and reported below, in the usual order.
    std::optional<RecordFileLoads> ownLoads;
    // Loads already started by the caller are used where given. Otherwise they start here, and
    // ownLoads keeps them alive until this function returns.
    RecordFileLoads &loads =
        startedLoads ? *startedLoads : ownLoads.emplace(m_records.files(), m_services.formats, m_services.clock.now());
    // The reports below go through m_files, and the note list through m_noteTab, both of which are
    // made here.
    buildParts();

    // While the flag is set, the task, anniversary and plan writers in FrameFiles return at once,
    // so nothing set off by the loading can write a partly loaded list over its file through them.
    m_records.setNoSave(true);
    bool ends = m_files->report(m_records.nacist_up(loads.takeTasks()));
    // The call stands to the left of ||, so it is made even when an earlier file has already ended
    // the program. If the tasks give true and the plans false, the plans are still loaded and
    // reported, and ends stays true; the other way round, short-circuiting would skip them.
    ends = m_files->report(m_records.nacist_plan(loads.takePlans())) || ends;
    ends = m_files->report(m_records.nacist_vyr(loads.takeAnniversaries())) || ends;
    ends = m_files->report(m_records.nacist_pozn(loads.takeNotes())) || ends;
    m_endRequested = ends;
    m_noteTab->refreshNoteList();
    m_records.setNoSave(false);
}

// The order matters: a part that takes a reference to another can be made only after it, because
// the member pointers are dereferenced on the spot. The exceptions are the lambdas, which read the
// pointers when they are called.
void TForm1::buildParts()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    setFixedSize(MainWindowGeometry::startClientSize);

    m_clock = new ClockPanel(m_client, m_services.formats);
    m_pages = new GradientTabWidget(m_client);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setAccessibleName(QStringLiteral("Záznamy"));
    m_pages->setGeometry(MainWindowGeometry::pageControlRect);
    m_menu = new MainMenu(m_client);
    m_writeFailures = new WriteFailureReports(this, m_services.prompter);
    // The window passes itself as the RecordPages whose showTab() the writers call.
    m_files = std::make_unique<FrameFiles>(m_records, m_settings, m_services, *this, *m_writeFailures);
    m_anniversaryTab =
        new AnniversaryTab(m_pages, m_client, *m_menu, m_records, m_services, *this, *this, *this, *m_files);
    m_taskTab = new TaskTab(m_pages, m_client, *m_menu, m_records, m_services, *this, *this, *this, *m_files);
    m_planTab = new PlanTab(m_pages, m_client, *m_menu, m_records, m_services, *this, *this, *this, *m_files);
    m_noteTab = new NoteTab(m_pages, m_client, *m_menu, m_records, m_services, *this, *this, *this, *m_files);
    m_datePanel = new DatePanel(m_client);
    // The menu bar is drawn over the panels it meets in compact mode.
    m_menu->bar()->raise();
    m_compact = new CompactMode({*this, *m_menu, *m_clock, *m_datePanel, *m_pages, *m_taskTab});
    m_alerts = new TaskAlerts(this, m_records, m_settings, m_services, *this, *this, *this, *m_files, *this, *m_taskTab,
                              *m_writeFailures);
    m_colours = new MainWindowColours(
        this, m_skins, m_settings,
        {*m_menu, *m_pages, *m_clock, *m_datePanel, *m_anniversaryTab, *m_taskTab, *m_planTab, *m_noteTab});
    m_colours->cifernik_barva();
    m_skinMenu = new SkinMenu(this, *m_menu, m_settings, m_skins, *m_colours);
    // The callback that starts the timer reads m_tick only when it is called, so the pass may be
    // made before the tick but must not run before this function ends. Closing is queued because
    // the pass runs inside showEvent(): the window then closes from the event loop and not in the
    // middle of its own showing.
    m_startUp = new StartUpPass(this, m_records, m_settings, m_services, *m_files, *this,
                                {*m_menu, *m_alerts, m_skins, *m_skinMenu,
                                 [this](int style) { selectClockStyle(ClockPanel::Style(style)); },
                                 [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); },
                                 [this] { m_tick->start(); }});
    // The alerts and the start-up pass take the writers by reference, and the writers need both of
    // them in turn. Making the writers first and attaching the two here closes that circle.
    m_files->attach(*m_alerts, *m_startUp);
    m_tray = new TrayIcon(*this, *m_menu, m_settings, m_services.notifier);
    m_tick = new FrameTick(this,
                           {*this, m_services, m_settings, m_today, m_nameDays, *m_clock, *m_datePanel, *m_planTab,
                            *m_anniversaryTab, *m_colours, *m_tray, *m_alerts, *m_files});
    connect(m_tray, &TrayIcon::restored, this, &TForm1::showCurrentTime);
    // Qt emits this when the desktop session is ending and programs are asked to save their data.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::endOfSession);
    connect(m_datePanel, &DatePanel::clicked, this, &TForm1::Kalend1Click);
    m_nameDayFileChoice =
        new NameDayFileChoice(this, m_nameDays, m_today, m_settings, *this, *m_files, *this, m_services);
    // Comes last, since the connections need the menu and m_nameDayFileChoice to exist.
    connectMenu();
}

void TForm1::connectMenu()
{
    connect(m_menu->Kalend1, &QAction::triggered, this, &TForm1::Kalend1Click);
    connect(m_menu->Kestnjmna1, &QAction::triggered, this, &TForm1::Kestnjmna1Click);
    connect(m_menu->Skrtkolnek1, &QAction::triggered, this, &TForm1::Skrtkolnek1Click);
    connect(m_menu->Skrtpanelsdaten1, &QAction::triggered, this, &TForm1::Skrtpanelsdaten1Click);
    // Leaving by the menu takes the same way as the window's close button, through closeEvent()
    // and its writes.
    connect(m_menu->Konec1, &QAction::triggered, this, &QWidget::close);
    connect(m_menu->Ana1, &QAction::triggered, this, &TForm1::Ana1Click);
    connect(m_menu->Digit_s, &QAction::triggered, this, &TForm1::Digit_sClick);
    connect(m_menu->Digit_bez, &QAction::triggered, this, &TForm1::Digit_bezClick);
    connect(m_menu->Oprogramu1, &QAction::triggered, this, &TForm1::Oprogramu1Click);
    connect(m_menu->prodleva, &QAction::triggered, this, &TForm1::prodlevaClick);
    connect(m_menu->rozvrh_show, &QAction::triggered, this, &TForm1::rozvrh_showClick);
    connect(m_menu->jazyk, &QAction::triggered, m_nameDayFileChoice, &NameDayFileChoice::chooseFile);
}

// The tabs and the alerts get their own dialogs here. The windows opened from the menu are read
// from m_companions at each click.
void TForm1::setCompanions(const Companions &companions)
{
    m_companions = companions;
    m_taskTab->setDialogs(companions.newTask, companions.editTask);
    m_noteTab->setDialogs(companions.newNote, companions.editNote);
    m_anniversaryTab->setDialogs(companions.newAnniversary, companions.editAnniversary);
    m_planTab->setDialogs(companions.newPlan, companions.editPlan);
    m_alerts->setMissedAlertWindow(companions.missedAlert);
}

FileWriters &TForm1::writers() const
{
    return *m_files;
}

QDateTime TForm1::startMoment() const
{
    return m_startUp->startMoment();
}

void TForm1::focusTaskList()
{
    m_taskTab->focusList();
}

void TForm1::refreshRecordPanels()
{
    m_planTab->zkus_plan();
    m_anniversaryTab->zkus_vyroci();
}

void TForm1::focusAnniversaryList()
{
    m_anniversaryTab->focusList();
}

void TForm1::focusPlanList()
{
    m_planTab->focusList();
}

// The flag is set at once, so ending() is true even before the event loop runs. The exit is queued
// because exit() has no effect while no loop is running. It ends the loop without calling close(),
// so the writes of closing are not reached this way.
void TForm1::endWithoutSaving()
{
    m_endRequested = true;
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

bool TForm1::ending() const
{
    return m_endRequested || m_startUp->settingsDamaged();
}

bool TForm1::showAtStart()
{
    if (ending()) {
        // A damaged record file ends the program without the writes of closing.
        if (!m_endRequested) {
            // Qt sends the close event to a window that was never shown as well, so when only the
            // settings are damaged the record files are still written.
            close();
        }
        return false;
    }
    if (const QScreen *screen = this->screen()) {
        // rect() starts at 0,0, so its centre is half the window's size. On a free area of 1920 by
        // 1040 from 0,0 the centre is 959,519; a window of 400 by 300 has its own at 199,149 and
        // goes to 760,370. The title bar is not counted.
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    return true;
}

void TForm1::showTab(int index)
{
    m_pages->setCurrentIndex(index);
}

void TForm1::buildAllPages()
{
    m_anniversaryTab->buildPage();
    m_taskTab->buildPage();
    m_planTab->buildPage();
    m_noteTab->buildPage();
}

void TForm1::bringToFront()
{
    m_tray->restoreWindow();
    m_colours->recolourMenuBar();
}

void TForm1::notifyAlert(const QString &name, const QString &text)
{
    m_tray->notifyAlert(name, text);
}

bool TForm1::isCompact() const
{
    return m_compact->isCompact();
}

void TForm1::leaveCompactMode()
{
    // toggle() switches both ways, so without this test a window in full mode would be sent into
    // compact mode.
    if (m_compact->isCompact()) {
        m_compact->toggle();
    }
}

void TForm1::Skrtkolnek1Click()
{
    m_compact->toggle();
}

void TForm1::showDatePanelText(const QString &text, const QString &hint)
{
    m_datePanel->showTexts(text, hint);
}

OtherWindowColours TForm1::otherWindowColours(int switchLine) const
{
    // Only the exact text "true" switches the colours on; an empty or other value counts as off.
    return OtherWindowColours::of(m_colours->look(), m_settings.getpole_lb3(switchLine) == u"true");
}

void TForm1::Skrtpanelsdaten1Click()
{
    m_compact->toggleDatePanel();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Comes before the test for a restored window, because the tick leaves the clock alone while
    // the window is hidden or minimised and the old time would stay until the next tick.
    showCurrentTime();
    // Restoring a minimised window is no new showing.
    if (event->spontaneous()) {
        return;
    }
    m_taskTab->windowShown();
    if (m_firstShow) {
        // Cleared before the pass runs, so that another showing during the pass cannot start it a
        // second time.
        m_firstShow = false;
        m_startUp->run();
    }
    m_clock->repaintDial();
    // A showing made by the program ends on the anniversary page, whichever tab was in front
    // before.
    showTab(AnniversaryPage);
}

// The event is accepted whatever the writes gave, so a failed write is reported but does not keep
// the window open.
void TForm1::closeEvent(QCloseEvent *event)
{
    m_files->writeAtClosing();
    event->accept();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The type is tested first, as the cast holds only for a state change. Going from minimised to
    // normal counts as restored; going from normal to minimised does not, since the old state
    // lacks the flag.
    const bool restored = event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) && !isMinimized();
    // Qt sends this event both when the window gains and when it loses the focus; isActiveWindow()
    // keeps only the gain.
    const bool activated = event->type() == QEvent::ActivationChange && isActiveWindow();
    if (restored || activated) {
        m_colours->recolourMenuBar();
    }
}

void TForm1::Timer1Timer()
{
    m_tick->Timer1Timer();
}

void TForm1::showCurrentTime()
{
    m_clock->showTime(m_services.clock.now().time());
}

void TForm1::selectClockStyle(ClockPanel::Style style)
{
    // The style is the index into this array, so the order must follow the values of
    // ClockPanel::Style and the style must lie between 0 and 2. A style of 1 picks Digit_s. This
    // binds the start-up pass too, whose plain number is cast to a style unchecked.
    const std::array<QAction *, 3> items{m_menu->Ana1, m_menu->Digit_s, m_menu->Digit_bez};
    // setChecked() does not emit triggered, the signal the click handlers are connected to, so
    // marking the item does not call this function again.
    items[style]->setChecked(true);
    m_clock->selectStyle(style, m_noteTab->captionColour(), m_services.clock.now().time());
    // The style's number is what gets stored, so renumbering the enum would change the meaning of
    // settings already saved.
    m_settings.setPole_lb3(SettingsLine::clock_style, QString::number(style));
}

void TForm1::Ana1Click()
{
    selectClockStyle(ClockPanel::AnalogClock);
}

void TForm1::Digit_sClick()
{
    selectClockStyle(ClockPanel::DigitalWithDial);
}

void TForm1::Digit_bezClick()
{
    selectClockStyle(ClockPanel::DigitalWithoutDial);
}

void TForm1::showCentred(QDialog *window, bool modal)
{
    showCentredOver(*this, window, modal);
}

void TForm1::Kalend1Click()
{
    showCentred(m_companions.calendar, true);
}

void TForm1::Kestnjmna1Click()
{
    // Passed as not modal, unlike the other windows opened from the menu here.
    showCentred(m_companions.nameSearch, false);
}

void TForm1::Oprogramu1Click()
{
    showCentred(m_companions.about, true);
}

void TForm1::prodlevaClick()
{
    showCentred(m_companions.autoDelete, true);
}

void TForm1::rozvrh_showClick()
{
    showCentred(m_companions.schedule, true);
}

void TForm1::endOfSession()
{
    m_tray->endProgram();
}

// The window is brought back before the box is asked for, so the answer does not appear while the
// window is still hidden.
void TForm1::answerSecondStart()
{
    // From the notification area too, where its icon then goes.
    m_tray->bringBack();
    m_services.prompter.ask(Prompt{secondStartText(), secondStartCaption(), QMessageBox::Information, QMessageBox::Ok});
}

} // namespace denovka
