/*
 * Draws the month view and turns mouse, keyboard and screen-reader input into calls on the
 * MonthGrid it holds, which keeps the date, the current cell, the marks and the texts. Clicks,
 * arrow keys and the screen reader's activation meet in activate(); a change of the grid comes
 * back through the callback set in the constructor, which repaints, announces the cell and emits
 * OnChange for the owner. Painting, hit testing and the accessible rectangles share cellRect(), so
 * a cell is clicked exactly where it is drawn.
 */
#include "gui/calendar/calendar_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace denovka {

TCalendarByBrenk_update::TCalendarByBrenk_update(QWidget *parent, const QDate &today, const SystemFormats &formats)
    : QFrame(parent)
    , m_grid(today, formats)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    makeGridAccessible();
    // Directly connected slots run inside the emit, so the repaint request and the announcement go
    // first: a slot that opens a modal window would otherwise hold them back until it is closed.
    m_grid.setOnChange([this] {
        update();
        announceCurrentCell(this);
        emit OnChange();
    });
}

void TCalendarByBrenk_update::setMarkNames(const QString &one, const QString &two, const QString &week)
{
    m_markNameOne = one;
    m_markNameTwo = two;
    m_markNameWeek = week;
}

QString TCalendarByBrenk_update::accessibleCellText(int row, int column) const
{
    const QString text = m_grid.CellText(column, row);
    if (row == 0 || text.isEmpty()) {
        return text;
    }
    // A bare week number would sound like a day, so the heading of its column is read before it.
    // Day 14 in both day sets, named "výročí" and "upomínka", becomes "14, výročí, upomínka".
    QStringList words{column == MonthGrid::weekColumn ? m_grid.CellText(column, 0) + QLatin1Char(' ') + text : text};
    const CellMarks marks = m_grid.cellMarks(column, row);
    if (marks.one) {
        words.append(m_markNameOne);
    }
    if (marks.two) {
        words.append(m_markNameTwo);
    }
    if (marks.week) {
        words.append(m_markNameWeek);
    }
    // A mark without a name has added an empty entry, which would leave a bare comma in the text,
    // as in "14, ".
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

bool TCalendarByBrenk_update::accessibleCurrentCell(int *row, int *column) const
{
    const GridCell current = m_grid.currentCell();
    // The weekday header and blank cells count as no current cell; row and column then stay
    // unwritten, so the caller must look at the result first.
    if (current.row < 1 || m_grid.CellText(current.column, current.row).isEmpty()) {
        return false;
    }
    *row = current.row;
    *column = current.column;
    return true;
}

void TCalendarByBrenk_update::setYear(int year)
{
    m_grid.setYear(year);
    update();
}

void TCalendarByBrenk_update::setMonth(int month)
{
    m_grid.setMonth(month);
    update();
}

void TCalendarByBrenk_update::setDay(int day)
{
    m_grid.setDay(day);
    update();
}

void TCalendarByBrenk_update::setStartOfWeek(int startOfWeek)
{
    m_grid.setStartOfWeek(startOfWeek);
    update();
}

void TCalendarByBrenk_update::setUseCurrentDate(bool useCurrentDate, const QDate &today)
{
    m_grid.setUseCurrentDate(useCurrentDate, today);
    update();
}

void TCalendarByBrenk_update::setGridLineWidth(int width)
{
    // A negative width would make the cells overlap in cellRect(); 0 sets them edge to edge.
    m_gridLineWidth = std::max(0, width);
    update();
}

void TCalendarByBrenk_update::SetDayMarksOne(const DayMarks &marks)
{
    m_grid.SetDayMarksOne(marks);
    update();
}

void TCalendarByBrenk_update::SetDayMarksTwo(const DayMarks &marks)
{
    m_grid.SetDayMarksTwo(marks);
    update();
}

void TCalendarByBrenk_update::SetWeekMarks(const WeekMarks &marks)
{
    m_grid.SetWeekMarks(marks);
    update();
}

void TCalendarByBrenk_update::Relayout()
{
    m_grid.Relayout();
    update();
}

QSize TCalendarByBrenk_update::cellSize() const
{
    return gridCellSize(contentsRect().size(), m_gridLineWidth);
}

QRect TCalendarByBrenk_update::cellRect(int column, int row) const
{
    const QRect client = contentsRect();
    const QSize size = cellSize();
    // A step is one cell and one line: with cells 48 wide and lines of 1, column 2 starts 2 × 49 =
    // 98 pixels from the left of the client area.
    return QRect(client.left() + column * (size.width() + m_gridLineWidth),
                 client.top() + row * (size.height() + m_gridLineWidth), size.width(), size.height());
}

std::optional<GridCell> TCalendarByBrenk_update::cellAt(const QPoint &point) const
{
    for (int row = 0; row < MonthGrid::rowCount; ++row) {
        for (int column = 0; column < MonthGrid::columnCount; ++column) {
            // A grid line belongs to no cell, so a point on one ends in nullopt and a click there
            // selects nothing.
            if (cellRect(column, row).contains(point)) {
                return GridCell{column, row};
            }
        }
    }
    return std::nullopt;
}

QColor TCalendarByBrenk_update::background(CellBackground kind) const
{
    switch (kind) {
    case CellBackground::Plain:
        return palette().color(QPalette::Base);
    case CellBackground::Fixed:
        return palette().color(QPalette::Button);
    case CellBackground::Selected:
        return palette().color(QPalette::Highlight);
    case CellBackground::DayMarkOne:
        return m_cellColorOne;
    case CellBackground::DayMarkTwo:
        return m_cellColorTwo;
    case CellBackground::WeekHeader:
        return m_cellWeekTop;
    case CellBackground::Week:
        return m_cellWeekUsual;
    case CellBackground::MarkedWeek:
        return m_cellWeekColor;
    }
    return palette().color(QPalette::Base);
}

void TCalendarByBrenk_update::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    // The lines between the cells are what the cells leave of the grid's ground.
    painter.fillRect(client, palette().color(QPalette::Mid));
    const GridCell current = m_grid.currentCell();
    for (int row = 0; row < MonthGrid::rowCount; ++row) {
        for (int column = 0; column < MonthGrid::columnCount; ++column) {
            const QRect cell = cellRect(column, row);
            // The ground was filled over the whole client area, yet skipped cells keep their
            // pixels, since Qt clips the painting to the region of the event.
            if (!cell.intersects(event->rect())) {
                continue;
            }
            const CellBackground kind = m_grid.cellBackground(column, row);
            painter.fillRect(cell, background(kind));
            const bool highlighted = kind == CellBackground::Selected;
            painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(cell, Qt::AlignCenter, m_grid.CellText(column, row));
            // A marked colour wins over the highlight; the current cell still shows by its frame,
            // which is solid while the grid has the focus.
            if (current == GridCell{column, row} && hasFocus()) {
                painter.setPen(QPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text), 2));
                painter.drawRect(cell.adjusted(2, 2, -2, -2));
            } else if (current == GridCell{column, row} && !highlighted) {
                painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
                // drawRect paints one pixel past the rectangle's width and height, hence the
                // larger inset at the right and bottom: in a cell of pixels 0 to 47 the line runs
                // at 1 and at 46.
                painter.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
    }
}

