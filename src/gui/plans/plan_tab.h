#pragma once

#include "core/plans/plan_details.h"
#include "core/plans/plan_panel.h"
#include "gui/app/file_writers.h"
#include "gui/app/record_tab_of.h"

namespace denovka {

class MainMenu;
class Tnovy_plan;
class Tplan_uprav;

// The plans as a record tab sees them.
struct PlanKind
{
    using Record = RPlan;
    using Panel = PlanPanel;
    using NewDialog = Tnovy_plan;
    using EditDialog = Tplan_uprav;
    static constexpr auto changed = &RecordStore::plansChanged;
    static constexpr auto linkedChanged = &RecordStore::anniversariesChanged;
    static constexpr auto list = &RecordStore::plans;
    static constexpr auto remove = &RecordStore::removePlan;
    static constexpr auto write = &FileWriters::ulozit_plan;
    static constexpr auto deleteQuestion = &planDeleteQuestion;
};

extern template class RecordTabOf<PlanKind>;

// The tab "Plánovač": the plan list `lvPlan`, the details of the selected plan, the progress
// panel `Panel5` with its arrows and the link back to the anniversaries, and the plan commands of
// the menu (`Novpln1`, `upravit3`, `vymazat3`).
class PlanTab final : public RecordTabOf<PlanKind>
{
    Q_DISABLE_COPY_MOVE(PlanTab)

public:
    PlanTab(QTabWidget *pages, QWidget *client, MainMenu &menu, RecordStore &records, Services &services,
            CompactControl &compact, WindowHost &host, RecordPages &recordPages, FileWriters &writers);

    // The progress panel made afresh for today, on its first plan.
    void zkus_plan() { refreshPanel(); }

private:
    DetailTexts detailTexts(int row, const QDate &today) override;
    void makePanel(const QDate &today) override;
};

} // namespace denovka
