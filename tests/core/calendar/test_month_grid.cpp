/*
 * Drives a month grid without drawing it and checks its cell texts, selection, change notices and
 * backgrounds. `CountedGrid` wraps the grid and counts its notices, so a test can tell a change
 * from a refused one. Clicks go through `activateCell`, while the owner's changes go through the
 * setters. Both move the same shown date and current cell, but read-only mode stops only the
 * clicks. Texts and positions follow from the month offset, which depends on the month and the
 * first day of the week.
 */
#include "core/calendar/month_grid.h"
#include "core/calendar/month_layout.h"

#include <QTest>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

// A row of the grid as its eight cell texts, separated by commas: ",,,,,,1,5".
QStringList cells(const char *row)
{
    // The split keeps empty parts, so seven commas give eight empty texts. UTF-8 decoding is
    // needed for the Czech day names in the header rows.
    return QString::fromUtf8(row).split(u',');
}

// Reads the row through the public `CellText`, empty cells included. The list therefore has the
// same length as one from `cells` and the two compare directly.
QStringList rowTexts(const MonthGrid &grid, int row)
{
    QStringList texts;
    for (int column = 0; column < MonthGrid::columnCount; ++column) {
        texts.append(grid.CellText(column, row));
    }
    return texts;
}

// A grid showing `date`, counting the change notices it gives.
struct CountedGrid
{
    explicit CountedGrid(const QDate &date, int startOfWeek = 1)
        : grid(date, SystemFormats::czech())
    {
        // The counter is connected only after this set-up, so `changes` starts from 0 in every
        // test.
        grid.setStartOfWeek(startOfWeek);
        // The callback holds a pointer to this object, so a `CountedGrid` must stay where it was
        // created as long as its grid can send notices.
        grid.setOnChange([this] { ++changes; });
    }

    GridCell cellOfDay(int day) const { return grid.layout().cellOfDay(day); }
    // Finds the cell through the layout, so tests can name a day and need not know its column and
    // row.
    void click(int day)
    {
        const GridCell cell = cellOfDay(day);
        grid.activateCell(cell.column, cell.row);
    }
    // Returns the count and resets it, so each check sees only the notices since the previous one.
    int takeChanges() { return std::exchange(changes, 0); }

    MonthGrid grid;
    int changes = 0;
};

enum class Part { Year, Month, Day };

} // namespace

class TestMonthGrid : public QObject
{
    Q_OBJECT

private slots:
    void cellTexts_data();
    void cellTexts();
    void header();
    void writingDateParts_data();
    void writingDateParts();
    void dayClicks();
    void weekThenAnotherDay();
    void weekThenTheSameDay();
    void refusedCells();
    void readOnly();
    void startOfWeekAndToday();
    void backgrounds_data();
    void backgrounds();
    void cellSize();
};

