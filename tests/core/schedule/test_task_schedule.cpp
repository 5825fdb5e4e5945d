/*
 * Checks how a task's day value and time turn into cells of a grid of four days, and how those
 * cells are counted, worded, coloured and measured. The first tests take the two steps apart, from
 * day value to columns and from time to row; the later ones build a TaskSchedule from a task list
 * and read its cells. Column 0 holds the slot labels, and rows 0 and 1 hold dates and weekdays, so
 * data starts at column 1 and row 2. Dates and formats are fixed, mostly around one Friday, so
 * expected columns can be counted by hand.
 */
#include "core/schedule/schedule_grid.h"
#include "core/schedule/task_schedule.h"

#include <QTest>

using namespace denovka;

namespace {

// With this as the start, columns 1 to 4 are Friday 15, Saturday 16, Sunday 17 and Monday 18
// March. Many expected values below rest on that, so another date would change them.
const QDate friday(2024, 3, 15);

// Without a time the task is at 10:00:00, which falls in row 4, the slot from 9:00 to 10:59. Tests
// that give only a day look for their task there.
Upominka task(const QString &name, const QString &when, const QString &time = QStringLiteral("10:00:00"))
{
    return Upominka{name, QString(), when, time, QStringLiteral("1")};
}

// Every data cell's count, column by column: what the grid shows.
QList<int> allCounts(const TaskSchedule &schedule)
{
    // A cell stands at (column - 1) * slotCount + row - firstSlotRow. The expected list in
    // countsPerCell uses the same formula, so the two must change together.
    QList<int> counts;
    for (int column = 1; column <= scheduleDayCount; ++column) {
        for (int row = firstSlotRow; row <= lastSlotRow; ++row) {
            counts.append(schedule.count(column, row));
        }
    }
    return counts;
}

} // namespace

class TestTaskSchedule : public QObject
{
    Q_OBJECT

private slots:
    // The expected code names the columns a task falls in, as digits in rising order: "23" is the
    // second and third day shown, and "0" is no day. The cases set windows of four days across the
    // ends of months and years, where plain arithmetic on day numbers would go wrong.
    void dayCodes_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("code");

