#include "gui/app/main_window.h"

#include "core/records/record_files.h"
#include "core/text/text_file.h"
#include "gui/app/dial_image.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_search_window.h"
#include "gui/help/about_box.h"
#include "gui/widgets/record_list.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <future>
#include <tuple>

namespace denovka {

namespace {

constexpr int firstTickDelayMs = 100;

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

TForm1::TForm1(Services &services, const QString &executablePath)
    : m_services(services)
    , m_files(DataFiles::forExecutable(executablePath))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Denovka"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The record files are read while the window is built, on other cores where the machine has
    // them; what the reading found is taken and reported below, in the usual order.
    const QDateTime now = m_services.clock.now();
    const SystemFormats &formats = m_services.formats;
    auto tasks = std::async(std::launch::async, [&] { return loadTaskFile(m_files.tasks, formats, now); });
    auto others = std::async(std::launch::async, [&] {
        return std::tuple(loadPlanFile(m_files.plans, formats, now),
                          loadAnniversaryFile(m_files.anniversaries, formats, now), loadNotesFile(m_files.notes, now));
    });
    buildLayout();
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TForm1::Timer1Timer);
    m_clockState = now.time();

    m_noSave = true;
    nacist_up(tasks.get());
    auto [plans, anniversaries, notes] = others.get();
    nacist_plan(std::move(plans));
    nacist_vyr(std::move(anniversaries));
    nacist_pozn(std::move(notes));
    refreshTaskList();
    m_noteBox->setToolTip(QStringLiteral("Do tohoto okna nelze zapisovat, poznámky je možné měnit přes \n"
                                         "hlavní nabídku a její příkaz Poznámkovač -> Upravit aktuální"));
    m_noSave = m_unreadableRecords;
}

TForm1::~TForm1() = default;

QString TForm1::getpole_lb3(int index) const
{
    return m_settings.at(index);
}

void TForm1::setPole_lb3(int index, const QString &value)
{
    m_settings.at(index) = value;
}

void TForm1::ini_uloz()
{
    // The same lines again would cost only a disk flush: the first start reads the file just made
    // with defaults and then writes its start moment, as a rule within the same second.
    if (m_settingsOnDisk == m_settings && QFileInfo(m_files.settings).isFile()) {
        return;
    }
    QString error;
    const bool saved = writeSettingsFile(m_files.settings, m_settings, &error);
    if (saved) {
        m_settingsOnDisk = m_settings;
    }
    saveReported(m_files.settings, saved, error);
}

void TForm1::ini_nacti()
{
    const SettingsRead read =
        readSettingsFile(m_files.settings, m_services.clock.now(), m_services.formats, m_files.dataDirectory);
    m_settingsOnDisk.reset();
    switch (read.status) {
    case SettingsRead::Status::Read:
    case SettingsRead::Status::Created:
        m_noSave = m_unreadableRecords;
        m_settings = read.lines;
        m_settingsOnDisk = read.lines;
        break;
    case SettingsRead::Status::Damaged:
        m_noSave = true;
        m_settingsDamaged = true;
        m_services.prompter.inform(read.message);
        // Closing from inside the first showing must wait for the event loop, or the loop
        // would start with no window left to end it.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case SettingsRead::Status::Failed:
        m_services.prompter.warn(read.message);
        break;
    }
}

void TForm1::zapsat_cas()
{
    if (m_noSave) {
        return;
    }
    const QDateTime now = m_services.clock.now();
    m_settings[SettingsLine::last_run_date] = formatDate(now.date(), m_services.formats);
    m_settings[SettingsLine::last_run_time] = formatTime(now.time(), m_services.formats);
    ini_uloz();
}

void TForm1::reportRecordLoad(const QString &path, const QString &message, const QStringList &warnings,
                              const QString &error)
{
    for (const QString &warning : warnings) {
        m_services.prompter.warn(warning);
    }
    if (!error.isEmpty()) {
        // A file that could not be read is still in place: nothing may write over it.
        m_unreadableRecords = true;
        m_services.prompter.inform(
            QStringLiteral("Soubor %1 nelze přečíst: %2\nAplikace bude uzavřena.").arg(fileName(path), error));
    } else if (!message.isEmpty()) {
        m_services.prompter.inform(message);
    } else {
        return;
    }
    m_endRequested = true;
}

void TForm1::nacist_up(RecordLoad<Upominka> load)
{
    m_tasks = std::move(load.records);
    m_tasksByTime.clear();
    reportRecordLoad(m_files.tasks, load.message, load.warnings, load.error);
}

void TForm1::nacist_vyr(RecordLoad<RVyroci> load)
{
    m_anniversaries = std::move(load.records);
    reportRecordLoad(m_files.anniversaries, load.message, load.warnings, load.error);
}

void TForm1::nacist_plan(RecordLoad<RPlan> load)
{
    m_plans = std::move(load.records);
    reportRecordLoad(m_files.plans, load.message, load.warnings, load.error);
}

