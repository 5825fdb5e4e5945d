/*
 * Drives the calendar grid by mouse, keys, property writes and the accessibility interface, and
 * checks what it shows, which cell is current and how often it sends OnChange. Grid owns the
 * control and a spy connected after the first showing; takeChanges() returns the count and resets
 * it, so each call covers the steps since the last one. Cells are addressed as column, row, with
 * weekday names in row 0 and week numbers in column 7, but the accessibility table takes row,
 * column. Unless a test passes another date, the grid stands on 10 March 2026, cell (1, 3).
 */
#include "gui/calendar/calendar_grid.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace denovka;

namespace {

// March 2026 begins on a Sunday: row 1 holds only the 1st, in column 6; rows 2 to 5 hold 2 to 29
// (weeks 10 to 13) and row 6 the 30th and 31st, whose week (14) comes from column 0.
const QDate shownDay(2026, 3, 10);
// Columns 0 to 6 are Monday to Sunday, and the week number follows them.
constexpr int weekColumn = 7;

struct Grid
{
    std::unique_ptr<TCalendarByBrenk_update> control;
    // Declared after the control, so it is destroyed first, while the object it watches still
    // exists.
    std::unique_ptr<QSignalSpy> changes;

    explicit Grid(const QDate &today = shownDay)
        : control(std::make_unique<TCalendarByBrenk_update>(nullptr, today, SystemFormats::czech()))
    {
        // The size comes before any click or colour sample, since cellRect() depends on it.
        control->resize(396, 193);
        control->show();
        // Connected last, so notices sent while the control is built and shown are not counted.
        changes = std::make_unique<QSignalSpy>(control.get(), &TCalendarByBrenk_update::OnChange);
    }

    void click(int column, int row) const
    {
        QTest::mouseClick(control.get(), Qt::LeftButton, {}, control->cellRect(column, row).center());
    }
    // The cell's ground, away from its text and the frame of the current cell.
    QColor ground(int column, int row) const
    {
        // Draws the control anew at each call, so marks set just before are seen. Image and widget
        // coordinates agree only at a device pixel ratio of 1.
        const QImage image = control->grab().toImage();
        const QRect cell = control->cellRect(column, row);
        return image.pixelColor(cell.topLeft() + QPoint(4, 4));
    }
    qsizetype takeChanges() const
    {
        // Reading also resets: a second call straight after the first gives 0.
        const qsizetype count = changes->count();
        changes->clear();
        return count;
    }
};

} // namespace

class TestCalendarGrid : public QObject
{
    Q_OBJECT

private slots:
    void showsTheMonthWithHeaderAndWeekNumbers();
    void clickOnADayTellsOnce();
    void clickOnAWeekNumberTellsOnceAndMarksTheWeek();
    void dayAfterAWeekTellsOnce();
    void emptyCellsAndTheHeaderRefuseTheSelection_data();
    void emptyCellsAndTheHeaderRefuseTheSelection();
    void readOnlyRefusesClicksButFollowsDateWrites();
    void dateWritesOutOfRangeChangeNothing();
    void arrowKeysMoveOverDaysOnly();
    void cellsShareTheClientArea();
    void marksAreDrawnInTheirOrder();
    void screenReaderReadsCellsWithTheirMarks();
    void focusShowsOnTheCurrentCell();
};

void TestCalendarGrid::showsTheMonthWithHeaderAndWeekNumbers()
{
    const Grid grid;
    const TCalendarByBrenk_update &control = *grid.control;
    QCOMPARE(control.CellText(0, 0), QString("po"));
    QCOMPARE(control.CellText(6, 0), QString("ne"));
    QCOMPARE(control.CellText(weekColumn, 0), QString("Týden"));
    // Column 5 of row 1 would be Saturday 28 February; days of the neighbouring months stay blank.
    QCOMPARE(control.CellText(5, 1), QString());
    QCOMPARE(control.CellText(6, 1), QString("1"));
    // The 1st is a Sunday and so the last day of week 9, although the month's other days begin
    // with week 10.
    QCOMPARE(control.CellText(weekColumn, 1), QString("9"));
    QCOMPARE(control.CellText(0, 6), QString("30"));
    QCOMPARE(control.CellText(weekColumn, 6), QString("14"));
    // The 10th is a Tuesday, column 1, and row 3 runs from the 9th to the 15th.
    QCOMPARE(control.currentCell(), (GridCell{1, 3}));
    QVERIFY(!control.tyden());
}

