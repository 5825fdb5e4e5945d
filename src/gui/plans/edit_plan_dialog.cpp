#include "gui/plans/edit_plan_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

Tplan_uprav::Tplan_uprav(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                         Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_services(services)
{
    setObjectName(QStringLiteral("Tplan_uprav"));
    setWindowTitle(QStringLiteral("Upravit plán"));
    setFixedSize(PlanControls::dialogSize);
}

Tplan_uprav::~Tplan_uprav() = default;

void Tplan_uprav::buildControls()
{
    m_controls = std::make_unique<PlanControls>(*this, m_services,
                                                PlanControlsTexts{
                                                    .heading = QStringLiteral("Upravit plán"),
                                                    .nameCaption = QStringLiteral("Plán:"),
                                                    .nameObject = QStringLiteral("Edit2"),
                                                    .dialog = PlanDialog::Edit,
                                                    .textCaption = QStringLiteral("Text poznámky:"),
                                                    .textObject = QStringLiteral("Edit1"),
                                                    .okObject = QStringLiteral("Button2"),
                                                    .closeObject = QStringLiteral("Button1"),
                                                });
    const QDate today = m_services.clock.now().date();
    m_controls->show(PlanForm{QString(), QString(), today, today});
    connect(m_controls->okButton(), &QPushButton::clicked, this, &Tplan_uprav::Button2Click);
    connect(m_controls->closeButton(), &QPushButton::clicked, this, &Tplan_uprav::Button1Click);
}

PlanControls &Tplan_uprav::controls()
{
    ensureControls();
    return *m_controls;
}

void Tplan_uprav::setRadek(int row)
{
    m_row = row;
}

void Tplan_uprav::fill(const RPlan &plan)
{
    controls().show(formFromPlan(plan, m_services.formats, m_services.clock.now().date()));
}

void Tplan_uprav::Button2Click()
{
    const std::optional<PlanForm> form = controls().confirmedForm();
    if (!form) {
        return;
    }
    if (m_row >= 0 && m_row < m_records.plans().size()) {
        m_records.replacePlan(m_row, planFromForm(*form, m_services.formats));
    }
    m_recordPages.focusPlanList();
    accept();
}

void Tplan_uprav::Button1Click()
{
    reject();
}

void Tplan_uprav::showEvent(QShowEvent *event)
{
    LazyDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("lastDayCaption")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
    }
}

} // namespace denovka
