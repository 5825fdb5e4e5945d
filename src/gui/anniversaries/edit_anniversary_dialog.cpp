#include "gui/anniversaries/edit_anniversary_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tvyr_uprav::Tvyr_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                       Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tvyr_uprav"), QStringLiteral("Upravit výročí"), AnniversaryControls::dialogSize,
                    QStringLiteral("daysAheadCaption"), QStringLiteral("RadioGroup1"),
                    &RecordPages::focusAnniversaryList})
{ }

Tvyr_uprav::~Tvyr_uprav() = default;

void Tvyr_uprav::buildControls()
{
    m_controls = std::make_unique<AnniversaryControls>(*this, m_services, AnniversaryDialog::Edit);
    useForm(m_controls->buttons());
}

void Tvyr_uprav::setRadek(int row)
{
    m_row = row;
}

void Tvyr_uprav::fill(const RVyroci &anniversary)
{
    ensureControls();
    m_controls->show(formFromAnniversary(anniversary, m_services.formats, m_services.clock.now().date()));
}

bool Tvyr_uprav::store()
{
    const std::optional<AnniversaryForm> form = m_controls->confirmedForm();
    if (form && m_row >= 0 && m_row < m_records.anniversaries().size()) {
        m_records.replaceAnniversary(m_row, anniversaryFromForm(*form, AnniversaryDialog::Edit, m_services.formats));
    }
    return form.has_value();
}

} // namespace denovka
