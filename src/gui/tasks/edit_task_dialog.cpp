#include "gui/tasks/edit_task_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

namespace {

TaskFormTexts editTaskTexts()
{
    return TaskFormTexts{
        .heading = QStringLiteral("Upravit záznam úkolníčku"),
        .nameCaption = QStringLiteral("Poznámka:"),
        .nameObject = QStringLiteral("Edit2"),
        .nameLength = 25,
        .textCaption = QStringLiteral("Text poznámky:"),
        .textObject = QStringLiteral("Edit1"),
        .timeCaption = QStringLiteral("Čas"),
        .timeObject = QStringLiteral("time_uprav"),
        .dateObject = QStringLiteral("date_uprav"),
        .retroCaption = QStringLiteral("Zpětná kontrola:"),
        .okObject = QStringLiteral("Button2"),
        .closeObject = QStringLiteral("Button1"),
    };
}

} // namespace

Tuprav::Tuprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_services(services)
    , m_createdOn(services.clock.now().date())
{
    setObjectName(QStringLiteral("Tuprav"));
    setWindowTitle(QStringLiteral("Úkolníček: Upravit záznam"));
    setFixedSize(TaskForm::dialogSize);
}

Tuprav::~Tuprav() = default;

void Tuprav::buildControls()
{
    m_form = std::make_unique<TaskForm>(*this, m_services, editTaskTexts());
    m_form->setDate(m_createdOn);
    connect(m_form->okButton(), &QPushButton::clicked, this, &Tuprav::Button2Click);
    connect(m_form->closeButton(), &QPushButton::clicked, this, &Tuprav::Button1Click);
}

TaskForm &Tuprav::form()
{
    ensureControls();
    return *m_form;
}

void Tuprav::setRadek(int row)
{
    m_row = row;
}

void Tuprav::fill(const Upominka &task)
{
    TaskForm &controls = form();
    controls.setName(task.name);
    controls.setText(task.text);
    // A damaged `when` leaves the type and its controls as they were.
    if (const std::optional<WhenChoice> when =
            decodeWhen(task.when, m_services.formats, m_services.clock.now().date())) {
        controls.showChoice(*when);
    }
    if (const std::optional<QTime> time = parseTime(task.time, m_services.formats)) {
        controls.setTime(*time);
    }
    controls.setRetroCheck(task.retro_check == u"0" ? 0 : 1);
}

void Tuprav::Button2Click()
{
    const std::optional<Upominka> task = form().confirmedTask();
    if (!task) {
        return;
    }
    if (m_row >= 0 && m_row < m_records.tasks().size()) {
        m_records.replaceTask(m_row, *task);
    }
    m_recordPages.focusTaskList();
    accept();
}

void Tuprav::Button1Click()
{
    reject();
}

void Tuprav::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("dayCaption")}, {QStringLiteral("RadioGroup1")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
    }
}

} // namespace denovka
