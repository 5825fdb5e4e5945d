/*
 * Switches the main window between its full and its compact layout. toggle flips m_compact, passes
 * it to the task tab and the menu, then fixes the window's size and moves the clock;
 * toggleDatePanel hides or shows the date panel and sizes the window to match.
 */
#include "gui/app/compact_mode.h"

#include "gui/app/clock_panel.h"
#include "gui/app/date_panel.h"
#include "gui/app/main_menu.h"
#include "gui/app/main_window_geometry.h"
#include "gui/tasks/task_tab.h"

#include <QAction>
#include <QMainWindow>
#include <QTabWidget>

namespace denovka {

using namespace MainWindowGeometry;

CompactMode::CompactMode(Parts parts)
    : QObject(&parts.window)
    , m_parts(parts)
{ }

void CompactMode::toggle()
{
    m_compact = !m_compact;
    m_parts.taskTab.setCompact(m_compact);
    m_parts.menu.arrangeRows(m_compact);
    m_parts.menu.Skrtkolnek1->setChecked(m_compact);
    if (m_compact) {
        m_parts.window.setFixedSize(compactClientSize);
        m_parts.clock.moveTo(compactMenuHeight);
    } else {
        m_parts.window.setFixedSize(fullClientSize);
        m_parts.clock.moveTo(menuHeight);
        m_parts.pages.move(m_parts.pages.x(), menuHeight);
        QAction *hideDate = m_parts.menu.Skrtpanelsdaten1;
        // The date panel comes back with the full layout. toggleDatePanel leaves the window at the
        // compact height, so the full size is set once more afterwards.
        if (hideDate->isChecked()) {
            hideDate->setChecked(false);
            toggleDatePanel();
            m_parts.window.setFixedSize(fullClientSize);
        }
    }
    // Placed from clock.top(), so the clock must already have been moved.
    m_parts.datePanel.move(m_parts.datePanel.x(), m_parts.clock.top() + datePanelOffset);
}

void CompactMode::toggleDatePanel()
{
    QAction *hideDate = m_parts.menu.Skrtpanelsdaten1;
    DatePanel &panel = m_parts.datePanel;
    // The panel's own state decides, not the check mark, which is brought in line afterwards.
    if (!panel.isHidden()) {
        panel.hide();
        m_parts.window.setFixedSize(compactClientSize.width(), compactWithoutDateHeight);
        m_parts.clock.moveTo(compactMenuHeight);
        hideDate->setChecked(true);
    } else {
        panel.show();
        m_parts.window.setFixedSize(m_parts.window.width(), compactClientSize.height());
        hideDate->setChecked(false);
    }
}

} // namespace denovka
