/*
 * Edits an existing task in a form and writes it back to its row. The caller gives the row with
 * setRadek and the contents with fill; store then takes the confirmed task from the form.
 */
#include "gui/tasks/edit_task_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tuprav::Tuprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages, Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tuprav"), QStringLiteral("Úkolníček: Upravit záznam"), TaskForm::dialogSize,
                    QStringLiteral("dayCaption"), QStringLiteral("RadioGroup1"), &RecordPages::focusTaskList})
    , m_createdOn(services.clock.now().date())
{ }

Tuprav::~Tuprav() = default;

void Tuprav::buildControls()
{
    m_form = std::make_unique<TaskForm>(*this, m_services, TaskDialog::Edit);
    m_form->setDate(m_createdOn);
    useForm(m_form->buttons());
}

void Tuprav::setRadek(int row)
{
    m_row = row;
}

void Tuprav::fill(const Upominka &task)
{
    // fill may come before the controls exist, and m_form is null until buildControls has run.
    ensureControls();
    TaskForm &controls = *m_form;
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
    // Just "0" unticks the box; other values, an empty one included, tick it.
    controls.setRetroCheck(task.retro_check == u"0" ? 0 : 1);
}

bool Tuprav::store()
{
    const std::optional<Upominka> task = m_form->confirmedTask();
    // The row starts at -1 and may lie past the end of the list; then nothing is replaced. The
    // result reports the form's confirmation, not the write.
    if (task && m_row >= 0 && m_row < m_records.tasks().size()) {
        m_records.replaceTask(m_row, *task);
    }
    return task.has_value();
}

} // namespace denovka