void TestCalendarGrid::clickOnADayTellsOnce()
{
    const Grid grid;
    grid.click(4, 4); // the 20th
    QCOMPARE(grid.takeChanges(), 1);
    QCOMPARE(grid.control->Day(), 20);
    QCOMPARE(grid.control->SelCellText(), QString("20"));

    // The day already shown changes nothing and tells nothing.
    grid.click(4, 4);
    QCOMPARE(grid.takeChanges(), 0);
}

void TestCalendarGrid::clickOnAWeekNumberTellsOnceAndMarksTheWeek()
{
    const Grid grid;
    grid.click(weekColumn, 4);
    QCOMPARE(grid.takeChanges(), 1);
    QVERIFY(grid.control->tyden());
    QCOMPARE(grid.control->SelCellText(), QString("12"));
    // Choosing a week leaves the day as it was; only tyden() and the current cell tell that a week
    // is selected.
    QCOMPARE(grid.control->Day(), 10);
    QCOMPARE(grid.control->currentCell(), (GridCell{weekColumn, 4}));
}

void TestCalendarGrid::dayAfterAWeekTellsOnce()
{
    const Grid grid;
    grid.click(weekColumn, 2);
    // Drops the notice of the week click, so the next count belongs to the day click alone.
    grid.takeChanges();
    grid.click(3, 5); // the 26th
    QCOMPARE(grid.takeChanges(), 1);
    QVERIFY(!grid.control->tyden());
    QCOMPARE(grid.control->Day(), 26);

    // Back on the day already shown after a week: one notice; a date change after it still tells.
    grid.click(weekColumn, 5);
    grid.takeChanges();
    grid.click(3, 5);
    // Day() was already 26, but the selection goes from the week back to the day, and that counts
    // as a change.
    QCOMPARE(grid.takeChanges(), 1);
    QVERIFY(!grid.control->tyden());
    // Moves 26 March to 26 April. It must send its own notice, so nothing from the return to the
    // day may linger and swallow it.
    grid.control->setMonth(4);
    QCOMPARE(grid.takeChanges(), 1);
}

void TestCalendarGrid::emptyCellsAndTheHeaderRefuseTheSelection_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("before the 1st") << 0 << 1;
    // Row 6 ends with Tuesday the 31st in column 1, so column 2 is the first blank cell after it.
    QTest::newRow("after the 31st") << 2 << 6;
    QTest::newRow("weekday header") << 3 << 0;
    QTest::newRow("week header") << weekColumn << 0;
}

void TestCalendarGrid::emptyCellsAndTheHeaderRefuseTheSelection()
{
    QFETCH(int, column);
    QFETCH(int, row);
    const Grid grid;
    grid.click(column, row);
    QCOMPARE(grid.takeChanges(), 0);
    // A refused click leaves the selection on the 10th instead of clearing it.
    QCOMPARE(grid.control->currentCell(), (GridCell{1, 3}));
    QCOMPARE(grid.control->Day(), 10);
}

void TestCalendarGrid::readOnlyRefusesClicksButFollowsDateWrites()
{
    const Grid grid;
    grid.control->setReadOnly(true);
    grid.click(4, 4);
    grid.click(weekColumn, 4);
    QCOMPARE(grid.takeChanges(), 0);
    QCOMPARE(grid.control->Day(), 10);
    QVERIFY(!grid.control->tyden());

    // Read-only stops the user, not the program: the 31st is a Tuesday in row 6, so the current
    // cell goes to (1, 6) and one notice is sent.
    grid.control->setDay(31);
    QCOMPARE(grid.takeChanges(), 1);
    QCOMPARE(grid.control->currentCell(), (GridCell{1, 6}));
}

