/*
 * Turns the running plans and the state of the walk into what the progress panel shows: the link,
 * the empty caption or one plan. next() and previous() move only the walk, so view() must be
 * called again after them.
 */
#include "core/plans/plan_panel.h"

#include "core/plans/progress_texts.h"

#include <utility>

namespace denovka {

// The walk takes its size from m_running because the parameter has already been moved from;
// m_running must therefore stay declared before m_walk.
PlanPanel::PlanPanel(RunningPlans running, bool anniversariesCurrent)
    : m_running(std::move(running))
    , m_walk(m_running.size(), anniversariesCurrent)
{ }

PanelView PlanPanel::view() const
{
    PanelView view;
    view.previousEnabled = m_walk.previousEnabled();
    view.nextEnabled = m_walk.nextEnabled();
    if (m_walk.showsLink()) {
        view.linesVisible = false;
        view.linkVisible = true;
        return view;
    }
    if (!m_walk.showsEntry()) {
        view.caption = noRunningPlanCaption();
        return view;
    }
    const RunningPlan &shown = m_running[m_walk.shownIndex()];
    view.hint = planPositionHint(m_walk.position(), m_running.size());
    view.titleLine = progressTitle(shown.record.name, shown.day, shown.length);
    view.textLine = progressTextLine(shown.record.text);
    return view;
}

} // namespace denovka