// With offset o, the cell in column c of row r stands for day o + c + 7 * (r - 1), and is empty
// when the month lacks that day. For February 2009 the offset is -5, so column 6 of row 1 gives -5
// + 6 = 1. The eighth text of a row is the week number, which is empty when the row has no days.
void TestMonthGrid::cellTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("startOfWeek");
    QTest::addColumn<int>("monthOffset");
    QTest::addColumn<QList<QStringList>>("rows");

    QTest::newRow("February 2009 starts on Sunday, five rows")
        << QDate(2009, 2, 1) << 1 << -5
        << QList<QStringList>{cells(",,,,,,1,5"), cells("2,3,4,5,6,7,8,6"), cells("9,10,11,12,13,14,15,7"),
                              cells("16,17,18,19,20,21,22,8"),
                              // No Sunday in the last row: the week comes from column 0.
                              cells("23,24,25,26,27,28,,9"), cells(",,,,,,,")};
    QTest::newRow("June 2009 starts on Monday")
        << QDate(2009, 6, 1) << 1 << 1
        << QList<QStringList>{cells("1,2,3,4,5,6,7,23"),        cells("8,9,10,11,12,13,14,24"),
                              cells("15,16,17,18,19,20,21,25"), cells("22,23,24,25,26,27,28,26"),
                              cells("29,30,,,,,,27"),           cells(",,,,,,,")};
    QTest::newRow("31 December 2008 lies in week 1")
        << QDate(2008, 12, 31) << 1 << 1
        << QList<QStringList>{cells("1,2,3,4,5,6,7,49"),        cells("8,9,10,11,12,13,14,50"),
                              cells("15,16,17,18,19,20,21,51"), cells("22,23,24,25,26,27,28,52"),
                              cells("29,30,31,,,,,1"),          cells(",,,,,,,")};
    // The 31 days start in column 6, so the 31st has index 6 + 30 = 36, and 36 div 7 = 5 puts it
    // in the sixth row.
    QTest::newRow("March 2009 needs six rows") << QDate(2009, 3, 15) << 1 << -5
                                               << QList<QStringList>{cells(",,,,,,1,9"),
                                                                     cells("2,3,4,5,6,7,8,10"),
                                                                     cells("9,10,11,12,13,14,15,11"),
                                                                     cells("16,17,18,19,20,21,22,12"),
                                                                     cells("23,24,25,26,27,28,29,13"),
                                                                     cells("30,31,,,,,,14")};
    // 1 January 2010 is a Friday in the last week of 2009. The first row therefore shows 53 and
    // the numbering starts again at 1 in the second.
    QTest::newRow("January 2010 opens in week 53")
        << QDate(2010, 1, 1) << 1 << -3
        << QList<QStringList>{cells(",,,,1,2,3,53"),           cells("4,5,6,7,8,9,10,1"),
                              cells("11,12,13,14,15,16,17,2"), cells("18,19,20,21,22,23,24,3"),
                              cells("25,26,27,28,29,30,31,4"), cells(",,,,,,,")};
    // With Sunday first, the row takes its number from the days after the Sunday. Sunday 1
    // February itself lies in week 5, but the row shows 6, the week that starts on Monday the 2nd.
    QTest::newRow("February 2009 with Sunday first") << QDate(2009, 2, 1) << 0 << 1
                                                     << QList<QStringList>{cells("1,2,3,4,5,6,7,6"),
                                                                           cells("8,9,10,11,12,13,14,7"),
                                                                           cells("15,16,17,18,19,20,21,8"),
                                                                           cells("22,23,24,25,26,27,28,9"),
                                                                           cells(",,,,,,,"),
                                                                           cells(",,,,,,,")};
    // 1700 is the first accepted year. In the Gregorian calendar it is a common year, so February
    // ends with 28.
    QTest::newRow("year 1700") << QDate(1700, 2, 1) << 1 << 1
                               << QList<QStringList>{cells("1,2,3,4,5,6,7,5"),
                                                     cells("8,9,10,11,12,13,14,6"),
                                                     cells("15,16,17,18,19,20,21,7"),
                                                     cells("22,23,24,25,26,27,28,8"),
                                                     cells(",,,,,,,"),
                                                     cells(",,,,,,,")};
}

void TestMonthGrid::cellTexts()
{
    QFETCH(QDate, date);
    QFETCH(int, startOfWeek);
    QFETCH(int, monthOffset);
    QFETCH(QList<QStringList>, rows);

    CountedGrid counted(date, startOfWeek);
    const MonthGrid &grid = counted.grid;
    QCOMPARE(grid.monthOffset(), monthOffset);
    // Row 0 is the header and has its own test, so day row 1 is compared with the first expected
    // list.
    for (int row = 1; row < MonthGrid::rowCount; ++row) {
        QCOMPARE(rowTexts(grid, row), rows.at(row - 1));
    }
    // Columns run from 0 to 7 and rows from 0 to 6. Positions just outside give an empty text.
    QCOMPARE(grid.CellText(-1, 1), QString());
    QCOMPARE(grid.CellText(8, 1), QString());
    QCOMPARE(grid.CellText(0, 7), QString());
    // The shown day is current.
    QCOMPARE(grid.CellText(grid.currentCell().column, grid.currentCell().row), QString::number(date.day()));
}

