/*
 * Collects a new task through the shared form and saves it. Controls are set up first, date and
 * time are refreshed from the clock for a showing, and a confirmed task goes to the record store
 * before the file write.
 */
#include "gui/tasks/new_task_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tvytvor::Tvytvor(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                 FileWriters &writers, Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tvytvor"), QStringLiteral("Úkolníček: Nový záznam"), TaskForm::dialogSize,
                    QStringLiteral("dateCaption"), QStringLiteral("RadioGroup1"), &RecordPages::focusTaskList})
    , m_writers(writers)
{ }

Tvytvor::~Tvytvor() = default;

void Tvytvor::buildControls()
{
    m_form = std::make_unique<TaskForm>(*this, m_services, TaskDialog::New);
    useForm(m_form->buttons());
}

void Tvytvor::prepareShowing()
{
    // One clock reading feeds both fields, so a showing at midnight cannot pair the old date with
    // the new time.
    const QDateTime now = m_services.clock.now();
    m_form->setDate(now.date());
    m_form->setTime(now.time());
}

bool Tvytvor::store()
{
    const std::optional<Upominka> task = m_form->confirmedTask();
    if (!task) {
        return false;
    }
    m_records.appendTask(*task);
    m_writers.ulozit_up(FileWriters::TabAfterWrite::Show);
    return true;
}

} // namespace denovka
