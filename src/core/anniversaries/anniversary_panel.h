#pragma once

#include "core/anniversaries/anniversary_dates.h"
#include "core/anniversaries/panel_walk.h"

namespace denovka {

// The countdown panel of the anniversary tab: the current anniversaries in countdown order, one at a
// time. Made afresh at every refresh from countdownList() and from whether any plan runs; both lists
// must be built for the same day and records before either panel is made, so that each panel's link
// knows of the other's entries.
class AnniversaryPanel final
{
public:
    AnniversaryPanel() = default; // nothing current, no plan running: the panel before its first refresh
    AnniversaryPanel(CurrentAnniversaries current, bool plansRunning);

    void next() { m_walk.next(); }
    void previous() { m_walk.previous(); }
    PanelView view() const;

    // The current list, in countdown order; the plan panel offers its link here when it is not empty.
    const CurrentAnniversaries &current() const { return m_current; }

    qsizetype AnniversaryPosition() const { return m_walk.position(); }
    bool PlanLinkArmed() const { return m_walk.linkArmed(); }
    bool AnniversaryEndShown() const { return m_walk.endShown(); }

private:
    CurrentAnniversaries m_current;
    PanelWalk m_walk{0, false};
};

} // namespace denovka
