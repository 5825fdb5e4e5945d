#include "gui/app/frame_tick.h"

#include "core/app/settings_store.h"
#include "core/calendar/day_texts.h"
#include "core/calendar/name_day_calendar.h"
#include "core/calendar/today.h"
#include "gui/anniversaries/anniversary_tab.h"
#include "gui/app/clock_panel.h"
#include "gui/app/date_panel.h"
#include "gui/app/file_writers.h"
#include "gui/app/services.h"
#include "gui/app/tray_icon.h"
#include "gui/plans/plan_tab.h"
#include "gui/skins/main_window_colours.h"
#include "gui/tasks/task_alerts.h"

#include <QWidget>

namespace denovka {

namespace {

constexpr int firstTickDelayMs = 100;
// Ticks land this long after the whole second, safely inside it.
constexpr int tickOffsetMs = 20;

} // namespace

FrameTick::FrameTick(QObject *parent, Parts parts)
    : QObject(parent)
    , m_parts(parts)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FrameTick::Timer1Timer);
}

void FrameTick::start()
{
    m_timer.start(firstTickDelayMs);
}

void FrameTick::scheduleNext()
{
    const QTime now = m_parts.services.clock.now().time();
    m_timer.start(1000 - now.msec() + tickOffsetMs);
}

void FrameTick::Timer1Timer()
{
    scheduleNext();
    const QDateTime now = m_parts.services.clock.now();
    // Nobody sees the clock of a hidden or minimised window; it shows the time again as it comes back.
    if (m_parts.window.isVisible() && !m_parts.window.isMinimized()) {
        m_parts.clock.showTime(now.time());
    }
    if (m_datePanelRefresh) {
        rebuildDatePanel();
        // From the first tick on and with each new day, plans run and anniversaries fall due.
        m_parts.planTab.zkus_plan();
        m_parts.anniversaryTab.zkus_vyroci();
    }
    if (m_firstTick && !m_parts.anniversaryTab.panelCaption().isEmpty() &&
        m_parts.settings.getpole_lb3(SettingsLine::minimise_after_start) == u"true") {
        m_parts.tray.minimise();
    }
    m_parts.colours.recolourMenuBarOnTick();
    m_datePanelRefresh = false;
    m_firstTick = false;
    // Comparing dates catches a new day even when no tick fell on midnight (sleep, a busy moment).
    m_parts.today.follow(now.date());
    if (m_parts.today.takeNewDayMarker()) {
        m_datePanelRefresh = true;
    }
    m_parts.alerts.timer_upozorni();
    if (now.time().second() >= 59) {
        m_parts.writers.zapsat_cas();
    }
}

void FrameTick::rebuildDatePanel()
{
    m_parts.datePanel.showTexts(datePanelText(m_parts.today.texts()),
                                QStringLiteral("Aktivní je ") + m_parts.nameDays.getJazyk());
    m_parts.clock.showDate(m_parts.services.clock.now().date());
}

} // namespace denovka
