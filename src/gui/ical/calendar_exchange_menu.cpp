/*
 * Adds an export and an import command to one menu and carries each out from start to finish. Both
 * handlers are a chain of steps that ends at a cancelled picker or at the first failure, which is
 * reported through the prompter. An export only reads the record store and writes one file. An
 * import becomes a plan first, the summary window shows that plan, and the store and its files
 * change only after the user accepts. The window, the store and the other collaborators are held
 * by pointer or reference and must outlive this object.
 */
#include "gui/ical/calendar_exchange_menu.h"

#include "core/ical/calendar_file.h"
#include "core/ical/event_export.h"
#include "core/ical/event_import.h"
#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/window_host.h"
#include "gui/ical/import_summary_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace denovka {

namespace {

const QString filter = QStringLiteral("Soubory iCalendar (*.ics);;Všechny soubory (*)");

// Wording of the extra option in the save picker. nameDayYears must give at least one year,
// because first() and last() need a list that is not empty.
QString nameDayOption(const QDate &today)
{
    const QList<int> years = nameDayYears(today);
    return QStringLiteral("Přidat jmeniny a státní svátky na roky %1 a %2").arg(years.first()).arg(years.last());
}

} // namespace

CalendarExchangeMenu::CalendarExchangeMenu(QWidget *window, MainMenu &menu, RecordStore &records, WindowHost &host,
                                           FileWriters &writers, const NameDayCalendar &nameDays, Services &services,
                                           const QString &moduleDirectory)
    : QObject(window)
    , m_window(window)
    , m_records(records)
    , m_host(host)
    , m_writers(writers)
    , m_nameDays(nameDays)
    , m_services(services)
    , m_module(moduleDirectory)
{
    // After the name-day search, before the switches of the window.
    const QList<QAction *> items = menu.Funkce1->actions();
    // The new items go in front of the action that follows Kestnjmna1: if that stands at index 3,
    // `before` is the action at index 4. If it is the last one, value() gives null and
    // insertActions appends. If it is not in the menu, indexOf gives -1 and the items land at the
    // very front.
    QAction *before = items.value(items.indexOf(menu.Kestnjmna1) + 1);
    m_export = new QAction(QStringLiteral("Exportovat do iCalendar..."), menu.Funkce1);
    m_export->setObjectName(QStringLiteral("exportIcs"));
    m_import = new QAction(QStringLiteral("Importovat z iCalendar..."), menu.Funkce1);
    m_import->setObjectName(QStringLiteral("importIcs"));
    menu.Funkce1->insertActions(before, {m_export, m_import});
    connect(m_export, &QAction::triggered, this, &CalendarExchangeMenu::exportClick);
    connect(m_import, &QAction::triggered, this, &CalendarExchangeMenu::importClick);
}

CalendarExchangeMenu::~CalendarExchangeMenu() = default;

// Warns here when the module gives no codec, so a caller that gets null has only to return.
CalendarCodec *CalendarExchangeMenu::codec()
{
    CalendarCodec *codec = m_module.codec();
    if (!codec) {
        m_services.prompter.warn(m_module.failure());
    }
    return codec;
}

void CalendarExchangeMenu::exportClick()
{
    // The time is taken once, before the picker opens, so the years offered, the export date and
    // the stamp agree even if the picker stays open past midnight.
    const QDateTime now = m_services.clock.now();
    const SaveChoice choice = m_services.filePicker.saveFile(QStringLiteral("Exportovat do iCalendar"),
                                                             QDir::home().filePath(QStringLiteral("denovka.ics")),
                                                             filter, nameDayOption(now.date()));
    if (choice.path.isEmpty()) {
        return;
    }
    // Asked for only after a path is chosen, so a cancelled picker never touches the module.
    CalendarCodec *calendar = codec();
    if (!calendar) {
        return;
    }
    // The name-day file goes in only when the option was ticked; otherwise a null pointer takes
    // its place.
    CalendarExport out = exportRecords({m_records.tasks(), m_records.anniversaries(), m_records.plans(),
                                        choice.optionChecked ? &m_nameDays.file() : nullptr},
                                       m_services.formats, now.date(), localTimeZoneId());
    // The stamp has to be set before write() turns the data into bytes.
    out.data.stamp = now;
    QString error;
    if (!writeCalendarFile(choice.path, calendar->write(out.data), &error)) {
        m_services.prompter.warn(error);
        return;
    }
    QString done = exportDoneText(out.data.events.size(), choice.path);
    // Skipped records do not fail the export: the file is already written, and they are listed
    // under the success message, one to a line.
    if (!out.skipped.isEmpty()) {
        done += QStringLiteral("\nVynecháno (nelze přečíst):\n") + out.skipped.join(u'\n');
    }
    m_services.prompter.inform(done);
}

void CalendarExchangeMenu::importClick()
{
    const QString path =
        m_services.filePicker.openFile(QStringLiteral("Importovat z iCalendar"), QDir::homePath(), filter);
    if (path.isEmpty()) {
        return;
    }
    QString error;
    const std::optional<QByteArray> bytes = readCalendarFile(path, &error);
    if (!bytes) {
        m_services.prompter.warn(error);
        return;
    }
    CalendarCodec *calendar = codec();
    if (!calendar) {
        return;
    }
    const CalendarRead read = calendar->read(*bytes, localTimeZoneId());
    if (!read.ok()) {
        m_services.prompter.warn(QStringLiteral("Soubor ") + QFileInfo(path).fileName() + QStringLiteral(": ") +
                                 read.error);
        return;
    }
    // The plan is worked out with the lists now in the store; changing them is left to add().
    const ImportPlan plan = planImport(read.data, {m_records.tasks(), m_records.anniversaries(), m_records.plans()},
                                       m_services.formats, m_services.clock.now());
    if (!m_summary) {
        m_summary = new ImportSummaryWindow(m_window);
    }
    // This is the window's own two-argument show(), which only fills the controls; showCentred
    // puts it on screen.
    m_summary->show(QFileInfo(path).fileName(), plan);
    m_host.showCentred(m_summary, true);
    // The result is read straight after showCentred, so this relies on that call returning only
    // when the window has been closed.
    if (m_summary->result() == QDialog::Accepted && !plan.addsNothing()) {
        add(plan);
    }
}

// Each list grows once and each file is written once; the tabs and panels follow the store.
void CalendarExchangeMenu::add(const ImportPlan &plan)
{
    // An empty list is passed over, so its file is not rewritten. The writer is handed no records,
    // so the store has to grow before it is called; the two blocks below keep the same order.
    if (!plan.plans.isEmpty()) {
        m_records.appendPlans(plan.plans);
        m_writers.ulozit_plan(FileWriters::TabAfterWrite::Show);
    }
    if (!plan.anniversaries.isEmpty()) {
        m_records.appendAnniversaries(plan.anniversaries);
        m_writers.ulozit_vyr(FileWriters::TabAfterWrite::Show);
    }
    if (!plan.tasks.isEmpty()) {
        m_records.appendTasks(plan.tasks);
        m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
    }
}

} // namespace denovka
