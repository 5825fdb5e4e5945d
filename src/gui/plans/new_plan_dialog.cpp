#include "gui/plans/new_plan_dialog.h"

#include "core/app/settings.h"
#include "core/records/record_store.h"
#include "gui/app/record_pages.h"
#include "gui/app/window_host.h"
#include "gui/skins/other_window_colours.h"

#include <QPushButton>
#include <QShowEvent>

namespace denovka {

Tnovy_plan::Tnovy_plan(QWidget *parent, RecordStore &records, WindowHost &host, RecordPages &recordPages,
                       Services &services)
    : LazyDialog(parent)
    , m_records(records)
    , m_host(host)
    , m_recordPages(recordPages)
    , m_services(services)
{
    setObjectName(QStringLiteral("Tnovy_plan"));
    setWindowTitle(QStringLiteral("Nový plán"));
    setFixedSize(PlanControls::dialogSize);
}

Tnovy_plan::~Tnovy_plan() = default;

void Tnovy_plan::buildControls()
{
    m_controls = std::make_unique<PlanControls>(*this, m_services,
                                                PlanControlsTexts{
                                                    .heading = QStringLiteral("Nový plán"),
                                                    .nameCaption = QStringLiteral("Název:"),
                                                    .nameObject = QStringLiteral("Edit1"),
                                                    .dialog = PlanDialog::New,
                                                    .textCaption = QStringLiteral("Text:"),
                                                    .textObject = QStringLiteral("Text"),
                                                    .okObject = QStringLiteral("Button1"),
                                                    .closeObject = QStringLiteral("Button2"),
                                                });
    const QDate today = m_services.clock.now().date();
    PlanForm first;
    first.firstDay = today;
    first.lastDay = today;
    m_controls->show(first);
    connect(m_controls->okButton(), &QPushButton::clicked, this, &Tnovy_plan::Button1Click);
    connect(m_controls->closeButton(), &QPushButton::clicked, this, &Tnovy_plan::Button2Click);
}

PlanControls &Tnovy_plan::controls()
{
    ensureControls();
    return *m_controls;
}

void Tnovy_plan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        colourOtherWindow(labelledWindowParts(this, {QStringLiteral("firstDayCaption")}),
                          m_host.otherWindowColours(SettingsLine::colour_dialogs));
        const QDate today = m_services.clock.now().date();
        controls().setDays(today, today);
    }
}

void Tnovy_plan::Button1Click()
{
    const std::optional<PlanForm> form = controls().confirmedForm();
    if (!form) {
        return;
    }
    m_records.appendPlan(planFromForm(*form, m_services.formats));
    accept();
    m_recordPages.focusPlanList();
}

void Tnovy_plan::Button2Click()
{
    reject();
}

} // namespace denovka
