/*
 * Collects a new plan through the shared plan controls and appends it to the record store once
 * they confirm it. The controls stay with the dialog, so each showing works on the same set.
 */
#include "gui/plans/new_plan_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tnovy_plan::Tnovy_plan(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                       Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tnovy_plan"), QStringLiteral("Nový plán"), PlanControls::dialogSize,
                    QStringLiteral("firstDayCaption"), QString(), &RecordPages::focusPlanList})
{ }

Tnovy_plan::~Tnovy_plan() = default;

void Tnovy_plan::buildControls()
{
    m_controls = std::make_unique<PlanControls>(*this, m_services, PlanDialog::New);
    useForm(m_controls->buttons());
}

void Tnovy_plan::prepareShowing()
{
    // The clock is read at every showing, as a dialog built on 31 March and shown again on 1 April
    // would otherwise still offer 31 March.
    const QDate today = m_services.clock.now().date();
    m_controls->setDays(today, today);
}

bool Tnovy_plan::store()
{
    const std::optional<PlanForm> form = m_controls->confirmedForm();
    if (form) {
        m_records.appendPlan(planFromForm(*form, m_services.formats));
    }
    // False when the form was refused or a question was not answered with Yes; nothing has been
    // appended then.
    return form.has_value();
}

} // namespace denovka
