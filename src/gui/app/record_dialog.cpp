/*
 * Runs the course shared by the record dialogs, with store() and prepareShowing() as the steps a
 * record kind supplies. The form's buttons are wired through useForm, so a dialog has to call it
 * before OK can lead to confirm.
 */
#include "gui/app/record_dialog.h"

#include "core/app/settings.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

RecordDialog::RecordDialog(QWidget *parent, RecordStore &records, Services &services, WindowHost &host,
                           RecordPages &recordPages, const RecordDialogParts &parts)
    : LazyDialog(parent)
    , m_records(records)
    , m_services(services)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_parts(parts)
{
    setObjectName(parts.object);
    setWindowTitle(parts.title);
    setFixedSize(parts.size);
}

void RecordDialog::useForm(const FormButtons &buttons)
{
    connect(buttons.ok, &QPushButton::clicked, this, &RecordDialog::confirm);
    connect(buttons.close, &QPushButton::clicked, this, &RecordDialog::reject);
}

void RecordDialog::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising;
    // resetting then would lose what the user had already typed.
    if (event->spontaneous()) {
        return;
    }
    // By name, so that a renamed caption or group is warned of rather than left uncoloured.
    const OtherWindowParts parts = m_parts.colouredGroup.isEmpty()
        ? labelledWindowParts(this, {m_parts.colouredLead})
        : labelledWindowParts(this, {m_parts.colouredLead}, {m_parts.colouredGroup});
    colourOtherWindow(parts, m_host.otherWindowColours(SettingsLine::colour_dialogs));
    prepareShowing();
}

void RecordDialog::confirm()
{
    if (!store()) {
        return;
    }
    // Closed before the list takes the focus. The focusList member is called without a null test,
    // so each dialog's parts must set it.
    accept();
    (m_recordPages.*m_parts.focusList)();
}

} // namespace denovka
