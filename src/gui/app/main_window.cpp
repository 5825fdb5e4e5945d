#include "gui/app/main_window.h"

#include "core/app/report_texts.h"
#include "core/calendar/day_texts.h"
#include "core/records/record_order.h"
#include "gui/anniversaries/anniversary_tab.h"
#include "gui/app/compact_mode.h"
#include "gui/app/date_panel.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window_geometry.h"
#include "gui/app/start_up_pass.h"
#include "gui/app/tray_icon.h"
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

#include <algorithm>
#include <future>
#include <tuple>

namespace denovka {

namespace {

constexpr int firstTickDelayMs = 100;
// Ticks land this long after the whole second, safely inside it.
constexpr int tickOffsetMs = 20;

} // namespace

TForm1::TForm1(Services &services, const QString &executablePath)
    : m_services(services)
    , m_records(DataFiles::forExecutable(executablePath), nameCollator(services.formats))
    , m_settings(m_records.files(), m_records)
    , m_today(m_nameDays, services.formats)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Denovka"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TForm1::Timer1Timer);
    loadRecordFiles();
    // The date panel has its texts from the first tick on.
    m_nameDayFileChoice->nacist_kalendar();
    m_today.Nyni(m_services.clock.now().date());
}

TForm1::~TForm1() = default;

void TForm1::loadRecordFiles()
{
    // The record files are read while the window is built, on other cores where the machine has
    // them; what the reading found is taken and reported below, in the usual order.
    const QDateTime now = m_services.clock.now();
    const SystemFormats &formats = m_services.formats;
    const DataFiles &files = m_records.files();
    auto tasks = std::async(std::launch::async, [&] { return loadTaskFile(files.tasks, formats, now); });
    auto others = std::async(std::launch::async, [&] {
        return std::tuple(loadPlanFile(files.plans, formats, now),
                          loadAnniversaryFile(files.anniversaries, formats, now), loadNotesFile(files.notes, now));
    });
    buildParts();

    m_records.setNoSave(true);
    report(m_records.nacist_up(tasks.get()));
    auto [plans, anniversaries, notes] = others.get();
    report(m_records.nacist_plan(std::move(plans)));
    report(m_records.nacist_vyr(std::move(anniversaries)));
    report(m_records.nacist_pozn(std::move(notes)));
    m_noteTab->refreshNoteList();
    m_records.setNoSave(false);
}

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
    m_anniversaryTab = new AnniversaryTab(m_pages, m_client, *m_menu, m_records, m_services, *this);
    m_taskTab = new TaskTab(m_pages, m_client, *m_menu, m_records, m_services, *this);
    m_planTab = new PlanTab(m_pages, m_client, *m_menu, m_records, m_services, *this);
    m_noteTab = new NoteTab(m_pages, m_client, *m_menu, m_records, m_services, *this);
    m_datePanel = new DatePanel(m_client);
    // The menu bar is drawn over the panels it meets in compact mode.
    m_menu->bar()->raise();
    m_compact = new CompactMode({*this, *m_menu, *m_clock, *m_datePanel, *m_pages, *m_taskTab});
    m_writeFailures = new WriteFailureReports(this, m_services.prompter);
    m_alerts = new TaskAlerts(this, m_records, m_settings, m_services, *this, *m_taskTab, *m_writeFailures);
    m_colours = new MainWindowColours(
        this, m_skins, m_settings,
        {*m_menu, *m_pages, *m_clock, *m_datePanel, *m_anniversaryTab, *m_taskTab, *m_planTab, *m_noteTab});
    m_colours->cifernik_barva();
    m_skinMenu = new SkinMenu(this, *m_menu, m_settings, m_skins, *m_colours);
    m_startUp = new StartUpPass(this, m_records, m_settings, m_services, *this,
                                {*m_menu, *m_alerts, m_skins, *m_skinMenu,
                                 [this](int style) { selectClockStyle(ClockPanel::Style(style)); },
                                 [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); },
                                 [this] { m_timer.start(firstTickDelayMs); }});
    m_tray = new TrayIcon(*this, *m_menu, m_settings, m_services.notifier);
    connect(m_tray, &TrayIcon::restored, this, &TForm1::showCurrentTime);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::endOfSession);
    connect(m_datePanel, &DatePanel::clicked, this, &TForm1::Kalend1Click);
    m_nameDayFileChoice = new NameDayFileChoice(this, m_nameDays, m_today, m_settings, *this, m_services);
    connectMenu();
}

