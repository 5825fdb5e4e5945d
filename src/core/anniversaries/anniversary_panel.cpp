/*
 * Turns the state of the arrow walk into what the countdown panel displays. PanelWalk decides
 * between link, entry and neither; view() then reads the list at the walk's index and has the
 * texts built.
 */
#include "core/anniversaries/anniversary_panel.h"

#include "core/anniversaries/countdown_texts.h"

#include <utility>

namespace denovka {

// The walk takes its length from m_current, not from the moved-from parameter, so m_current must
// stay declared before m_walk.
AnniversaryPanel::AnniversaryPanel(CurrentAnniversaries current, bool plansRunning)
    : m_current(std::move(current))
    , m_walk(m_current.size(), plansRunning)
{ }

PanelView AnniversaryPanel::view() const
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
        view.caption = noCurrentAnniversaryCaption();
        return view;
    }
    const CurrentAnniversary &shown = m_current[m_walk.shownIndex()];
    view.hint = anniversaryPositionHint(m_walk.position(), m_current.size());
    view.titleLine = countdownTitle(shown.record.name, shown.remainingDays);
    view.textLine = countdownTextLine(shown.record.text, shown.next.year());
    return view;
}

} // namespace denovka
