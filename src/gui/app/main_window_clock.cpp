/*
 * Drives the clock, the date panel and the work done on each timer tick. Timer1Timer re-arms the
 * timer, shows the time and then does the daily and last-second work, with m_datePanelRefresh
 * carrying a request from one tick to the next. Three clock styles share two panels:
 * selectClockStyle switches them, and updateClock and centreDigitalLabel decide what to do by
 * which panel is hidden.
 */
#include "gui/app/dial_image.h"
#include "gui/app/main_window.h"
#include "gui/calendar/calendar_window.h"
#include "gui/calendar/name_search_window.h"
#include "gui/widgets/elliptic_gradient.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/shape_circle.h"

#include <QAction>
#include <QLabel>

namespace denovka {

namespace {

// Width and left edge of digitalRingRect in the layout; they must change together.
constexpr int ringWidth = 175;
constexpr int ringLeft = 12;
// Ticks land this long after the whole second, safely inside it.
constexpr int tickOffsetMs = 20;

} // namespace

void TForm1::scheduleNextTick()
{
    const QTime now = m_services.clock.now().time();
    // At 300 ms past the second the wait is 1000 - 300 + 20 = 720 ms. Working it out afresh at
    // each tick keeps lateness from adding up.
    m_timer.start(1000 - now.msec() + tickOffsetMs);
}

void TForm1::Timer1Timer()
{
    scheduleNextTick();
    updateClock();
    const QDate today = m_services.clock.now().date();
    if (m_datePanelRefresh) {
        rebuildDatePanel();
    }
    if (m_firstTick && !m_anniversaryPanelCaption->text().isEmpty() &&
        getpole_lb3(SettingsLine::minimise_after_start) == u"true") {
        showMinimized();
    }
    // Cleared before the new-day check below, which may set it again for the next tick.
    m_datePanelRefresh = false;
    m_firstTick = false;
    // Comparing dates catches a new day even when no tick fell on midnight (sleep, a busy moment).
    if (m_companions.calendar && m_companions.calendar->today() != today) {
        m_companions.calendar->Nyni();
    }
    if (m_companions.calendar && m_companions.calendar->takeNewDayMarker()) {
        m_datePanelRefresh = true;
    }
    timer_upozorni();
    // Judged by the moment updateClock took in this tick; seconds end at 59, so only a tick in the
    // last second of a minute writes.
    if (m_clockState.second() >= 59) {
        zapsat_cas();
    }
}

void TForm1::centreDigitalLabel(QLabel *label)
{
    // Measuring loads the label's font: not for a digital clock nobody sees.
    if (m_digitalPanel->isHidden()) {
        return;
    }
    // The layout gives the label no width of its own. Sized to 135, it moves to x = (175 - 135) /
    // 2 + 12 = 32.
    label->adjustSize();
    label->move((ringWidth - label->width()) / 2 + ringLeft, label->y());
}

void TForm1::updateClock()
{
    m_clockState = m_services.clock.now().time();
    if (m_analogPanel->isHidden()) {
        m_digitalTime->setText(formatTime(m_clockState, m_services.formats));
        centreDigitalLabel(m_digitalTime);
        return;
    }
    m_dial->setBrushColour(m_analogDisc->startColour());
    m_dial->setGradientColours(m_analogDisc->startColour(), m_analogDisc->endColour());
    m_dial->setTime(m_clockState);
}

void TForm1::rebuildDatePanel()
{
    if (m_companions.calendar) {
        m_dateLabel->setText(datePanelText(m_companions.calendar->dayTexts()));
    }
    if (m_companions.nameSearch) {
        const QString hint = QStringLiteral("Aktivní je ") + m_companions.nameSearch->getJazyk();
        m_dateLabel->setToolTip(hint);
        m_datePanel->setToolTip(hint);
    }
    m_digitalDate->setText(formatDate(m_services.clock.now().date(), m_services.formats));
    centreDigitalLabel(m_digitalDate);
}

void TForm1::selectClockStyle(ClockStyle style)
{
    m_clockStyle = style;
    const std::array<const char *, 3> items{"Ana1", "Digit_s", "Digit_bez"};
    // The style is both the index here and the number stored below, so the enum's order must match
    // these names.
    action(items[style])->setChecked(true);
    if (style == AnalogClock) {
        m_digitalPanel->hide();
        m_analogPanel->show();
    } else {
        const QLabel *source = style == DigitalWithDial ? m_numerals[11] : m_noteListCaption;
        const QColor colour = source->palette().color(QPalette::WindowText);
        for (QLabel *label : {m_digitalTime, m_digitalDate}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colour);
            label->setPalette(palette);
        }
        m_digitalPanel->show();
        // Centring does nothing while the panel is hidden, so the panel is shown first.
        centreDigitalLabel(m_digitalDate);
        m_digitalRing->setVisible(style == DigitalWithDial);
        m_digitalDisc->setVisible(style == DigitalWithDial);
        m_analogPanel->hide();
    }
    setPole_lb3(SettingsLine::clock_style, QString::number(style));
    // Comes last because it picks the face to refresh by whether the analog panel is hidden.
    updateClock();
}

void TForm1::Ana1Click()
{
    selectClockStyle(AnalogClock);
}

void TForm1::Digit_sClick()
{
    selectClockStyle(DigitalWithDial);
}

void TForm1::Digit_bezClick()
{
    selectClockStyle(DigitalWithoutDial);
}

} // namespace denovka
