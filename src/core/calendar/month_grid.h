#pragma once

#include "core/calendar/month_layout.h"
#include "core/text/system_formats.h"

#include <QDate>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

namespace denovka {

// What a cell of the grid is painted on. The grid starts from the fixed colour for the header, the
// highlight for the current cell and the control's colour for the rest; the marks then override it,
// each later rule winning: the first day set, the second day set, the week column's header, a week
// number, a marked week number.
enum class CellBackground { Plain, Fixed, Selected, DayMarkOne, DayMarkTwo, WeekHeader, Week, MarkedWeek };

// Which marks hold a cell, whichever of them its colour shows.
struct CellMarks
{
    bool one = false;
    bool two = false;
    bool week = false;
};

// The month view of the calendar window, without its widget: the shown date and its selected day,
// the cell texts, the marks, and what clicks and date writes do. The widget paints CellText() on
// CellBackground() and passes clicks to activateCell(); every change it is told of (OnChange) comes
// through the handler set with setOnChange().
class MonthGrid final
{
public:
    static constexpr int columnCount = MonthLayout::columnCount;
    static constexpr int rowCount = MonthLayout::rowCount;
    static constexpr int weekColumn = MonthLayout::weekColumn;

    // Shows today with Monday first, nothing marked, today's cell current.
    MonthGrid(const QDate &today, const SystemFormats &formats);

    void setOnChange(std::function<void()> onChange);

    QDate shownDate() const { return m_shownDate; }
    const MonthLayout &layout() const { return m_layout; }
    int monthOffset() const { return m_layout.monthOffset(); }

    int year() const { return m_shownDate.year(); }
    int month() const { return m_shownDate.month(); }
    int day() const { return m_shownDate.day(); }
    // A value of 0 or less, a month above 12, a day beyond the shown month and the value already
    // shown change nothing. Otherwise the part changes, the grid lays itself out again and tells of
    // the change. A day that the new month or year lacks becomes that month's last day (31 January
    // with the month set to 2 shows the last day of February).
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    int startOfWeek() const { return m_startOfWeek; }
    // 0 Sunday .. 6 Saturday; other values are ignored.
    void setStartOfWeek(int startOfWeek);
    bool useCurrentDate() const { return m_useCurrentDate; }
    // Switching it on shows `today`.
    void setUseCurrentDate(bool useCurrentDate, const QDate &today);

    // Set by a click on a week number, cleared by the next click on a day.
    bool tyden() const { return m_tyden; }
    QString selCellText() const { return m_selCellText; }

    void SetDayMarksOne(const DayMarks &marks) { m_dayMarksOne = marks; }
    void SetDayMarksTwo(const DayMarks &marks) { m_dayMarksTwo = marks; }
    void SetWeekMarks(const WeekMarks &marks) { m_weekMarks = marks; }

    QString CellText(int column, int row) const;
    CellBackground cellBackground(int column, int row) const;
    CellMarks cellMarks(int column, int row) const;
    GridCell currentCell() const { return m_current; }

    // Whether the cell may become current: one with text, and outside a relayout only while the grid
    // is not read-only. The header row never may. When it may, it becomes current.
    bool SelectCell(int column, int row);
    // A click on a cell, or a key that moves to it: a cell that may not become current is left
    // alone; otherwise it becomes current and the click handling runs. A week number marks the week
    // chosen and tells of the change; a day is written as the shown day.
    void activateCell(int column, int row);
    // Computes the layout of the shown month, makes the shown day's cell current and runs the click
    // handling on it.
    void Relayout();

    static int DaysOfMonth(int year, int month);
    int DaysOfShownMonth() const { return m_layout.daysInMonth(); }

private:
    void clickCurrent();
    void writeDate(const QDate &date);
    void DoChange();

    std::array<QString, 7> m_weekdayNames; // Monday first
    std::function<void()> m_onChange;
    QDate m_shownDate;
    int m_startOfWeek = 1;
    MonthLayout m_layout;
    GridCell m_current;
    bool m_readOnly = false;
    bool m_tyden = false;
    bool m_updating = false;
    bool m_useCurrentDate = true;
    bool m_skipNextChange = false;
    DayMarks m_dayMarksOne{};
    DayMarks m_dayMarksTwo{};
    WeekMarks m_weekMarks{};
    QString m_selCellText;
};

// The default width and height of the cells for the grid's client area.
QSize gridCellSize(const QSize &clientSize, int gridLineWidth);

} // namespace denovka