void TForm1::nacist_pozn(NotesLoad load)
{
    m_noteLines = std::move(load.lines);
    m_noteTitles = std::move(load.titles);
    reportRecordLoad(m_files.notes, load.message, {}, load.error);
}

void TForm1::saveReported(const QString &path, bool saved, const QString &error)
{
    if (!saved) {
        m_services.prompter.warn(QStringLiteral("Soubor %1 nelze uložit: %2").arg(fileName(path), error));
    }
}

void TForm1::showTab(int index)
{
    m_pageControl->setCurrentIndex(index);
}

void TForm1::ulozit_up()
{
    if (m_noSave) {
        return;
    }
    showTab(TaskTab);
    QString error;
    const bool saved = saveTaskFile(m_files.tasks, m_tasks, &error);
    m_tasksUnsaved = !saved;
    saveReported(m_files.tasks, saved, error);
}

void TForm1::saveUnsavedTasks()
{
    if (m_tasksUnsaved || !QFileInfo::exists(m_files.tasks)) {
        ulozit_up();
    }
}

void TForm1::ulozit_vyr()
{
    if (m_noSave) {
        return;
    }
    showTab(AnniversaryTab);
    QString error;
    const bool saved = saveAnniversaryFile(m_files.anniversaries, m_anniversaries, &error);
    m_anniversariesUnsaved = !saved;
    saveReported(m_files.anniversaries, saved, error);
}

void TForm1::ulozit_plan()
{
    if (m_noSave) {
        return;
    }
    showTab(PlanTab);
    QString error;
    const bool saved = savePlanFile(m_files.plans, m_plans, &error);
    m_plansUnsaved = !saved;
    saveReported(m_files.plans, saved, error);
}

void TForm1::ulozit_pozn()
{
    if (m_unreadableRecords) {
        return;
    }
    QString error;
    const bool saved = saveNotesFile(m_files.notes, m_noteLines, &error);
    m_notesUnsaved = !saved;
    saveReported(m_files.notes, saved, error);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (event->spontaneous()) {
        return;
    }
    m_alertCut->move(m_alertOk->x() - 24, m_alertCut->y());
    if (m_firstShow) {
        runFirstShowPass();
    }
    m_dial->update();
    showTab(AnniversaryTab);
}

void TForm1::runFirstShowPass()
{
    m_startMoment = m_services.clock.now();
    // A settings file found damaged while the windows were created is not read again: the
    // program is closing and writes nothing but the notes.
    if (!m_settingsDamaged) {
        ini_nacti();
    }
    if (!m_settingsDamaged) {
        applySettingsCheck();
    }
    for (const char *slot : {"user01", "user02", "user03", "user04", "user05"}) {
        QAction *skin = action(slot);
        skin->setVisible(!skin->text().isEmpty());
    }
    const Moment start(m_startMoment);
    if (m_lastRun) {
        po_vytvor_smaz_stare();
        reportMissedAlerts(*m_lastRun, start);
    }
    m_firstShow = false;
    // The first tick scans from the start moment on, so nothing falls between this pass and the timer.
    m_scanner.resumeAfter(m_startMoment.addSecs(-1));
    m_timer.start(firstTickDelayMs);
    // A list that the pass left as it was loaded is not written again: at start that is most of the
    // start-up time with thousands of tasks.
    saveUnsavedTasks();
    zapsat_cas();
}

void TForm1::applySettingsCheck()
{
    const SettingsCheckContext context{m_files.settings,      m_files.executable,
                                       m_files.dataDirectory, m_services.clock.now().date(),
                                       m_services.formats,    {}};
    SettingsCheck check = checkSettings(m_settings, context);
    if (check.fatal()) {
        check.messages[check.closingMessage] += u'\n' + setDamagedFileAside(m_files.settings, m_services.clock.now());
    }
    for (const QString &message : check.messages) {
        m_services.prompter.inform(message);
    }
    action("traybar")->setChecked(check.trayMinimise);
    action("minimalizovat")->setChecked(check.minimiseAfterStart);
    if (check.clockStyle) {
        selectClockStyle(ClockStyle(*check.clockStyle));
    }
    if (!check.fatal()) {
        m_lastRun = Moment(check.lastRunDate, check.lastRunTime);
    }
    if (check.fatal()) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TForm1::saveEverything()
{
    ulozit_up();
    ulozit_vyr();
    ulozit_plan();
    ulozit_pozn();
    zapsat_cas();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_savedOnClose) {
        saveEverything();
        m_savedOnClose = true;
    }
    event->accept();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_taskList && event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window leaves the list, not a menu or a box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            m_taskList->clearSelection();
            clearTaskDetails();
        }
    }
    if ((watched == m_datePanel || watched == m_dateLabel) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Kalend1Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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

void TForm1::answerSecondStart()
{
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    m_services.prompter.ask(Prompt{
        QStringLiteral("Jedna instance programu Denovka je již spuštěna, a proto není možné spustit další instanci. "
                       "\nNyní jste přepnuti do původní instance programu."),
        QStringLiteral("Program již běží"), QMessageBox::Information, QMessageBox::Ok});
}

} // namespace denovka