void TestMonthGrid::header()
{
    CountedGrid mondayFirst(QDate(2009, 2, 1));
    QCOMPARE(rowTexts(mondayFirst.grid, 0), cells("po,út,st,čt,pá,so,ne,Týden"));
    CountedGrid sundayFirst(QDate(2009, 2, 1), 0);
    QCOMPARE(rowTexts(sundayFirst.grid, 0), cells("ne,po,út,st,čt,pá,so,Týden"));
    // The start of the week counts from 0 for Sunday, so 6 is Saturday. The names rotate with it
    // while the week column stays last.
    CountedGrid saturdayFirst(QDate(2009, 2, 1), 6);
    QCOMPARE(rowTexts(saturdayFirst.grid, 0), cells("so,ne,po,út,st,čt,pá,Týden"));
}

// A row whose expected date equals the shown one describes a write without effect, either because
// the value is refused or because it is already shown. The test derives the expected notices from
// that equality.
void TestMonthGrid::writingDateParts_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<Part>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<QDate>("expected");

    const QDate april30(2009, 4, 30);
    // Refused values change nothing and notify nothing.
    QTest::newRow("day 31 in a 30-day month") << QDate(2009, 4, 15) << Part::Day << 31 << QDate(2009, 4, 15);
    QTest::newRow("the day shown") << april30 << Part::Day << 30 << april30;
    QTest::newRow("day 0") << april30 << Part::Day << 0 << april30;
    QTest::newRow("month 13") << april30 << Part::Month << 13 << april30;
    QTest::newRow("month -1") << april30 << Part::Month << -1 << april30;
    QTest::newRow("the month shown") << april30 << Part::Month << 4 << april30;
    QTest::newRow("year 0") << april30 << Part::Year << 0 << april30;
    QTest::newRow("the year shown") << april30 << Part::Year << 2009 << april30;
    // Accepted values.
    QTest::newRow("day 30 in a 30-day month") << QDate(2009, 4, 15) << Part::Day << 30 << april30;
    QTest::newRow("month") << QDate(2009, 4, 15) << Part::Month << 12 << QDate(2009, 12, 15);
    QTest::newRow("year 1700") << QDate(2009, 4, 15) << Part::Year << 1700 << QDate(1700, 4, 15);
    QTest::newRow("year 2200") << QDate(2009, 4, 15) << Part::Year << 2200 << QDate(2200, 4, 15);
    // A day the target month lacks becomes its last day.
    QTest::newRow("31 January to February") << QDate(2009, 1, 31) << Part::Month << 2 << QDate(2009, 2, 28);
    QTest::newRow("31 January to a leap February") << QDate(2008, 1, 31) << Part::Month << 2 << QDate(2008, 2, 29);
    QTest::newRow("31 March to April") << QDate(2009, 3, 31) << Part::Month << 4 << april30;
    QTest::newRow("29 February to a common year") << QDate(2008, 2, 29) << Part::Year << 2009 << QDate(2009, 2, 28);
}

void TestMonthGrid::writingDateParts()
{
    QFETCH(QDate, shown);
    QFETCH(Part, part);
    QFETCH(int, value);
    QFETCH(QDate, expected);

    CountedGrid counted(shown);
    MonthGrid &grid = counted.grid;
    switch (part) {
    case Part::Year:
        grid.setYear(value);
        break;
    case Part::Month:
        grid.setMonth(value);
        break;
    case Part::Day:
        grid.setDay(value);
        break;
    }
    const bool changed = expected != shown;
    QCOMPARE(grid.shownDate(), expected);
    // A write gives at most one notice, even when the month changes and the day is shortened in
    // the same step.
    QCOMPARE(counted.takeChanges(), changed ? 1 : 0);
    // The grid follows the current date until a write takes effect. A refused write leaves that
    // setting on.
    QCOMPARE(grid.useCurrentDate(), !changed);
    // The selection must stand on the day after clamping, at its place in the new month's layout,
    // and as a day, not a week.
    QCOMPARE(grid.currentCell(), grid.layout().cellOfDay(expected.day()));
    QCOMPARE(grid.selCellText(), QString::number(expected.day()));
    QVERIFY(!grid.tyden());
}

void TestMonthGrid::dayClicks()
{
    CountedGrid counted(QDate(2009, 6, 10));
    counted.click(20);
    QCOMPARE(counted.grid.shownDate(), QDate(2009, 6, 20));
    QCOMPARE(counted.takeChanges(), 1);
    QCOMPARE(counted.grid.selCellText(), u"20"_s);

    // The day already shown: nothing changes, nobody is told.
    counted.click(20);
    QCOMPARE(counted.takeChanges(), 0);
}

