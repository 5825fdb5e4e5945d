/*
 * Moves a 1-based position through a panel's entries and keeps both arrows in step with it. A move
 * ends either in setNextArrow(), which also arms the link on the last entry, or in showEnd().
 */
#include "core/anniversaries/panel_walk.h"

namespace denovka {

PanelWalk::PanelWalk(qsizetype count, bool otherPanelHasEntries)
    : m_count(count)
    , m_otherPanelHasEntries(otherPanelHasEntries)
{
    if (m_count == 0) {
        // setNextArrow() does not run here, so the link is armed by hand for showEnd().
        m_linkArmed = true;
        showEnd();
        return;
    }
    setNextArrow();
}

void PanelWalk::next()
{
    if (!m_nextEnabled) {
        return;
    }
    m_previousEnabled = true;
    if (m_position < m_count) {
        ++m_position;
        setNextArrow();
    } else {
        showEnd();
    }
}

void PanelWalk::previous()
{
    if (!m_previousEnabled) {
        return;
    }
    if (m_endShown) {
        // One past the last entry, so that the decrement below lands on the last: with 3 entries,
        // 4 becomes 3.
        m_position = m_count + 1;
    }
    m_linkShown = false;
    m_endShown = false;
    if (m_position > 1) {
        --m_position;
    }
    setNextArrow();
    m_previousEnabled = m_position >= 2;
}

// On the last entry the right arrow leads on only to the link.
void PanelWalk::setNextArrow()
{
    if (m_position < m_count) {
        m_nextEnabled = true;
        return;
    }
    m_nextEnabled = m_otherPanelHasEntries;
    if (m_otherPanelHasEntries) {
        m_linkArmed = true;
    }
}

void PanelWalk::showEnd()
{
    // Reads m_linkArmed, so it must come before the line that clears it.
    m_linkShown = m_otherPanelHasEntries && m_linkArmed;
    m_nextEnabled = false;
    m_endShown = true;
    m_linkArmed = false;
}

} // namespace denovka