        // weekdays from a Friday: Friday, Saturday, Sunday, Monday
        QTest::newRow("weekend") << friday << "8"
                                 << "23";
        // The window holds only two working days, Friday in column 1 and Monday in column 4.
        // Weekday values count from Monday as 0, which makes Friday 4 and Sunday 6.
        QTest::newRow("Monday to Friday") << friday << "7"
                                          << "14";
        QTest::newRow("Monday") << friday << "0"
                                << "4";
        QTest::newRow("Friday") << friday << "4"
                                << "1";
        QTest::newRow("Saturday") << friday << "5"
                                  << "2";
        QTest::newRow("Sunday") << friday << "6"
                                << "3";
        QTest::newRow("Wednesday, not shown") << friday << "2"
                                              << "0";
        QTest::newRow("every day") << friday << "vzdy"
                                   << "1234";
        // one-off dates
        QTest::newRow("date on day 3") << friday << "17.3.2024"
                                       << "3";
        QTest::newRow("date written with zeros") << friday << "18.03.2024"
                                                 << "4";
        // The value leaves the year open, and here it is met by 15 March 2024, the first day.
        QTest::newRow("date without a year") << friday << "15.3"
                                             << "1";
        QTest::newRow("five days ahead") << friday << "20.3.2024"
                                         << "0";
        QTest::newRow("the day before") << friday << "14.3.2024"
                                        << "0";
        // Day and month match the first column, so only a comparison of the year keeps this task
        // out.
        QTest::newRow("a year later") << friday << "15.3.2025"
                                      << "0";
        // monthly, across the end of the month
        QTest::newRow("monthly 1 from 30 January") << QDate(2023, 1, 30) << "11"
                                                   << "3";
        // Monthly values are the day plus 10, so "41" is the 31st. The window is 30 and 31
        // January, then 1 and 2 February, which puts it in column 2.
        QTest::newRow("monthly 31 from 30 January") << QDate(2023, 1, 30) << "41"
                                                    << "2";
        QTest::newRow("monthly 30 from 30 January") << QDate(2023, 1, 30) << "40"
                                                    << "1";
        QTest::newRow("monthly 2 from 30 January") << QDate(2023, 1, 30) << "12"
                                                   << "4";
        // The window runs 27 and 28 February, then 1 and 2 March, so the 29th is skipped, not
        // moved to a neighbouring day. In the leap year below it is the third day.
        QTest::newRow("monthly 29, common February") << QDate(2023, 2, 27) << "39"
                                                     << "0";
        QTest::newRow("monthly 1 after a common February") << QDate(2023, 2, 27) << "11"
                                                           << "3";
        QTest::newRow("monthly 29, leap February") << QDate(2024, 2, 27) << "39"
                                                   << "3";
        // From 29 April the days are 29, 30, 1 and 2. April has no 31st, and the task is not
        // shifted to 1 May.
        QTest::newRow("monthly 31 after a 30-day month") << QDate(2024, 4, 29) << "41"
                                                         << "0";
        // yearly, across the end of the year
        QTest::newRow("1 January from 31 December") << QDate(2023, 12, 31) << "1101"
                                                    << "2";
        // Yearly values are 1000 + month * 100 + day: 1000 + 1200 + 31 gives 2231, and 1 January
        // gives 1101.
        QTest::newRow("31 December from 31 December") << QDate(2023, 12, 31) << "2231"
                                                      << "1";
        QTest::newRow("3 January from 31 December") << QDate(2023, 12, 31) << "1103"
                                                    << "4";
        QTest::newRow("1 December from 30 November") << QDate(2023, 11, 30) << "2201"
                                                     << "2";
        QTest::newRow("29 February in a leap year") << QDate(2024, 2, 28) << "1229"
                                                    << "2";
        QTest::newRow("another month") << QDate(2023, 12, 31) << "1201"
                                       << "0";
        // quarterly, across the end of the month
        QTest::newRow("1st of a first month from 30 June") << QDate(2024, 6, 30) << "101"
                                                           << "2";
        // Quarterly values are the month's place in its quarter times 100, plus the day. June is
        // the third month of its quarter, so "330" is 30 June, the first day shown. July is a
        // first month, so "101" matches 1 July while "201" does not.
        QTest::newRow("30th of a third month from 30 June") << QDate(2024, 6, 30) << "330"
                                                            << "1";
        QTest::newRow("1st of a second month from 30 June") << QDate(2024, 6, 30) << "201"
                                                            << "0";
        QTest::newRow("3rd of a first month from 31 December") << QDate(2023, 12, 31) << "103"
                                                               << "4";
        // damaged values fall on no day
        QTest::newRow("empty") << friday << ""
                               << "0";
        QTest::newRow("word") << friday << "zitra"
                              << "0";
        // A code is an integer as every reader of the program takes it: "011" is "11".
        QTest::newRow("leading zero") << QDate(2023, 1, 30) << "011"
                                      << "3";
        // Weekday values end with 8 and monthly ones begin with 11, so 9 belongs to neither group.
        QTest::newRow("no code between weekdays and months") << friday << "9"
                                                             << "0";
        // month 13 is no month, not the January after a December
        QTest::newRow("month 13 from 31 December") << QDate(2023, 12, 31) << "2301"
                                                   << "0";
    }

    void dayCodes()
    {
        QFETCH(QDate, start);
        QFETCH(QString, when);
        QFETCH(QString, code);
        // The last date stays the same Friday in all cases, whatever the start, so only the start
        // and the value decide the outcome.
        QCOMPARE(dayCode(scheduleDays(when, start, SystemFormats::czech(), friday)), code);
    }

    void slotRows_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("row");

        // Rows 0 and 1 are headers, so the first slot is row 2.
        QTest::newRow("midnight") << QTime(0, 0, 0) << 2;
        QTest::newRow("6:59:00") << QTime(6, 59, 0) << 2;
        // A slot ends at second 0 of its last minute. Half a minute after 6:59 the task already
        // counts in the slot from 7:00, and 16:59:59 below goes to row 8 in the same way.
        QTest::newRow("6:59:30, later than 6:59") << QTime(6, 59, 30) << 3;
        QTest::newRow("7:00:00") << QTime(7, 0, 0) << 3;
        QTest::newRow("8:59:00") << QTime(8, 59, 0) << 3;
        QTest::newRow("9:00:00") << QTime(9, 0, 0) << 4;
        QTest::newRow("12:30:00") << QTime(12, 30, 0) << 5;
        QTest::newRow("13:00:00") << QTime(13, 0, 0) << 6;
        QTest::newRow("16:59:59") << QTime(16, 59, 59) << 8;
        QTest::newRow("18:00:00") << QTime(18, 0, 0) << 8;
        QTest::newRow("19:00:00") << QTime(19, 0, 0) << 9;
        QTest::newRow("20:59:00") << QTime(20, 59, 0) << 9;
        QTest::newRow("21:00:00") << QTime(21, 0, 0) << 10;
        // There is no later slot to move on to, so the last minute of the day stays in row 10 with
        // its seconds.
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << 10;
    }

    void slotRows()
    {
        QFETCH(QTime, time);
        QFETCH(int, row);
        QCOMPARE(slotRow(time), row);
    }

    // Header texts come from the start date alone, so an empty task list is enough. The corner
    // cells, where the label column meets the two header rows, stay empty.
    void headersAndLabels()
    {
        const TaskSchedule schedule({}, friday, friday, SystemFormats::czech());
        const QStringList dates{"15.3.2024", "16.3.2024", "17.3.2024", "18.3.2024"};
        const QStringList weekdays{"pátek", "sobota", "neděle", "pondělí"};
        for (int column = 1; column <= scheduleDayCount; ++column) {
            QCOMPARE(schedule.cellText(column, 0), dates.at(column - 1));
            QCOMPARE(schedule.cellText(column, 1), weekdays.at(column - 1));
        }
        QCOMPARE(schedule.cellText(0, 0), QString());
        QCOMPARE(schedule.cellText(0, 1), QString());
        QCOMPARE(schedule.cellText(0, 2), "0:00 - 6:59");
        QCOMPARE(schedule.cellText(0, 6), "13:00 - 14:59");
        QCOMPARE(schedule.cellText(0, 10), "21:00 - 23:59");
        QCOMPARE(schedule.infoHeading(3), "Upomínka ze dne 17.3.2024");
    }

    void headersFollowTheSystemFormats()
    {
        SystemFormats formats = SystemFormats::czech();
        formats.shortDate = "M/d/yyyy";
        formats.weekdayNames = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        // The short date pattern works both ways: it writes the headers and reads the task's own
        // date. With month first, "3/17/2024" is Sunday, column 3, and the default time puts it in
        // row 4. The weekday names are listed from Monday on.
        const TaskSchedule schedule({task("a", "3/17/2024")}, friday, friday, formats);
        QCOMPARE(schedule.cellText(4, 0), "3/18/2024");
        QCOMPARE(schedule.cellText(4, 1), "Monday");
        QCOMPARE(schedule.count(3, 4), 1);
    }

    // The counts of a column add up every task whose day code names it, in its slot row.
    void countsPerCell()
    {
        const TaskList tasks{
            task("weekend", "8", "7:30:00"),           task("weekdays", "7", "21:00:00"),
            task("evening", "vzdy", "20:59:00"),       task("early", "16.3.2024", "6:59:00"),
            task("next week", "20.3.2024", "7:30:00"), task("damaged", "x", "7:30:00"),
        };
        const TaskSchedule schedule(tasks, friday, friday, SystemFormats::czech());

        QList<int> expected(scheduleDayCount * slotCount, 0);
        // The return type is spelled out as a reference, because a lambda would otherwise return a
        // copy of the count, and the assignments below could not reach the list.
        const auto at = [&expected](int column, int row) -> int & {
            return expected[(column - 1) * slotCount + row - firstSlotRow];
        };
        // The weekend task at 7:30 fills row 3 of columns 2 and 3, the weekday task at 21:00 row
        // 10 of columns 1 and 4, and the daily one at 20:59 row 9 of the four columns. The early
        // task, at 6:59 on Saturday, gives column 2, row 2. The last two tasks add nothing.
        at(2, 3) = 1;
        at(3, 3) = 1;
        at(1, 10) = 1;
        at(4, 10) = 1;
        for (int column = 1; column <= 4; ++column) {
            at(column, 9) = 1;
        }
        at(2, 2) = 1;
        QCOMPARE(allCounts(schedule), expected);
        QCOMPARE(schedule.cellText(2, 3), "1");
        // A count of zero is shown as an empty cell, not as "0".
        QCOMPARE(schedule.cellText(1, 3), QString());

        // Placements keep the order and number of the tasks, including those that fall on no day,
        // so one index serves both lists.
        const QStringList codes{"23", "14", "1234", "2", "0", "0"};
        for (int i = 0; i < tasks.size(); ++i) {
            QCOMPARE(schedule.placements().at(i).dayCode(), codes.at(i));
        }
    }

    void aDateFiveDaysAheadIsNotCounted()
    {
        const TaskSchedule schedule({task("later", "20.3.2024")}, friday, friday, SystemFormats::czech());
        // 20 March lies after the last column, 18 March. The whole grid is compared, so a task put
        // in a wrong column would show as well as one in the cell checked below.
        QCOMPARE(allCounts(schedule), QList<int>(scheduleDayCount * slotCount, 0));
        QVERIFY(schedule.cellTasks(1, 4).isEmpty());
    }

    // Clicking a cell shows its tasks from the last of the list to the first.
    void twoTasksInOneCell()
    {
        const TaskList tasks{
            task("first", "17.3.2024", "9:15:00"),
            task("other slot", "17.3.2024", "11:15:00"),
            task("other day", "16.3.2024", "9:15:00"),
            task("second", "6", "10:59:00"),
        };
        const TaskSchedule schedule(tasks, friday, friday, SystemFormats::czech());
        QCOMPARE(schedule.cellText(3, 4), "2");
        // The result holds indexes into the task list. Index 0 matches by date and index 3 by
        // weekday, as "6" is Sunday and 17 March is one; 9:15 and 10:59 share the slot of row 4.
        // The other two miss by slot or by day.
        QCOMPARE(schedule.cellTasks(3, 4), QList<qsizetype>({3, 0}));
        QCOMPARE(TaskSchedule::infoCaption(1, 2), "Upomínka 1 z 2");
        QCOMPARE(TaskSchedule::infoCaption(2, 2), "Upomínka 2 z 2");
    }

    void aTaskWhoseTimeDoesNotReadIsNotCounted()
    {
        const TaskSchedule schedule({task("broken", "vzdy", "25:00:00")}, friday, friday, SystemFormats::czech());
        // Hour 25 can't be read, and row 0 stands for no slot. It lies above the first data row,
        // so the task gets into no count although it is meant for every day.
        QCOMPARE(schedule.placements().at(0).slotRow, 0);
        QCOMPARE(allCounts(schedule), QList<int>(scheduleDayCount * slotCount, 0));
    }

    void todayColumn_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<std::optional<int>>("column");

        // Today is the Friday in each case and only the start moves: the column is the days
        // between them plus 1, as long as that stays within 1 to 4. The optional is written out in
        // full because a value must have exactly the type its column was declared with.
        QTest::newRow("start day") << friday << std::optional<int>(1);
        QTest::newRow("three days back") << friday.addDays(-3) << std::optional<int>(4);
        QTest::newRow("four days back") << friday.addDays(-4) << std::optional<int>();
        QTest::newRow("tomorrow") << friday.addDays(1) << std::optional<int>();
    }

    void todayColumn()
    {
        QFETCH(QDate, start);
        QFETCH(std::optional<int>, column);
        QCOMPARE(TaskSchedule({}, start, friday, SystemFormats::czech()).todayColumn(), column);
    }

    void cellColours()
    {
        const ScheduleColours colours{Colour{0x0000FFFF}, Colour{0x00739C72}};
        // The grid starts a day early, so today is column 2. That way a rule that simply coloured
        // the first column would fail.
        const TaskSchedule schedule({task("a", "vzdy", "9:00:00")}, friday.addDays(-1), friday, SystemFormats::czech());
        QCOMPARE(scheduleCellColour(schedule, 0, 0, colours), ScheduleGrid::headerColour);
        QCOMPARE(scheduleCellColour(schedule, 0, 4, colours), ScheduleGrid::headerColour);
        QCOMPARE(scheduleCellColour(schedule, 1, 0, colours), ScheduleGrid::headerColour);
        QCOMPARE(scheduleCellColour(schedule, 2, 0, colours), colours.todayHeader);
        QCOMPARE(scheduleCellColour(schedule, 2, 1, colours), colours.todayHeader);
        // In today's column the two header rows have a colour of their own, a data cell with a
        // task takes the task colour, and row 5 without one keeps the plain data colour.
        QCOMPARE(scheduleCellColour(schedule, 2, 4, colours), colours.taskDay);
        QCOMPARE(scheduleCellColour(schedule, 2, 5, colours), ScheduleGrid::dataColour);
    }

    void cellsReadInWords()
    {
        TaskList tasks;
        for (int i = 0; i < 5; ++i) {
            tasks.append(task("a", "vzdy", "9:00:00"));
        }
        tasks.append(task("b", "15.3.2024", "12:00:00"));
        tasks.append(task("c", "15.3.2024", "15:00:00"));
        tasks.append(task("d", "15.3.2024", "15:00:00"));
        // The five daily tasks count in both column 1 and column 2, the dated ones only in column
        // 2, which is today: one at 12:00 in row 5 and two at 15:00 in row 7.
        const TaskSchedule schedule(tasks, friday.addDays(-1), friday, SystemFormats::czech());
        QCOMPARE(scheduleCellReading(schedule, 1, 0), schedule.cellText(1, 0));
        QCOMPARE(scheduleCellReading(schedule, 2, 0), schedule.cellText(2, 0) + ", dnes");
        QCOMPARE(scheduleCellReading(schedule, 2, 1), schedule.cellText(2, 1) + ", dnes");
        QCOMPARE(scheduleCellReading(schedule, 0, 2), "0:00 - 6:59");
        QCOMPARE(scheduleCellReading(schedule, 0, 0), QString());
        // Czech needs three forms: one for 1, one for 2 to 4, and one for 5 and more. An empty
        // cell is put into words too, although its shown text is empty.
        QCOMPARE(scheduleCellReading(schedule, 1, 4), "5 upomínek");
        QCOMPARE(scheduleCellReading(schedule, 2, 5), "1 upomínka");
        QCOMPARE(scheduleCellReading(schedule, 2, 7), "2 upomínky");
        QCOMPARE(scheduleCellReading(schedule, 1, 7), "bez upomínek");
    }

    void textIsCentredInItsCell()
    {
        // Columns are 86 pixels apart, 85 for the cell and 1 for the line; rows are 25 apart, 24
        // and 1. Column 2 thus starts at 2 * 86 = 172 and row 3 at 3 * 25 = 75.
        QCOMPARE(scheduleCellRect(2, 3), QRect(172, 75, 85, 24));
        // The text starts at half the cell width less half its own, both rounded down: 42 - 20 =
        // 22 for a width of 40, and 42 - 5 for a width of 11. It sits 4 pixels below the top of
        // the cell.
        QCOMPARE(scheduleTextPosition(0, 0, 40), QPoint(22, 4));
        QCOMPARE(scheduleTextPosition(2, 3, 11), QPoint(172 + 42 - 5, 79));
    }

    void cellUnderAPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<std::optional<ScheduleCell>>("cell");

        QTest::newRow("top left corner") << QPoint(0, 0) << std::optional(ScheduleCell{0, 0});
        QTest::newRow("last pixel of a cell") << QPoint(84, 23) << std::optional(ScheduleCell{0, 0});
        // The lines belong to no cell. Pixel 84 is the last of column 0, 85 is the line, and 86
        // begins column 1.
        QTest::newRow("line after a column") << QPoint(85, 10) << std::optional<ScheduleCell>();
        QTest::newRow("line after a row") << QPoint(10, 24) << std::optional<ScheduleCell>();
        QTest::newRow("first pixel after the lines") << QPoint(86, 25) << std::optional(ScheduleCell{1, 1});
        QTest::newRow("a data cell") << QPoint(172 + 40, 75 + 12) << std::optional(ScheduleCell{2, 3});
        QTest::newRow("last cell") << QPoint(4 * 86 + 84, 10 * 25 + 23) << std::optional(ScheduleCell{4, 10});
        QTest::newRow("right of the grid") << QPoint(5 * 86, 30) << std::optional<ScheduleCell>();
        QTest::newRow("below the grid") << QPoint(30, 11 * 25) << std::optional<ScheduleCell>();
        // Integer division turns -1 / 86 into 0, so without a check of its own a point left of the
        // grid would be taken for column 0.
        QTest::newRow("left of the grid") << QPoint(-1, 30) << std::optional<ScheduleCell>();
    }

    void cellUnderAPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(std::optional<ScheduleCell>, cell);
        QCOMPARE(scheduleCellAt(point), cell);
        // Five columns of 86 and eleven rows of 25: the line after the last column and row is part
        // of the size.
        QCOMPARE(scheduleGridSize(), QSize(430, 275));
    }
};

// The points, sizes and rectangles used here are Qt Core types, so the tests run without a GUI
// application.
QTEST_GUILESS_MAIN(TestTaskSchedule)
#include "test_task_schedule.moc"