void TestCalendarGrid::dateWritesOutOfRangeChangeNothing()
{
    const Grid grid(QDate(2026, 4, 10));
    TCalendarByBrenk_update &control = *grid.control;
    control.setDay(31); // April has 30 days
    control.setDay(0);
    control.setMonth(13);
    control.setYear(-1);
    // The day already shown is written again, which is as silent as the four refused values above.
    control.setDay(10);
    QCOMPARE(grid.takeChanges(), 0);
    QCOMPARE(control.ShownDate(), QDate(2026, 4, 10));

    // A day the target month lacks becomes its last day: the grid stays on a real date.
    control.setDay(30);
    control.setMonth(2);
    QCOMPARE(control.ShownDate(), QDate(2026, 2, 28));
    // One notice for the 30th and one for February; cutting the day back to 28 adds none of its
    // own.
    QCOMPARE(grid.takeChanges(), 2);
}

void TestCalendarGrid::arrowKeysMoveOverDaysOnly()
{
    // The 2nd is a Monday in cell (0, 2), directly below a blank cell, so a single key can try to
    // leave the days.
    const Grid grid(QDate(2026, 3, 2));
    grid.control->setFocus();
    QTest::keyClick(grid.control.get(), Qt::Key_Right);
    QCOMPARE(grid.control->Day(), 3);
    QTest::keyClick(grid.control.get(), Qt::Key_Left);
    QTest::keyClick(grid.control.get(), Qt::Key_Up); // the empty cell above the 2nd
    QCOMPARE(grid.control->Day(), 2);
    QTest::keyClick(grid.control.get(), Qt::Key_Down);
    QCOMPARE(grid.control->Day(), 9);
    // Right, Left and Down each moved the day; Up was refused and sent nothing.
    QCOMPARE(grid.takeChanges(), 3);
}

void TestCalendarGrid::cellsShareTheClientArea()
{
    const Grid grid;
    const QSize client = grid.control->contentsRect().size();
    // Eight columns and seven rows share what remains after 6 pixels are taken off, rounded down.
    // A client area of 396 by 193 would give 390 / 8 = 48 and 187 / 7 = 26.
    QCOMPARE(grid.control->cellSize(), QSize((client.width() - 6) / 8, (client.height() - 6) / 7));
    grid.control->resize(500, 300);
    const QSize larger = grid.control->contentsRect().size();
    QCOMPARE(grid.control->cellSize(), QSize((larger.width() - 6) / 8, (larger.height() - 6) / 7));
    // QRect::right() is the last pixel inside the cell, so the first 1 steps out of it and the
    // second is the one-pixel gap between cells.
    QCOMPARE(grid.control->cellRect(1, 1).left(), grid.control->cellRect(0, 1).right() + 1 + 1);
}

void TestCalendarGrid::marksAreDrawnInTheirOrder()
{
    const Grid grid;
    TCalendarByBrenk_update &control = *grid.control;
    // The five colours differ from one another, so a sampled pixel tells which rule won.
    const QColor one(0xFF, 0xFF, 0x00);
    const QColor two(0x00, 0x80, 0x00);
    const QColor top(0x72, 0x9C, 0x73);
    const QColor usual(0xC0, 0xDC, 0xC0);
    const QColor marked(0xA6, 0xCA, 0xF0);
    control.setCellColor_one(one);
    control.setCellColor_two(two);
    control.setCellWeek_top(top);
    control.setCellWeek_usual(usual);
    control.setCellWeek_color(marked);
    DayMarks first{};
    DayMarks second{};
    WeekMarks weeks{};
    // A mark counts by its value, not by its slot: here the 3rd stands in slot 2, while
    // screenReaderReadsCellsWithTheirMarks puts the 10th in slot 0. Slots left at 0 mark nothing.
    first[2] = 3;
    first[3] = 4;
    second[3] = 4;
    second[9] = 10;
    weeks[10] = 11;
    control.SetDayMarksOne(first);
    control.SetDayMarksTwo(second);
    control.SetWeekMarks(weeks);

    QCOMPARE(grid.ground(1, 2), one); // the 3rd
    QCOMPARE(grid.ground(2, 2), two); // the 4th, in both sets: the task colour wins
    QCOMPARE(grid.ground(1, 3), two); // the 10th, selected and marked: the mark wins
    QCOMPARE(grid.ground(weekColumn, 0), top);
    // Row 2 is week 10, which is not marked; row 3 below is week 11, which is.
    QCOMPARE(grid.ground(weekColumn, 2), usual);
    QCOMPARE(grid.ground(weekColumn, 3), marked);
    QCOMPARE(grid.ground(0, 4), control.palette().color(QPalette::Base));
    QCOMPARE(grid.ground(0, 0), control.palette().color(QPalette::Button));
    QCOMPARE(grid.ground(0, 1), control.palette().color(QPalette::Base)); // empty
}

