/*
 * Fits the shared record tab to plans. It supplies the texts and object names of the page, the
 * menu actions, the details of a row and the model of the panel, while the rest of the tab's
 * behaviour comes from RecordTabOf. Details and panel both take the day from their caller instead
 * of reading the clock, so a caller can have them judged for one and the same day.
 */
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

// The values are matched to their fields by position alone. The captions for text, first day and
// last day, the object names below them and the list returned by detailTexts() must keep the same
// order; the plan's name stands apart from these three.
RecordTabParts planTabParts()
{
    return {
        {{QStringLiteral("Plánovač"), QStringLiteral("Seznam plánů:"), QStringLiteral(" Detaily aktuálního plánu"),
          QStringLiteral("groupbox3"), 180, QStringLiteral("Panel5"), noRunningPlanCaption(), QStringLiteral("lvPlan"),
          planListHint(), 150},
         {"popup_plan",
          {{{"pop_novy_plan", "Nový plán..."},
            {"pop_upr_plan", "Upravit aktuální plán..."},
            {"pop_maz_plan", "Smazat aktuální plán"}}}},
         QStringLiteral("plan_nazev"),
         {QStringLiteral("Text:"), QStringLiteral("První den:"), QStringLiteral("Poslední den:")},
         {},
         {QStringLiteral("plan_text"), QStringLiteral("plan_prvni"), QStringLiteral("plan_posledni")},
         QStringLiteral("tecky3"),
         RecordPages::PlanPage},
        {"Label40", "Label41", "tecky3a", "Label34", "SpeedButton6", "SpeedButton4", anniversaryLinkText(),
         previousPlanHint(), nextPlanHint()},
        RecordPages::AnniversaryPage,
    };
}

} // namespace

// Has the template's members for PlanKind compiled here, so other source files can link to them.
template class RecordTabOf<PlanKind>;

PlanTab::PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
                 CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers)
    : RecordTabOf(pages, client, planTabParts(), {menu.Novpln1, menu.upravit3, menu.vymazat3}, records, services,
                  compact, host, recordPages, writers)
{
    buildAtFirstShowing();
}

RecordTab::DetailTexts PlanTab::detailTexts(int row, const QDate &today)
{
    // The row goes to at() with no check here, so the caller must pass the index of an existing
    // plan.
    const PlanDetails details = planDetails(records().at(row), m_services.formats, today);
    return {details.name, {details.text, details.firstDay, details.lastDay}};
}

void PlanTab::makePanel(const QDate &today)
{
    RunningPlans running = progressList(records(), m_services.formats, today);
    // Whether anniversaries are current is judged for this same day and these records, never from an older list.
    const bool anniversariesCurrent = std::ranges::any_of(m_records.anniversaries(), [&](const RVyroci &anniversary) {
        return isCurrent(anniversary, m_services.formats, today);
    });
    // The model is replaced as a whole, so nothing of the previous day or records remains in it.
    // With no anniversaries, any_of gives false.
    m_panelModel = PlanPanel(std::move(running), anniversariesCurrent);
}

} // namespace denovka