void TestMonthGrid::weekThenAnotherDay()
{
    CountedGrid counted(QDate(2009, 6, 10));
    MonthGrid &grid = counted.grid;
    // Row 3 of June 2009 holds 15 to 21 June, which is week 25.
    grid.activateCell(MonthGrid::weekColumn, 3);
    QVERIFY(grid.tyden());
    QCOMPARE(grid.selCellText(), u"25"_s);
    // Selecting a week is a change the owner hears of, although the shown date stays at the 10th.
    QCOMPARE(counted.takeChanges(), 1);
    QCOMPARE(grid.shownDate(), QDate(2009, 6, 10));

    counted.click(3);
    QVERIFY(!grid.tyden());
    QCOMPARE(grid.shownDate(), QDate(2009, 6, 3));
    QCOMPARE(counted.takeChanges(), 1);
}

// Back from a week to the day shown tells of it once; the notice of the next change is not lost.
void TestMonthGrid::weekThenTheSameDay()
{
    CountedGrid counted(QDate(2009, 6, 10));
    MonthGrid &grid = counted.grid;
    // Row 2 is week 24 and holds the shown 10th, so the click leaves that day for its own week.
    grid.activateCell(MonthGrid::weekColumn, 2);
    QCOMPARE(counted.takeChanges(), 1);

    // The date does not change here, only the selection goes from week to day. That alone must
    // give a notice, unlike a second click on a day that is already selected.
    counted.click(10);
    QVERIFY(!grid.tyden());
    QCOMPARE(grid.selCellText(), u"10"_s);
    QCOMPARE(counted.takeChanges(), 1);

    // A day click and then a written month must each give one notice, so no suppressed notice may
    // be left over from the return to the 10th.
    counted.click(11);
    QCOMPARE(grid.shownDate(), QDate(2009, 6, 11));
    QCOMPARE(counted.takeChanges(), 1);
    grid.setMonth(7);
    QCOMPARE(counted.takeChanges(), 1);
}

void TestMonthGrid::refusedCells()
{
    CountedGrid counted(QDate(2009, 2, 10));
    MonthGrid &grid = counted.grid;
    const GridCell current = grid.currentCell();
    const struct
    {
        int column;
        int row;
    } refused[] = {{0, 1}, {2, 6}, {MonthGrid::weekColumn, 6}, {0, 0}, {MonthGrid::weekColumn, 0}, {-1, 2}, {3, 7}};
    for (const auto &cell : refused) {
        grid.activateCell(cell.column, cell.row);
        QCOMPARE(grid.currentCell(), current);
    }
    // Checked after the loop, so it counts the notices of all seven attempts together.
    QCOMPARE(counted.takeChanges(), 0);
    QCOMPARE(grid.shownDate(), QDate(2009, 2, 10));
    QVERIFY(!grid.tyden());
}

void TestMonthGrid::readOnly()
{
    CountedGrid counted(QDate(2009, 6, 10));
    MonthGrid &grid = counted.grid;
    // Read-only stops activation of both day and week cells: the two clicks below change nothing
    // and give no notice.
    grid.setReadOnly(true);
    counted.click(20);
    grid.activateCell(MonthGrid::weekColumn, 1);
    QCOMPARE(grid.shownDate(), QDate(2009, 6, 10));
    QCOMPARE(counted.takeChanges(), 0);

    // The owner still moves the date, and the selection follows it.
    grid.setDay(20);
    QCOMPARE(grid.currentCell(), counted.cellOfDay(20));
    QCOMPARE(counted.takeChanges(), 1);
}