void TForm1::connectMenu()
{
    connect(m_menu->Kalend1, &QAction::triggered, this, &TForm1::Kalend1Click);
    connect(m_menu->Kestnjmna1, &QAction::triggered, this, &TForm1::Kestnjmna1Click);
    connect(m_menu->Skrtkolnek1, &QAction::triggered, this, &TForm1::Skrtkolnek1Click);
    connect(m_menu->Skrtpanelsdaten1, &QAction::triggered, this, &TForm1::Skrtpanelsdaten1Click);
    connect(m_menu->Konec1, &QAction::triggered, this, &QWidget::close);
    connect(m_menu->Ana1, &QAction::triggered, this, &TForm1::Ana1Click);
    connect(m_menu->Digit_s, &QAction::triggered, this, &TForm1::Digit_sClick);
    connect(m_menu->Digit_bez, &QAction::triggered, this, &TForm1::Digit_bezClick);
    connect(m_menu->Oprogramu1, &QAction::triggered, this, &TForm1::Oprogramu1Click);
    connect(m_menu->prodleva, &QAction::triggered, this, &TForm1::prodlevaClick);
    connect(m_menu->rozvrh_show, &QAction::triggered, this, &TForm1::rozvrh_showClick);
    connect(m_menu->jazyk, &QAction::triggered, m_nameDayFileChoice, &NameDayFileChoice::jazykClick);
}

void TForm1::setCompanions(const Companions &companions)
{
    m_companions = companions;
    m_taskTab->setDialogs(companions.newTask, companions.editTask);
    m_noteTab->setDialogs(companions.newNote, companions.editNote);
    m_anniversaryTab->setDialogs(companions.newAnniversary, companions.editAnniversary);
    m_planTab->setDialogs(companions.newPlan, companions.editPlan);
    m_alerts->setMissedAlertWindow(companions.missedAlert);
}

QDateTime TForm1::startMoment() const
{
    return m_startUp->startMoment();
}

void TForm1::report(const RecordLoadReport &load)
{
    for (const QString &warning : load.warnings) {
        m_services.prompter.warn(warning);
    }
    if (!load.error.isEmpty()) {
        m_services.prompter.inform(unreadableRecordFileText(load));
    } else if (!load.message.isEmpty()) {
        m_services.prompter.inform(load.message);
    }
    if (load.ends()) {
        m_endRequested = true;
    }
}

void TForm1::report(const RecordSave &save)
{
    if (save.status == RecordSave::Status::Saved) {
        m_writeFailures->succeeded(save.path);
    } else if (save.failed()) {
        m_writeFailures->failed(save.path, unwrittenFileText(save.path, save.error));
    }
}

void TForm1::report(const SettingsSave &save)
{
    const QString &path = m_records.files().settings;
    if (save.status == SettingsSave::Status::Saved || save.status == SettingsSave::Status::Unchanged) {
        m_writeFailures->succeeded(path);
    } else if (save.failed()) {
        m_writeFailures->failed(path, unwrittenFileText(path, save.error));
    }
}

void TForm1::ini_nacti()
{
    m_startUp->ini_nacti();
}

void TForm1::ini_uloz()
{
    report(m_settings.ini_uloz());
}

void TForm1::zapsat_cas()
{
    const Moment lastRun = m_alerts->lastRunMoment(m_services.clock.now());
    const SettingsSave save = m_settings.zapsat_cas(lastRun, m_services.formats);
    if (save.status == SettingsSave::Status::Saved || save.status == SettingsSave::Status::Unchanged) {
        m_alerts->lastRunWritten(lastRun);
    }
    report(save);
}

// A writer that has nothing to do under the no-save flag leaves the tabs as they are.
void TForm1::ulozit_up(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        showTab(TaskPage);
    }
    report(m_records.ulozit_up());
}

void TForm1::ulozit_vyr(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        showTab(AnniversaryPage);
    }
    report(m_records.ulozit_vyr());
}

void TForm1::ulozit_plan(TabAfterWrite tab)
{
    if (m_records.noSave()) {
        return;
    }
    if (tab == TabAfterWrite::Show) {
        showTab(PlanPage);
    }
    report(m_records.ulozit_plan());
}

void TForm1::ulozit_pozn()
{
    report(m_records.ulozit_pozn());
}

void TForm1::focusTaskList()
{
    m_taskTab->focusTaskList();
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
            close();
        }
        return false;
    }
    if (const QScreen *screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    return true;
}

void TForm1::showTab(int index)
{
    m_pages->setCurrentIndex(index);
}

