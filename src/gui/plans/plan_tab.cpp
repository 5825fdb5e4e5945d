#include "gui/plans/plan_tab.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/plans/plan_details.h"
#include "core/plans/progress_texts.h"
#include "core/records/record_store.h"
#include "gui/app/file_writers.h"
#include "gui/app/main_menu.h"
#include "gui/app/record_pages.h"
#include "gui/app/services.h"
#include "gui/plans/edit_plan_dialog.h"
#include "gui/plans/new_plan_dialog.h"

#include <algorithm>

namespace denovka {

namespace {

RecordTabParts planTabParts()
{
    return {
        {QStringLiteral("Plánovač"), QStringLiteral("Seznam plánů:"), QStringLiteral(" Detaily aktuálního plánu"),
         QStringLiteral("groupbox3"), 180, QStringLiteral("Panel5"), noRunningPlanCaption(), QStringLiteral("lvPlan"),
         planListHint(), 150},
        {"popup_plan",
         {{{"pop_novy_plan", "Nový plán..."},
           {"pop_upr_plan", "Upravit aktuální plán..."},
           {"pop_maz_plan", "Smazat aktuální plán"}}}},
        {"Label40", "Label41", "tecky3a", "Label34", "SpeedButton6", "SpeedButton4", anniversaryLinkText(),
         previousPlanHint(), nextPlanHint()},
        QStringLiteral("plan_nazev"),
        {QStringLiteral("Text:"), QStringLiteral("První den:"), QStringLiteral("Poslední den:")},
        {},
        {QStringLiteral("plan_text"), QStringLiteral("plan_prvni"), QStringLiteral("plan_posledni")},
        QStringLiteral("tecky3"),
        RecordPages::PlanPage,
        RecordPages::AnniversaryPage,
    };
}

} // namespace

PlanTab::PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers)
    : RecordTab(pages, client, planTabParts(), {menu.Novpln1, menu.upravit3, menu.vymazat3}, services, compact, host,
                recordPages)
    , m_records(records)
    , m_services(services)
    , m_writers(writers)
{
    connect(&records, &RecordStore::plansChanged, this, &PlanTab::recordsChanged);
    connect(&records, &RecordStore::anniversariesChanged, this, &PlanTab::linkedRecordsChanged);
}

void PlanTab::setDialogs(const LazyWindow<Tnovy_plan> &newPlan, const LazyWindow<Tplan_uprav> &editPlan)
{
    m_newPlan = newPlan;
    m_editPlan = editPlan;
}

int PlanTab::recordCount() const
{
    return int(m_records.plans().size());
}

QString PlanTab::recordName(int row) const
{
    return m_records.plans().at(row).name;
}

RecordTab::DetailTexts PlanTab::detailTexts(int row, const QDate &today)
{
    const PlanDetails details = planDetails(m_records.plans().at(row), m_services.formats, today);
    return {details.name, {details.text, details.firstDay, details.lastDay}};
}

void PlanTab::makePanel(const QDate &today)
{
    RunningPlans running = progressList(m_records.plans(), m_services.formats, today);
    // Whether anniversaries are current is judged for this same day and these records, never from an older list.
    const bool anniversariesCurrent = std::ranges::any_of(m_records.anniversaries(), [&](const RVyroci &anniversary) {
        return isCurrent(anniversary, m_services.formats, today);
    });
    m_progress = PlanPanel(std::move(running), anniversariesCurrent);
}

void PlanTab::walkPanel(bool forward)
{
    forward ? m_progress.next() : m_progress.previous();
}

QString PlanTab::deleteQuestion(int row) const
{
    return planDeleteQuestion(m_records.plans().at(row).name);
}

void PlanTab::removeRecord(int row)
{
    m_records.removePlan(row);
}

void PlanTab::writeRecords()
{
    m_writers.ulozit_plan(FileWriters::TabAfterWrite::Show);
}

QDialog *PlanTab::newDialog() const
{
    return m_newPlan;
}

QDialog *PlanTab::editDialog(int row)
{
    m_editPlan->setRadek(row);
    m_editPlan->fill(m_records.plans().at(row));
    return m_editPlan;
}

} // namespace denovka