void TestMonthGrid::startOfWeekAndToday()
{
    CountedGrid counted(QDate(2009, 6, 10));
    MonthGrid &grid = counted.grid;
    grid.setStartOfWeek(0);
    // 1 June 2009 is a Monday and moves to column 1 when Sunday is first, so the offset drops from
    // 1 to 0.
    QCOMPARE(grid.monthOffset(), 0);
    // Day 10 = 0 + 3 + 7 * (2 - 1), so the selection moves to column 3 of row 2 with its day.
    QCOMPARE(grid.currentCell(), (GridCell{3, 2}));
    // Values outside 0 to 6 are refused and the earlier Sunday start remains.
    grid.setStartOfWeek(7);
    grid.setStartOfWeek(-1);
    QCOMPARE(grid.startOfWeek(), 0);
    // Another first day of the week moves the cells but not the date, so it gives no notice.
    QCOMPARE(counted.takeChanges(), 0);

    grid.setDay(1);
    QVERIFY(!grid.useCurrentDate());
    // The day to show is passed in, so the test does not depend on the system clock. Turning the
    // setting on moves the date there at once.
    grid.setUseCurrentDate(true, QDate(2010, 1, 1));
    QCOMPARE(grid.shownDate(), QDate(2010, 1, 1));
    QCOMPARE(grid.CellText(grid.currentCell().column, grid.currentCell().row), u"1"_s);
}

// The rows fix which background wins when several apply. A second-set mark beats a first-set mark,
// and a first-set mark beats the selection.
void TestMonthGrid::backgrounds_data()
{
    QTest::addColumn<int>("shownDay");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<CellBackground>("background");

    // February 2009, Monday first: day d stands in column (d + 5) mod 7 of row (d + 5) div 7 + 1.
    // First set 3 and 10, second set 5 and 10, marked week 7.
    QTest::newRow("header") << 4 << 0 << 0 << CellBackground::Fixed;
    QTest::newRow("week header") << 4 << 7 << 0 << CellBackground::WeekHeader;
    QTest::newRow("unmarked day") << 4 << 0 << 2 << CellBackground::Plain;
    QTest::newRow("empty day cell") << 4 << 0 << 1 << CellBackground::Plain;
    QTest::newRow("current day") << 4 << 2 << 2 << CellBackground::Selected;
    QTest::newRow("first set") << 4 << 1 << 2 << CellBackground::DayMarkOne;
    // Day 3 is both shown and in the first set, and the mark stays visible over the selection.
    QTest::newRow("first set over the current day") << 3 << 1 << 2 << CellBackground::DayMarkOne;
    QTest::newRow("second set") << 4 << 3 << 2 << CellBackground::DayMarkTwo;
    QTest::newRow("both sets") << 4 << 1 << 3 << CellBackground::DayMarkTwo;
    // The column decides which marks are consulted. The 5 in the second day set must not colour
    // the cell of week 5.
    QTest::newRow("week 5 equals a marked day") << 4 << 7 << 1 << CellBackground::Week;
    QTest::newRow("week") << 4 << 7 << 2 << CellBackground::Week;
    QTest::newRow("marked week") << 4 << 7 << 3 << CellBackground::MarkedWeek;
    // February ends in row 5, so the week column has no number in row 6 and is not drawn as a
    // week.
    QTest::newRow("empty week cell") << 4 << 7 << 6 << CellBackground::Plain;
}

void TestMonthGrid::backgrounds()
{
    QFETCH(int, shownDay);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(CellBackground, background);

    CountedGrid counted(QDate(2009, 2, shownDay));
    MonthGrid &grid = counted.grid;
    // The braces set all slots to zero, which means unmarked. A number goes into the slot one
    // below it, so 3 is in slot 2.
    DayMarks one{};
    one[2] = 3;
    one[9] = 10;
    DayMarks two{};
    two[4] = 5;
    two[9] = 10;
    WeekMarks weeks{};
    weeks[6] = 7;
    grid.SetDayMarksOne(one);
    grid.SetDayMarksTwo(two);
    grid.SetWeekMarks(weeks);
    QCOMPARE(grid.cellBackground(column, row), background);
}

void TestMonthGrid::cellSize()
{
    // The sizes fit six line widths taken off each side before dividing by 8 columns and 7 rows,
    // rounded down. With width 1 this is 386 / 8 = 48 and 183 / 7 = 26; with width 2 it is 384 / 8
    // = 48 and 181 / 7 = 25.
    QCOMPARE(gridCellSize(QSize(392, 189), 1), QSize(48, 26));
    QCOMPARE(gridCellSize(QSize(396, 193), 2), QSize(48, 25));
}

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "test_month_grid.moc"