void TForm1::bringToFront()
{
    m_tray->NITrayIcon1Click();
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

void TForm1::Skrtkolnek1Click()
{
    m_compact->Skrtkolnek1Click();
}

void TForm1::showDatePanelText(const QString &text, const QString &hint)
{
    m_datePanel->showTexts(text, hint);
}

OtherWindowColours TForm1::otherWindowColours(int switchLine) const
{
    return OtherWindowColours::of(m_colours->look(), m_settings.getpole_lb3(switchLine) == u"true");
}

void TForm1::Skrtpanelsdaten1Click()
{
    m_compact->Skrtpanelsdaten1Click();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    showCurrentTime();
    // Restoring a minimised window is no new showing.
    if (event->spontaneous()) {
        return;
    }
    m_taskTab->windowShown();
    if (m_firstShow) {
        m_firstShow = false;
        m_startUp->run();
    }
    m_clock->repaintDial();
    showTab(AnniversaryPage);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_savedOnClose) {
        // The window goes: no tab is shown for these writes.
        ulozit_up(TabAfterWrite::Keep);
        ulozit_vyr(TabAfterWrite::Keep);
        ulozit_plan(TabAfterWrite::Keep);
        ulozit_pozn();
        m_alerts->writeLedger();
        zapsat_cas();
        m_savedOnClose = true;
        // The event loop may end with the window: what failed at closing is said now.
        m_writeFailures->showWaiting();
    }
    event->accept();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    const bool restored = event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) && !isMinimized();
    const bool activated = event->type() == QEvent::ActivationChange && isActiveWindow();
    if (restored || activated) {
        m_colours->recolourMenuBar();
    }
}

void TForm1::scheduleNextTick()
{
    const QTime now = m_services.clock.now().time();
    m_timer.start(1000 - now.msec() + tickOffsetMs);
}

void TForm1::Timer1Timer()
{
    scheduleNextTick();
    const QDateTime now = m_services.clock.now();
    // Nobody sees the clock of a hidden or minimised window; it shows the time again as it comes back.
    if (isVisible() && !isMinimized()) {
        m_clock->showTime(now.time());
    }
    if (m_datePanelRefresh) {
        rebuildDatePanel();
        // From the first tick on and with each new day, plans run and anniversaries fall due.
        m_planTab->zkus_plan();
        m_anniversaryTab->zkus_vyroci();
    }
    if (m_firstTick && !m_anniversaryTab->panelCaption().isEmpty() &&
        m_settings.getpole_lb3(SettingsLine::minimise_after_start) == u"true") {
        m_tray->minimise();
    }
    m_colours->recolourMenuBarOnTick();
    m_datePanelRefresh = false;
    m_firstTick = false;
    // Comparing dates catches a new day even when no tick fell on midnight (sleep, a busy moment).
    m_today.follow(now.date());
    if (m_today.takeNewDayMarker()) {
        m_datePanelRefresh = true;
    }
    m_alerts->timer_upozorni();
    if (now.time().second() >= 59) {
        zapsat_cas();
    }
}

void TForm1::showCurrentTime()
{
    m_clock->showTime(m_services.clock.now().time());
}

void TForm1::rebuildDatePanel()
{
    m_datePanel->showTexts(datePanelText(m_today.texts()), QStringLiteral("Aktivní je ") + m_nameDays.getJazyk());
    m_clock->showDate(m_services.clock.now().date());
}

void TForm1::selectClockStyle(ClockPanel::Style style)
{
    const std::array<QAction *, 3> items{m_menu->Ana1, m_menu->Digit_s, m_menu->Digit_bez};
    items[style]->setChecked(true);
    m_clock->selectStyle(style, m_noteTab->captionColour(), m_services.clock.now().time());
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
    window->adjustSize();
    QPoint at = frameGeometry().center() - window->rect().center();
    // A main window near a screen edge still gets its dialogs whole on the screen.
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    window->move(at);
    if (modal) {
        window->exec();
    } else {
        window->show();
        window->raise();
    }
}

void TForm1::Kalend1Click()
{
    showCentred(m_companions.calendar, true);
}

void TForm1::Kestnjmna1Click()
{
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
    m_tray->Konec2Click();
}

void TForm1::answerSecondStart()
{
    // From the notification area too, where its icon then goes.
    m_tray->Obnovit1Click();
    m_services.prompter.ask(Prompt{secondStartText(), secondStartCaption(), QMessageBox::Information, QMessageBox::Ok});
}

} // namespace denovka
