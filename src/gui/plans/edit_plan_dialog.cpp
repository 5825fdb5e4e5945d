/*
 * Connects the shared plan controls to an existing row of the plan list. The caller sets the row
 * and fills in the plan before showing the dialog; store() then reads the controls back and
 * replaces the record at that row.
 */
#include "gui/plans/edit_plan_dialog.h"

#include "core/records/record_store.h"
#include "gui/app/record_pages.h"

namespace denovka {

Tplan_uprav::Tplan_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                         Services &services)
    : RecordDialog(parent, records, services, host, recordPages,
                   {QStringLiteral("Tplan_uprav"), QStringLiteral("Upravit plán"), PlanControls::dialogSize,
                    QStringLiteral("lastDayCaption"), QString(), &RecordPages::focusPlanList})
{ }

Tplan_uprav::~Tplan_uprav() = default;

void Tplan_uprav::buildControls()
{
    m_controls = std::make_unique<PlanControls>(*this, m_services, PlanDialog::Edit);
    useForm(m_controls->buttons());
}

void Tplan_uprav::setRadek(int row)
{
    m_row = row;
}

void Tplan_uprav::fill(const RPlan &plan)
{
    // m_controls is null until buildControls() has run, and a caller may fill the dialog before
    // its first showing.
    ensureControls();
    m_controls->show(formFromPlan(plan, m_services.formats, m_services.clock.now().date()));
}

bool Tplan_uprav::store()
{
    const std::optional<PlanForm> form = m_controls->confirmedForm();
    // The row starts at -1 and the list may have become shorter since it was set. A row outside
    // the list writes nothing, yet a confirmed form still returns true.
    if (form && m_row >= 0 && m_row < m_records.plans().size()) {
        m_records.replacePlan(m_row, planFromForm(*form, m_services.formats));
    }
    return form.has_value();
}

} // namespace denovka