void TestCalendarGrid::screenReaderReadsCellsWithTheirMarks()
{
    const Grid grid;
    TCalendarByBrenk_update &control = *grid.control;
    // The names go with the first day set, the second day set and the weeks, in this order.
    control.setMarkNames(QStringLiteral("výročí"), QStringLiteral("upomínka"), QStringLiteral("plán"));
    DayMarks first{};
    DayMarks second{};
    WeekMarks weeks{};
    first[0] = 10;
    second[0] = 10;
    second[1] = 20;
    weeks[0] = 11;
    control.SetDayMarksOne(first);
    control.SetDayMarksTwo(second);
    control.SetWeekMarks(weeks);

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&control);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 7);
    QCOMPARE(cells->columnCount(), 8);
    // Takes the row first, the reverse of CellText() and cellRect().
    const auto name = [&](int row, int column) { return cells->cellAt(row, column)->text(QAccessible::Name); };
    QCOMPARE(name(0, 0), "po");
    QCOMPARE(cells->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(name(0, weekColumn), "Týden");
    // A blank cell still has an interface; only its name is empty.
    QCOMPARE(name(1, 0), QString());
    QCOMPARE(name(1, 6), "1");
    // A day in both sets is read with both names, although only one colour can be drawn for it.
    QCOMPARE(name(3, 1), "10, výročí, upomínka");
    QCOMPARE(name(4, 4), "20, upomínka");
    QCOMPARE(name(3, weekColumn), "Týden 11, plán");
    QCOMPARE(cells->cellAt(3, weekColumn)->role(), QAccessible::RowHeader);
    QCOMPARE(name(4, weekColumn), "Týden 12");
    QCOMPARE(cells->rowDescription(3), "Týden 11, plán");
    QCOMPARE(cells->columnDescription(1), "út");
    QAccessibleTableCellInterface *tenth = cells->cellAt(3, 1)->tableCellInterface();
    // The pointers themselves are compared, so cellAt() has to return the same interface each time
    // it is asked for the same cell.
    QCOMPARE(tenth->rowHeaderCells(), QList<QAccessibleInterface *>{cells->cellAt(3, weekColumn)});
    QCOMPARE(tenth->columnHeaderCells(), QList<QAccessibleInterface *>{cells->cellAt(0, 1)});
    QCOMPARE(tenth->rowIndex(), 3);
    QCOMPARE(tenth->columnIndex(), 1);
    QVERIFY(tenth->isSelected());
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface *>{cells->cellAt(3, 1)});

    // The reader's "press" on a cell chooses its day as a click does.
    cells->cellAt(5, 3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control.Day(), 26);
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface *>{cells->cellAt(5, 3)});
    // The interface fetched before the press is used again: it answers from the present selection,
    // not from the state in which it was fetched.
    QVERIFY(!tenth->isSelected());
}

void TestCalendarGrid::focusShowsOnTheCurrentCell()
{
    const Grid grid;
    TCalendarByBrenk_update &control = *grid.control;
    control.activateWindow();
    // A widget has keyboard focus only in an active window, so hasFocus() below depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&control));
    control.clearFocus();
    const QImage unfocused = control.grab().toImage();
    control.setFocus();
    QVERIFY(control.hasFocus());
    const QImage focused = control.grab().toImage();
    const QRect current = control.cellRect(1, 3);
    // Two pixels in from the left edge at half height, a spot on the frame and clear of the text.
    const QPoint frame = current.topLeft() + QPoint(2, current.height() / 2);
    QVERIFY(focused.pixelColor(frame) != unfocused.pixelColor(frame));
    // Elsewhere nothing changes.
    const QRect other = control.cellRect(4, 4);
    QCOMPARE(focused.copy(other), unfocused.copy(other));
}

QTEST_MAIN(TestCalendarGrid)
#include "test_calendar_grid.moc"
