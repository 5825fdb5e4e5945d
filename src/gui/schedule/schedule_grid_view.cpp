/*
 * Draws a task schedule as a grid of coloured cells and turns a left click on a cell into
 * cellClicked(). showSchedule() stores the schedule and its colours and asks for a repaint;
 * paintEvent() then draws from that stored state alone. Cell geometry comes from the schedule
 * functions, which count from the grid's own corner, so painting and hit testing both shift by the
 * frame.
 */
#include "gui/schedule/schedule_grid_view.h"

#include "gui/widgets/colour_conversion.h"

#include <QMouseEvent>
#include <QPainter>

namespace denovka {

namespace {

// The lines between the cells.
const QColor lineColour(160, 160, 160);
// A sunken Windows panel's frame.
constexpr int borderWidth = 2;

} // namespace

ScheduleGridView::ScheduleGridView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Stringgrid1"));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // fixedSize() is static and cannot ask a widget for its frame, so the constant has to agree
    // with the style set above. Debug builds check it.
    Q_ASSERT(frameWidth() == borderWidth);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(fixedSize());
}

QSize ScheduleGridView::fixedSize()
{
    // The frame adds 2 pixels on each side, 4 in either direction.
    return scheduleGridSize() + QSize(2 * borderWidth, 2 * borderWidth);
}

void ScheduleGridView::showSchedule(TaskSchedule schedule, const ScheduleColours &colours)
{
    m_schedule = std::move(schedule);
    m_colours = colours;
    update();
}

QRect ScheduleGridView::cellRect(int column, int row) const
{
    return scheduleCellRect(column, row).translated(contentsRect().topLeft());
}

// The reverse shift of cellRect(): a point at (2, 2) in the widget is (0, 0) in the grid.
std::optional<ScheduleCell> ScheduleGridView::cellAt(const QPoint &position) const
{
    return scheduleCellAt(position - contentsRect().topLeft());
}

void ScheduleGridView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    // The whole area takes the line colour first; what the cells do not cover remains as the
    // lines.
    painter.fillRect(QRect(QPoint(0, 0), scheduleGridSize()), lineColour);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < TaskSchedule::columnCount; ++column) {
        for (int row = 0; row < TaskSchedule::rowCount; ++row) {
            const QRect cell = scheduleCellRect(column, row);
            // Before the first showSchedule() the cells are plain and carry no text.
            if (!m_schedule) {
                painter.fillRect(cell, toQColor(ScheduleGrid::dataColour));
                continue;
            }
            painter.fillRect(cell, toQColor(scheduleCellColour(*m_schedule, column, row, m_colours)));
            const QString text = m_schedule->cellText(column, row);
            if (text.isEmpty()) {
                continue;
            }
            const QPoint at = scheduleTextPosition(column, row, metrics.horizontalAdvance(text));
            painter.save();
            // Long text must not run into the neighbouring cell. The surrounding save() and
            // restore() keep this clip from limiting the next one.
            painter.setClipRect(cell);
            // drawText() expects the baseline, so the ascent is added to the top: 10 + 12 gives
            // 22.
            painter.drawText(at.x(), at.y() + metrics.ascent(), text);
            painter.restore();
        }
    }
}

void ScheduleGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_pressed = cellAt(event->position().toPoint());
}

void ScheduleGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    // Emptied at every left release, so a press counts for one click at most.
    const std::optional<ScheduleCell> pressed = std::exchange(m_pressed, std::nullopt);
    // Two empty optionals compare equal, so without the first test a press and release outside the
    // cells would pass and read an empty value.
    if (pressed && pressed == cellAt(event->position().toPoint())) {
        emit cellClicked(pressed->column, pressed->row);
    }
}

} // namespace denovka
