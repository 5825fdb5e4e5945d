/*
 * Keeps the shown date, layout, current cell and marks of a month view in step and tells one
 * handler of changes. The date setters check their value and meet in writeDate(), which stores the
 * date and calls Relayout(); that rebuilds the layout, selects the day's cell and runs the same
 * handling as a user's click. A day click leads back to setDay(), and this circle ends because
 * setDay() ignores the day already shown. Two flags steer it: m_updating lets a relayout select in
 * a read-only grid, and m_skipNextChange keeps a date write to one notice.
 */
#include "core/calendar/month_grid.h"

#include <algorithm>
#include <utility>

namespace denovka {

namespace {

// Marks are numbers and cells texts: a mark holds a cell whose text is the mark written in decimal.
template<std::size_t Size>
bool marksText(const std::array<int, Size> &marks, const QString &text)
{
    // The way back through QString::number() refuses a text such as "05", which parses but is not
    // how a cell writes 5. An empty cell is no number, so zeros in the marks hold nothing.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber && QString::number(number) == text &&
        std::find(marks.cbegin(), marks.cend(), number) != marks.cend();
}

} // namespace

MonthGrid::MonthGrid(const QDate &today, const SystemFormats &formats)
    : m_weekdayNames(formats.shortWeekdayNames)
    , m_shownDate(today)
    , m_layout(today.year(), today.month(), m_startOfWeek)
{
    // No handler is set yet, so this first layout tells nobody.
    Relayout();
}

void MonthGrid::setOnChange(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
}

void MonthGrid::setYear(int year)
{
    if (year <= 0 || year == this->year()) {
        return;
    }
    // The day is cut to the new month's length before the date is built: 29 February 2008 with the
    // year set to 2009 becomes 28 February, where QDate(2009, 2, 29) would be invalid.
    writeDate(QDate(year, month(), std::min(day(), DaysOfMonth(year, month()))));
}

void MonthGrid::setMonth(int month)
{
    if (month <= 0 || month > 12 || month == this->month()) {
        return;
    }
    writeDate(QDate(year(), month, std::min(day(), DaysOfMonth(year(), month))));
}

void MonthGrid::setDay(int day)
{
    if (day <= 0 || day > DaysOfShownMonth() || day == this->day()) {
        return;
    }
    writeDate(QDate(year(), month(), day));
}

void MonthGrid::writeDate(const QDate &date)
{
    m_shownDate = date;
    m_useCurrentDate = false;
    // Only the relayout of this write may ask to skip its notice; one left from an earlier click
    // would swallow the notice of a later, unrelated change.
    m_skipNextChange = false;
    // When a week was chosen, the click handling inside this relayout clears the choice and gives
    // the notice itself, so the one below is left out.
    Relayout();
    if (!m_skipNextChange) {
        DoChange();
    }
    m_skipNextChange = false;
}

void MonthGrid::setStartOfWeek(int startOfWeek)
{
    if (startOfWeek < 0 || startOfWeek > 6 || startOfWeek == m_startOfWeek) {
        return;
    }
    m_startOfWeek = startOfWeek;
    // The shown date stays, so a notice comes from here only when a week was chosen and the
    // relayout returns to the day.
    Relayout();
}

void MonthGrid::setUseCurrentDate(bool useCurrentDate, const QDate &today)
{
    if (useCurrentDate == m_useCurrentDate) {
        return;
    }
    m_useCurrentDate = useCurrentDate;
    if (useCurrentDate) {
        m_shownDate = today;
        Relayout();
    }
}

QString MonthGrid::CellText(int column, int row) const
{
    if (column < 0 || column >= columnCount || row < 0 || row >= rowCount) {
        return {};
    }
    // With Monday first (1), column 0 gives (1 + 6) % 7 = 0, the first name; with Sunday first (0)
    // it gives 6, the last.
    if (row == 0) {
        if (column == weekColumn) {
            return QStringLiteral("Týden");
        }
        // Column 0 shows the weekday `StartOfWeek` (0 Sunday); the names are held Monday first.
        return m_weekdayNames[((m_startOfWeek + column) % 7 + 6) % 7];
    }
    const int number = column == weekColumn ? m_layout.weekNumber(row) : m_layout.dayAt(column, row);
    return number != 0 ? QString::number(number) : QString();
}

CellBackground MonthGrid::cellBackground(int column, int row) const
{
    const QString text = CellText(column, row);
    CellBackground background = CellBackground::Plain;
    if (row == 0) {
        background = CellBackground::Fixed;
    } else if (m_current == GridCell{column, row}) {
        background = CellBackground::Selected;
    }
    if (marksText(m_dayMarksOne, text)) {
        background = CellBackground::DayMarkOne;
    }
    if (marksText(m_dayMarksTwo, text)) {
        background = CellBackground::DayMarkTwo;
    }
    // A week number can equal a marked day: with day 24 marked, week 24 has just taken the day's
    // colour, and the week rules must come later to replace it.
    if (column == weekColumn) {
        if (row == 0) {
            background = CellBackground::WeekHeader;
        } else if (!text.isEmpty()) {
            background = CellBackground::Week;
        }
        if (marksText(m_weekMarks, text)) {
            background = CellBackground::MarkedWeek;
        }
    }
    return background;
}

CellMarks MonthGrid::cellMarks(int column, int row) const
{
    const QString text = CellText(column, row);
    return CellMarks{marksText(m_dayMarksOne, text), marksText(m_dayMarksTwo, text),
                     column == weekColumn && marksText(m_weekMarks, text)};
}

bool MonthGrid::SelectCell(int column, int row)
{
    if (row < 1 || row >= rowCount || column < 0 || column >= columnCount) {
        return false;
    }
    // Read-only stops clicks but not the date setters: their relayout runs with m_updating set and
    // must still move the current cell.
    if ((!m_updating && m_readOnly) || CellText(column, row).isEmpty()) {
        return false;
    }
    m_current = GridCell{column, row};
    return true;
}

void MonthGrid::activateCell(int column, int row)
{
    if (SelectCell(column, row)) {
        clickCurrent();
    }
}

void MonthGrid::Relayout()
{
    m_updating = true;
    m_layout = MonthLayout(year(), month(), m_startOfWeek);
    const GridCell shown = m_layout.cellOfDay(day());
    SelectCell(shown.column, shown.row);
    m_updating = false;
    clickCurrent();
}

void MonthGrid::clickCurrent()
{
    m_selCellText = CellText(m_current.column, m_current.row);
    if (m_selCellText.isEmpty()) {
        return;
    }
    if (m_current.column == weekColumn) {
        m_tyden = true;
        DoChange();
        return;
    }
    setDay(m_selCellText.toInt());
    // A day written anew has told of the change from its relayout; the day already shown tells here.
    if (m_tyden) {
        m_tyden = false;
        m_skipNextChange = true;
        DoChange();
    }
}

void MonthGrid::DoChange()
{
    if (m_onChange) {
        m_onChange();
    }
}

// The month must be 1 to 12 and the year not 0, which the setters check first; QDate is invalid
// otherwise and reports 0 days.
int MonthGrid::DaysOfMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QSize gridCellSize(const QSize &clientSize, int gridLineWidth)
{
    // Integer division drops the remainder, less than one pixel per column or row, so the cells
    // may end a little short of the client area.
    return QSize((clientSize.width() - 6 * gridLineWidth) / MonthGrid::columnCount,
                 (clientSize.height() - 6 * gridLineWidth) / MonthGrid::rowCount);
}

} // namespace denovka
