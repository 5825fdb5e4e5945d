#pragma once

#include "core/anniversaries/panel_walk.h"
#include "core/plans/plan_dates.h"

namespace denovka {

// The progress panel of the plan tab: the running plans, shortest first, one at a time. Made afresh
// at every refresh from progressList() and from whether any anniversary is current; both lists must
// be built for the same day and records before either panel is made, so that each panel's link knows
// of the other's entries.
class PlanPanel final
{
public:
    PlanPanel() = default; // nothing running, no anniversary current: the panel before its first refresh
    PlanPanel(RunningPlans running, bool anniversariesCurrent);

    void next() { m_walk.next(); }
    void previous() { m_walk.previous(); }
    PanelView view() const;

    // The running list, in progress order; the countdown offers its link here when it is not empty.
    const RunningPlans &running() const { return m_running; }

    qsizetype PlanPosition() const { return m_walk.position(); }
    bool AnniversaryLinkArmed() const { return m_walk.linkArmed(); }
    bool PlanEndShown() const { return m_walk.endShown(); }

private:
    RunningPlans m_running;
    PanelWalk m_walk{0, false};
};

} // namespace denovka
