/*
 * Paints a task schedule as a table in a fixed-size frame and turns mouse, keyboard and
 * screen-reader input into cellClicked(). showSchedule() stores the schedule and its colours, and
 * paintEvent() reads both at the next repaint. Clicks, arrow keys and accessible activation change
 * the current cell through moveTo(), so they share one bounds check, repaint and announcement.
 * Cell geometry is computed without the frame; cellRect(), cellAt() and the painter shift it by
 * the top left of the contents rectangle.
 */
#include "gui/schedule/schedule_grid_view.h"

#include "gui/widgets/colour_conversion.h"

#include <QKeyEvent>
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
    // fixedSize() is static and has no widget to ask for its frame width, so it uses the constant;
    // this check ties the constant to the frame style set above.
    Q_ASSERT(frameWidth() == borderWidth);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(fixedSize());
    setFocusPolicy(Qt::StrongFocus);
    makeGridAccessible();
}

QSize ScheduleGridView::fixedSize()
{
    return scheduleGridSize() + QSize(2 * borderWidth, 2 * borderWidth);
}

void ScheduleGridView::showSchedule(TaskSchedule schedule, const ScheduleColours &colours)
{
    m_schedule = std::move(schedule);
    m_colours = colours;
    update();
    // Announced although the current cell has not moved, because its text may differ in the new
    // schedule.
    announceCurrentCell(this);
}

QString ScheduleGridView::accessibleCellText(int row, int column) const
{
    // The accessible interface passes row before column, while the schedule functions take column
    // first.
    return m_schedule ? scheduleCellReading(*m_schedule, column, row) : QString();
}

bool ScheduleGridView::accessibleCurrentCell(int *row, int *column) const
{
    if (!m_schedule) {
        return false;
    }
    *row = m_current.row;
    *column = m_current.column;
    return true;
}

void ScheduleGridView::activateAccessibleCell(int row, int column)
{
    // moveTo() refuses header cells, so the comparison after it tells whether the request reached
    // a data cell; activating a header emits nothing.
    moveTo(column, row);
    if (m_current == ScheduleCell{column, row}) {
        emit cellClicked(column, row);
    }
}

void ScheduleGridView::moveTo(int column, int row)
{
    // Keeps m_current on a data cell. At the edges the arrows rely on this: Right from column 4
    // asks for column 5 of a 5-column grid and is ignored.
    const bool dataCell = column >= ScheduleGrid::fixedColumns && column < TaskSchedule::columnCount &&
        row >= ScheduleGrid::fixedRows && row < TaskSchedule::rowCount;
    if (!dataCell || m_current == ScheduleCell{column, row}) {
        return;
    }
    // Both cells need repainting: the old one loses the focus frame and the new one gains it.
    update(cellRect(m_current.column, m_current.row));
    m_current = ScheduleCell{column, row};
    update(cellRect(column, row));
    announceCurrentCell(this);
}

QRect ScheduleGridView::cellRect(int column, int row) const
{
    return scheduleCellRect(column, row).translated(contentsRect().topLeft());
}

std::optional<ScheduleCell> ScheduleGridView::cellAt(const QPoint &position) const
{
    return scheduleCellAt(position - contentsRect().topLeft());
}

void ScheduleGridView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.translate(contentsRect().topLeft());
    // The whole area gets the line colour first; the cells painted over it leave the grid lines
    // showing between them.
    painter.fillRect(QRect(QPoint(0, 0), scheduleGridSize()), lineColour);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < TaskSchedule::columnCount; ++column) {
        for (int row = 0; row < TaskSchedule::rowCount; ++row) {
            const QRect cell = scheduleCellRect(column, row);
            if (!m_schedule) {
                painter.fillRect(cell, toQColor(ScheduleGrid::dataColour));
                continue;
            }
            painter.fillRect(cell, toQColor(scheduleCellColour(*m_schedule, column, row, m_colours)));
            if (hasFocus() && m_current == ScheduleCell{column, row}) {
                painter.save();
                painter.setPen(QPen(Qt::black, 2));
                // Inset by 2 so that the 2-pixel pen stays inside the cell.
                painter.drawRect(cell.adjusted(2, 2, -2, -2));
                painter.restore();
            }
            const QString text = m_schedule->cellText(column, row);
            if (text.isEmpty()) {
                continue;
            }
            const QPoint at = scheduleTextPosition(column, row, metrics.horizontalAdvance(text));
            painter.save();
            // Without the clip, a text wider than its cell would run into the neighbouring ones.
            painter.setClipRect(cell);
            // drawText() expects the baseline, so the ascent is added to the top of the text.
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
    // Clears the pressed cell whatever the outcome, so an old press cannot pair with a later
    // release. A press on row 3 released on row 4 does nothing.
    const std::optional<ScheduleCell> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && pressed == cellAt(event->position().toPoint())) {
        moveTo(pressed->column, pressed->row);
        emit cellClicked(pressed->column, pressed->row);
    }
}

void ScheduleGridView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(m_current.column - 1, m_current.row);
        break;
    case Qt::Key_Right:
        moveTo(m_current.column + 1, m_current.row);
        break;
    case Qt::Key_Up:
        moveTo(m_current.column, m_current.row - 1);
        break;
    case Qt::Key_Down:
        moveTo(m_current.column, m_current.row + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Sent without checking for a schedule; the receiver has to check. Enter is used up here
        // and does not reach the dialog's default button.
        emit cellClicked(m_current.column, m_current.row);
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

void ScheduleGridView::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // paintEvent() draws the current cell's frame only with focus, so a focus change needs a
    // repaint.
    update();
    announceCurrentCell(this);
}

void ScheduleGridView::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

} // namespace denovka
