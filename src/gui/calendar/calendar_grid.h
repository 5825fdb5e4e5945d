#pragma once

#include "core/calendar/month_grid.h"
#include "gui/widgets/accessible_grid.h"

#include <QColor>
#include <QFrame>

#include <optional>

namespace denovka {

// The month view of the calendar window: 8 × 7 cells, the weekday header, the week numbers, two
// sets of marked days and one of marked weeks, each in its colour over the grid's own. Its logic
// is the core's MonthGrid; this control paints it and passes clicks and keys to it. A screen reader
// sees it as a table whose cells name their marks in the words the owner gives.
class TCalendarByBrenk_update final : public QFrame, public AccessibleGrid
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCalendarByBrenk_update)

public:
    TCalendarByBrenk_update(QWidget *parent, const QDate &today, const SystemFormats &formats);

    // The colours are read and written without a repaint.
    QColor CellColor_one() const { return m_cellColorOne; }
    void setCellColor_one(const QColor &colour) { m_cellColorOne = colour; }
    QColor CellColor_two() const { return m_cellColorTwo; }
    void setCellColor_two(const QColor &colour) { m_cellColorTwo = colour; }
    QColor CellWeek_usual() const { return m_cellWeekUsual; }
    void setCellWeek_usual(const QColor &colour) { m_cellWeekUsual = colour; }
    QColor CellWeek_top() const { return m_cellWeekTop; }
    void setCellWeek_top(const QColor &colour) { m_cellWeekTop = colour; }
    QColor CellWeek_color() const { return m_cellWeekColor; }
    void setCellWeek_color(const QColor &colour) { m_cellWeekColor = colour; }

    QDate ShownDate() const { return m_grid.shownDate(); }
    int Year() const { return m_grid.year(); }
    int Month() const { return m_grid.month(); }
    int Day() const { return m_grid.day(); }
    // Out-of-range values and the value already shown change nothing; a change tells OnChange once.
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);

    bool ReadOnly() const { return m_grid.readOnly(); }
    void setReadOnly(bool readOnly) { m_grid.setReadOnly(readOnly); }
    int StartOfWeek() const { return m_grid.startOfWeek(); }
    void setStartOfWeek(int startOfWeek);
    bool UseCurrentDate() const { return m_grid.useCurrentDate(); }
    void setUseCurrentDate(bool useCurrentDate, const QDate &today);
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int width);

    bool tyden() const { return m_grid.tyden(); }
    QString SelCellText() const { return m_grid.selCellText(); }
    GridCell currentCell() const { return m_grid.currentCell(); }
    const MonthLayout &layout() const { return m_grid.layout(); }

    void SetDayMarksOne(const DayMarks &marks);
    void SetDayMarksTwo(const DayMarks &marks);
    void SetWeekMarks(const WeekMarks &marks);

    QString CellText(int column, int row) const { return m_grid.CellText(column, row); }
    // What a screen reader says of the three marks: the first and second day set, the marked weeks.
    void setMarkNames(const QString &one, const QString &two, const QString &week);

    int accessibleRowCount() const override { return MonthGrid::rowCount; }
    int accessibleColumnCount() const override { return MonthGrid::columnCount; }
    QString accessibleCellText(int row, int column) const override;
    int headerRowCount() const override { return 1; }
    int rowHeaderColumn() const override { return MonthGrid::weekColumn; }
    QRect accessibleCellRect(int row, int column) const override { return cellRect(column, row); }
    bool accessibleCurrentCell(int *row, int *column) const override;
    void activateAccessibleCell(int row, int column) override { activate(column, row); }
    // Lays the shown month out again, makes the shown day current and handles it as clicked.
    void Relayout();
    static int DaysOfMonth(int year, int month) { return MonthGrid::DaysOfMonth(year, month); }
    int DaysOfShownMonth() const { return m_grid.DaysOfShownMonth(); }
    static bool IsLeap(int year) { return QDate::isLeapYear(year); }

    // Where a cell is painted, in the control's coordinates: the cells share the client area
    // less six grid lines, whatever its size.
    QRect cellRect(int column, int row) const;
    QSize cellSize() const;

signals:
    // The shown date changed or a week number was chosen.
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor background(CellBackground kind) const;
    // The cell under a point; nothing outside the cells.
    std::optional<GridCell> cellAt(const QPoint &point) const;
    void activate(int column, int row);

    MonthGrid m_grid;
    QColor m_cellColorOne{0xFF, 0xFF, 0x00}; // yellow
    QColor m_cellColorTwo{0x00, 0x80, 0x00}; // green
    // The owner sets the week colours; until then they are black.
    QColor m_cellWeekUsual{Qt::black};
    QColor m_cellWeekTop{Qt::black};
    QColor m_cellWeekColor{Qt::black};
    int m_gridLineWidth = 1;
    QString m_markNameOne;
    QString m_markNameTwo;
    QString m_markNameWeek;
};

} // namespace denovka