void TCalendarByBrenk_update::activate(int column, int row)
{
    // The arrow keys pass their target unchecked: Left at column 0 asks for column -1. The range
    // is left to activateCell().
    m_grid.activateCell(column, row);
    update();
}

void TCalendarByBrenk_update::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    if (const std::optional<GridCell> cell = cellAt(event->position().toPoint())) {
        activate(cell->column, cell->row);
    }
}

void TCalendarByBrenk_update::keyPressEvent(QKeyEvent *event)
{
    const GridCell current = m_grid.currentCell();
    switch (event->key()) {
    case Qt::Key_Left:
        activate(current.column - 1, current.row);
        break;
    case Qt::Key_Right:
        activate(current.column + 1, current.row);
        break;
    case Qt::Key_Up:
        activate(current.column, current.row - 1);
        break;
    case Qt::Key_Down:
        activate(current.column, current.row + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The current day or week is handled again as chosen: its records open once more after
        // their windows were closed, or on the day the calendar opened on.
        if (!m_grid.CellText(current.column, current.row).isEmpty()) {
            emit OnChange();
        }
        break;
    default:
        // Other keys go to the base class, which leaves them to the parent, so that Escape can
        // still reach the dialog.
        QFrame::keyPressEvent(event);
    }
}

void TCalendarByBrenk_update::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // hasFocus() decides between the solid and the dotted frame, so the current cell is painted
    // anew.
    update();
    announceCurrentCell(this);
}

void TCalendarByBrenk_update::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

} // namespace denovka
