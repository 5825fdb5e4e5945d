#pragma once

#include <QString>

namespace denovka {

// What the countdown panel of the anniversary tab, or the progress panel of the plan tab, shows:
// the tab only renders it.
struct PanelView
{
    QString caption; // the panel's own caption: set only while neither an entry nor the link shows
    QString hint; // the panel's hint: the position of the shown entry, else empty
    QString titleLine;
    QString textLine; // whole; the panel cuts it at its "..." marker and gives the whole line as hint
    bool linesVisible = true; // the two lines; hidden while the link shows
    bool linkVisible = false; // the link to the other panel
    bool previousEnabled = false; // the left arrow
    bool nextEnabled = false; // the right arrow
};

// The arrow walk through the entries of one panel, which ends in a link to the other panel when that
// one has entries. Both panels walk alike: for the countdown, position, link armed and end shown are
// `AnniversaryPosition`, `PlanLinkArmed` and `AnniversaryEndShown`; for the plan progress,
// `PlanPosition`, `AnniversaryLinkArmed` and `PlanEndShown`.
//
// Made afresh at every refresh (the first tick, each day change, each change of the records), it
// opens on the first entry, or on the link straight away when there is none. The right arrow moves
// one entry on, and past the last one to the link; the left arrow comes back from the link to the
// last entry, or one entry back. An arrow that is disabled does nothing.
class PanelWalk final
{
public:
    // `otherPanelHasEntries`: the other panel's list as built for this same day and these records.
    PanelWalk(qsizetype count, bool otherPanelHasEntries);

    void next(); // the right arrow
    void previous(); // the left arrow

    bool showsEntry() const { return m_count > 0 && !m_linkShown; }
    bool showsLink() const { return m_linkShown; }
    qsizetype shownIndex() const { return m_position - 1; } // 0-based, while an entry shows
    qsizetype position() const { return m_position; } // 1-based
    qsizetype count() const { return m_count; }
    bool linkArmed() const { return m_linkArmed; }
    bool endShown() const { return m_endShown; }
    bool previousEnabled() const { return m_previousEnabled; }
    bool nextEnabled() const { return m_nextEnabled; }

private:
    void setNextArrow();
    void showEnd();

    qsizetype m_count = 0;
    bool m_otherPanelHasEntries = false;
    qsizetype m_position = 1;
    bool m_linkArmed = false;
    bool m_endShown = false;
    bool m_linkShown = false;
    bool m_previousEnabled = false;
    bool m_nextEnabled = false;
};

} // namespace denovka
