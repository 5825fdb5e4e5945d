#include "gui/anniversaries/new_anniversary_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tnove_vyr::Tnove_vyr(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                     Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tnove_vyr"), QStringLiteral("Nové výročí"), AnniversaryControls::dialogSize,
                    QStringLiteral("dateCaption"), QStringLiteral("RadioGroup1"), &RecordPages::focusAnniversaryList})
{ }

Tnove_vyr::~Tnove_vyr() = default;

void Tnove_vyr::buildControls()
{
    m_controls = std::make_unique<AnniversaryControls>(*this, m_services, AnniversaryDialog::New);
    useForm(m_controls->buttons());
}

void Tnove_vyr::prepareShowing()
{
    m_controls->setDay(m_services.clock.now().date());
}

bool Tnove_vyr::store()
{
    const std::optional<AnniversaryForm> form = m_controls->confirmedForm();
    if (form) {
        m_records.appendAnniversary(anniversaryFromForm(*form, AnniversaryDialog::New, m_services.formats));
    }
    return form.has_value();
}

} // namespace denovka
