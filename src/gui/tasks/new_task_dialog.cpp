#include "gui/tasks/new_task_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

namespace {

TaskFormTexts newTaskTexts()
{
    return TaskFormTexts{
        .heading = QStringLiteral("Nový záznam úkolníčku"),
        .nameCaption = QStringLiteral("Název:"),
        .nameObject = QStringLiteral("Edit1"),
        .nameLength = 20,
        .textCaption = QStringLiteral("Text:"),
        .textObject = QStringLiteral("Text"),
        .timeCaption = QStringLiteral("Čas:"),
        .timeObject = QStringLiteral("vytvor_time"),
        .dateObject = QStringLiteral("vytvor_date"),
        .retroCaption = QStringLiteral("Zpětná kontrola"),
        .okObject = QStringLiteral("Button1"),
        .closeObject = QStringLiteral("Button2"),
    };
}

} // namespace

Tvytvor::Tvytvor(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                 FileWriters &writers, Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_writers(writers)
    , m_services(services)
{
    setObjectName(QStringLiteral("Tvytvor"));
    setWindowTitle(QStringLiteral("Úkolníček: Nový záznam"));
    setFixedSize(TaskForm::dialogSize);
}

Tvytvor::~Tvytvor() = default;

void Tvytvor::buildControls()
{
    m_form = std::make_unique<TaskForm>(*this, m_services, newTaskTexts());
    m_form->setName(QStringLiteral("Upomínka"));
    m_form->setText(QStringLiteral("Text"));
    connect(m_form->okButton(), &QPushButton::clicked, this, &Tvytvor::Button1Click);
    connect(m_form->closeButton(), &QPushButton::clicked, this, &Tvytvor::Button2Click);
}

TaskForm &Tvytvor::form()
{
    ensureControls();
    return *m_form;
}

void Tvytvor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    colourOtherWindow(labelledWindowParts(this, {QStringLiteral("dateCaption")}, {QStringLiteral("RadioGroup1")}),
                      m_host.otherWindowColours(SettingsLine::colour_dialogs));
    const QDateTime now = m_services.clock.now();
    form().setDate(now.date());
    form().setTime(now.time());
}

void Tvytvor::Button1Click()
{
    const std::optional<Upominka> task = form().confirmedTask();
    if (!task) {
        return;
    }
    m_records.appendTask(*task);
    accept();
    m_writers.ulozit_up();
    m_recordPages.focusTaskList();
}

void Tvytvor::Button2Click()
{
    reject();
}

} // namespace denovka
