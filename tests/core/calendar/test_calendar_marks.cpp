/*
 * Checks which days and weeks of a month the calendar marks for anniversaries, tasks and plans,
 * and which records its info windows then list. Most data rows go two ways: through the functions
 * that read the records for one month, and through a CalendarMarks that keeps the days it worked
 * out. Both must agree, so that a marked day or week always has something to show. The remaining
 * tests cover the order of the listed records, the colour of a day in both sets, the years
 * accepted and the window texts.
 */
#include "core/calendar/calendar_marks.h"
#include "core/calendar/calendar_passes.h"
#include "core/calendar/calendar_texts.h"
#include "core/calendar/month_grid.h"

#include <QTest>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

// Today lies in a common year, so a yearly 29 February does not read as a date of this year.
const QDate today(2009, 6, 10);

// Changes only the short date pattern, by which record dates are read and headings written; the
// other formats stay Czech.
SystemFormats formatsWith(const QString &shortDate)
{
    SystemFormats formats = SystemFormats::czech();
    formats.shortDate = shortDate;
    return formats;
}

// The marked numbers in order; a number out of its place comes out negative, so that no list expects it.
template<std::size_t Size>
QList<int> marked(const std::array<int, Size> &marks)
{
    QList<int> numbers;
    for (std::size_t i = 0; i < Size; ++i) {
        // Place i may hold only 0 or i + 1. A 15 in place 14 gives 15, while a 16 there gives -16
        // and fails the comparison.
        if (marks[i] != 0) {
            numbers.append(marks[i] == int(i + 1) ? marks[i] : -marks[i]);
        }
    }
    return numbers;
}

// The row is the record's index in the list it came from, so comparing rows checks both the choice
// of records and their order.
template<class Record>
QList<qsizetype> rowsOf(const QList<InfoEntry<Record>> &entries)
{
    QList<qsizetype> rows;
    for (const InfoEntry<Record> &entry : entries) {
        rows.append(entry.row);
    }
    return rows;
}

// Only the date and the usage decide the marks: usage 0 repeats every year, another value is a
// single date. The other fields are filler.
RVyroci anniversary(const QString &date, const QString &usage)
{
    return RVyroci{u"Výročí"_s, u"Text"_s, date, u"7"_s, usage};
}

// The values follow the order of the fields in Upominka, so a change of that order must be
// repeated here.
Upominka task(const QString &when)
{
    return Upominka{when, u"Text"_s, when, u"10:00:00"_s, u"0"_s};
}

RPlan plan(const QString &first, const QString &last)
{
    return RPlan{first + u'-' + last, u"Text"_s, first, last};
}

} // namespace

class TestCalendarMarks : public QObject
{
    Q_OBJECT

private slots:
    void anniversaryDays_data();
    void anniversaryDays();
    void taskDays_data();
    void taskDays();
    void planWeeks_data();
    void planWeeks();
    void dayInBothSets();
    void keptDaysMarkAsReadingAnew();
    void anniversariesOfDay();
    void tasksOfDay();
    void plansOfWeek();
    void passTexts();
    void yearRange_data();
    void yearRange();
    void windowTexts();
};

void TestCalendarMarks::anniversaryDays_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("days");

    const QString czech = u"d.M.yyyy"_s;
    QTest::newRow("yearly, its month") << czech << u"15.3"_s << u"0"_s << 2008 << 3 << QList<int>{15};
    QTest::newRow("yearly, another year") << czech << u"15.3"_s << u"0"_s << 2150 << 3 << QList<int>{15};
    QTest::newRow("yearly, another month") << czech << u"15.3"_s << u"0"_s << 2008 << 4 << QList<int>{};
    QTest::newRow("one-off, its year") << czech << u"15.3.2008"_s << u"1"_s << 2008 << 3 << QList<int>{15};
    QTest::newRow("one-off, another year") << czech << u"15.3.2008"_s << u"1"_s << 2009 << 3 << QList<int>{};
    QTest::newRow("one-off without a year is this year's")
        << czech << u"15.3"_s << u"1"_s << 2009 << 3 << QList<int>{15};
    // A missing year is taken from the fixed today, 2009, and not from the month shown, so 2008
    // stays unmarked.
    QTest::newRow("one-off without a year, another year") << czech << u"15.3"_s << u"1"_s << 2008 << 3 << QList<int>{};
    QTest::newRow("usage other than 0 is one-off") << czech << u"15.3.2008"_s << u"2"_s << 2009 << 3 << QList<int>{};
    QTest::newRow("usage with blanks") << czech << u"15.3"_s << u" 0 "_s << 2030 << 3 << QList<int>{15};
    QTest::newRow("yearly 29 February, leap year") << czech << u"29.2"_s << u"0"_s << 2008 << 2 << QList<int>{29};
    // In a common year the day is left out, not moved to 28 February or 1 March.
    QTest::newRow("yearly 29 February, common year") << czech << u"29.2"_s << u"0"_s << 2010 << 2 << QList<int>{};
    QTest::newRow("damaged date") << czech << u"30.2"_s << u"0"_s << 2008 << 2 << QList<int>{};
    QTest::newRow("US format") << u"M/d/yyyy"_s << u"3/15"_s << u"0"_s << 2008 << 3 << QList<int>{15};
    QTest::newRow("year first") << u"yyyy-MM-dd"_s << u"2008-03-15"_s << u"1"_s << 2008 << 3 << QList<int>{15};
}

void TestCalendarMarks::anniversaryDays()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, date);
    QFETCH(QString, usage);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, days);

    const SystemFormats formats = formatsWith(shortDate);
    // The fixed first record puts the tested one at row 1, so the check of rows below cannot pass
    // on an index that is always 0. It is itself marked in any January, which is why day 1 is
    // added there.
    const AnniversaryList anniversaries{anniversary(u"1.1"_s, u"0"_s), anniversary(date, usage)};
    QList<int> expected = days;
    if (month == 1) {
        expected.prepend(1);
    }
    QCOMPARE(marked(nacti_vyroci(anniversaries, year, month, formats, today)), expected);
    // The info windows show exactly the records of a marked day.
    CalendarMarks marks(formats);
    // Only the expected days are asked for; a row expecting none checks the marks alone.
    for (const int day : days) {
        QCOMPARE(rowsOf(denovka::anniversariesOfDay(marks, anniversaries, QDate(year, month, day), today)),
                 QList<qsizetype>{1});
    }
}

void TestCalendarMarks::taskDays_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("days");

    // Quarterly 215: the 15th of February, May, August and November.
    for (const int month : {2, 5, 8, 11}) {
        // The hundreds give the month within the quarter and the rest the day: 215 is day 15 of
        // each quarter's second month.
        QTest::addRow("215 in month %d", month) << u"215"_s << 2009 << month << QList<int>{15};
    }
    QTest::newRow("215 in March") << u"215"_s << 2009 << 3 << QList<int>{};
    QTest::newRow("315 in December") << u"315"_s << 2009 << 12 << QList<int>{15};
    // The first month of a quarter with day 31. April has no such day, so nothing is marked and
    // the task does not move to the 30th.
    QTest::newRow("131 in April, which has 30 days") << u"131"_s << 2009 << 4 << QList<int>{};
    // A yearly code is 1000 + 100 * month + day: 2224 less 1000 is 1224, the 24th of month 12. In
    // the same way 1229 is 29 February.
    QTest::newRow("2224 in December") << u"2224"_s << 2009 << 12 << QList<int>{24};
    QTest::newRow("2224 in November") << u"2224"_s << 2009 << 11 << QList<int>{};
    QTest::newRow("1229 in a common February") << u"1229"_s << 2009 << 2 << QList<int>{};
    QTest::newRow("1229 in a leap February") << u"1229"_s << 2008 << 2 << QList<int>{29};
    // A monthly code is the day plus 10, so 25 is the 15th and 41 the 31st. The codes 10 and 50
    // below would be days 0 and 40 and mark nothing.
    QTest::newRow("25 in January") << u"25"_s << 2009 << 1 << QList<int>{15};
    QTest::newRow("25 in 1700") << u"25"_s << 1700 << 7 << QList<int>{15};
    QTest::newRow("41 in May") << u"41"_s << 2009 << 5 << QList<int>{31};
    QTest::newRow("41 in June") << u"41"_s << 2009 << 6 << QList<int>{};
    QTest::newRow("one-off date") << u"24.12.2008"_s << 2008 << 12 << QList<int>{24};
    QTest::newRow("one-off date, another year") << u"24.12.2008"_s << 2009 << 12 << QList<int>{};
    // Nothing of a day of its own.
    QTest::newRow("every day") << u"vzdy"_s << 2009 << 6 << QList<int>{};
    QTest::newRow("Monday") << u"0"_s << 2009 << 6 << QList<int>{};
    QTest::newRow("weekdays") << u"7"_s << 2009 << 6 << QList<int>{};
    QTest::newRow("10") << u"10"_s << 2009 << 6 << QList<int>{};
    QTest::newRow("50") << u"50"_s << 2009 << 6 << QList<int>{};
    // A code is an integer as every reader of the program takes it: "025" is "25".
    QTest::newRow("leading zero") << u"025"_s << 2009 << 6 << QList<int>{15};
    QTest::newRow("day 40 of a quarter") << u"140"_s << 2009 << 4 << QList<int>{};
    // Less 1000 this leaves 1300, month 13 and day 0, so no day fits.
    QTest::newRow("2300") << u"2300"_s << 2009 << 12 << QList<int>{};
    QTest::newRow("text") << u"zítra"_s << 2009 << 6 << QList<int>{};
}

void TestCalendarMarks::taskDays()
{
    QFETCH(QString, when);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, days);

    const SystemFormats formats = SystemFormats::czech();
    const TaskList tasks{task(when)};
    QCOMPARE(marked(nacti_upominky(tasks, year, month, formats, today)), days);
    CalendarMarks marks(formats);
    // Goes through the whole month, not just the expected days, so a task listed on an unmarked
    // day fails as well.
    for (int day = 1; day <= QDate(year, month, 1).daysInMonth(); ++day) {
        const qsizetype shown = denovka::tasksOfDay(marks, tasks, QDate(year, month, day), today).size();
        QCOMPARE(shown, days.contains(day) ? 1 : 0);
    }
}

void TestCalendarMarks::planWeeks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("weeks");

    // The week of 31 December 2007 to 6 January 2008 is week 1, and the plan's last day falls in
    // week 2.
    QTest::newRow("across the new year, January") << u"20.12.2007"_s << u"10.1.2008"_s << 2008 << 1 << QList<int>{1, 2};
    // The last row holds 31 December, a day of the plan, in week 1 of 2008.
    QTest::newRow("across the new year, December")
        << u"20.12.2007"_s << u"10.1.2008"_s << 2007 << 12 << QList<int>{1, 51, 52};
    // 1 January 2010 is a Friday in week 53, the first row of the grid. The expected numbers are
    // sorted by week number, not by row, so 53 comes last.
    QTest::newRow("from a day of week 53") << u"1.1.2010"_s << u"20.1.2010"_s << 2010 << 1 << QList<int>{1, 2, 3, 53};
    QTest::newRow("December ending in week 1")
        << u"1.12.2008"_s << u"30.12.2008"_s << 2008 << 12 << QList<int>{1, 49, 50, 51, 52};
    // The plan has no day in January, but 31 December 2007 is the Monday of the first week shown,
    // and the whole week counts.
    QTest::newRow("only the last days of the old year")
        << u"20.12.2007"_s << u"31.12.2007"_s << 2008 << 1 << QList<int>{1};
    QTest::newRow("only the first days of the new year")
        << u"2.1.2010"_s << u"3.1.2010"_s << 2009 << 12 << QList<int>{53};
    QTest::newRow("around the shown year")
        << u"1.1.2007"_s << u"31.12.2010"_s << 2009 << 2 << QList<int>{5, 6, 7, 8, 9};
    QTest::newRow("inside one week") << u"17.6.2009"_s << u"18.6.2009"_s << 2009 << 6 << QList<int>{25};
    QTest::newRow("one day") << u"1.6.2009"_s << u"1.6.2009"_s << 2009 << 6 << QList<int>{23};
    QTest::newRow("another year") << u"1.5.2008"_s << u"3.5.2008"_s << 2009 << 5 << QList<int>{};
    // 1 March 2009 is the Sunday of week 9, February's last row. A plan from 2 March, as in the
    // next row, starts in a week that is not shown.
    QTest::newRow("the Sunday after the month") << u"1.3.2009"_s << u"5.3.2009"_s << 2009 << 2 << QList<int>{9};
    QTest::newRow("after the last week shown") << u"2.3.2009"_s << u"5.3.2009"_s << 2009 << 2 << QList<int>{};
    // Both days lie in week 19, 4 to 10 May 2009, which is marked although the plan ends before it
    // begins.
    QTest::newRow("last day before the first") << u"10.5.2009"_s << u"9.5.2009"_s << 2009 << 5 << QList<int>{19};
    // One unreadable end is enough to leave out the whole plan, even though its first day is
    // valid.
    QTest::newRow("damaged day") << u"1.5.2009"_s << u"32.5.2009"_s << 2009 << 5 << QList<int>{};
}

void TestCalendarMarks::planWeeks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, weeks);

    const SystemFormats formats = SystemFormats::czech();
    const MonthLayout layout(year, month, 1);
    const PlanList plans{plan(first, last)};
    // Takes the layout instead of a year and month because the marks follow the weeks shown, which
    // reach into the neighbouring months.
    const WeekMarks marks = nacti_plan(plans, layout, formats, today);
    QCOMPARE(marked(marks), weeks);
    // A click on a week number shows the plan exactly when the week is marked.
    CalendarMarks kept(formats);
    // A month need not fill every week row; gridWeek gives nothing for a row without a week, and
    // that row is skipped.
    for (int row = MonthLayout::firstWeekRow; row < MonthLayout::rowCount; ++row) {
        const std::optional<GridWeek> week = gridWeek(layout, row);
        if (week) {
            const qsizetype shown = denovka::plansOfWeek(kept, plans, *week, today).size();
            QCOMPARE(shown, isMarked(marks, week->number) ? 1 : 0);
        }
    }
}

// The window keeps the records' days from month to month: every month is marked as reading the
// records anew marks it, also after a list was changed and forgotten, or today moved to a new year.
void TestCalendarMarks::keptDaysMarkAsReadingAnew()
{
    const SystemFormats formats = SystemFormats::czech();
    // A yearly date, a date with its own year and a single date without a year: only the last
    // depends on the year of today.
    AnniversaryList anniversaries{anniversary(u"24.12"_s, u"0"_s), anniversary(u"3.1.2010"_s, u"1"_s),
                                  anniversary(u"5.7"_s, u"1"_s)};
    TaskList tasks{task(u"24.12.2009"_s), task(u"3.7"_s), task(u"vzdy"_s), task(u"25"_s)};
    PlanList plans{plan(u"28.12.2009"_s, u"4.1.2010"_s), plan(u"1.7"_s, u"2.7"_s)};
    CalendarMarks kept(formats);
    // The parameter stands for today. The same four months, in two years, are asked of the kept
    // marks and of a fresh reading.
    const auto sameAsAnew = [&](const QDate &day) {
        for (const QDate &month : {QDate(2009, 7, 1), QDate(2009, 12, 1), QDate(2010, 1, 1), QDate(2010, 7, 1)}) {
            const MonthLayout layout(month.year(), month.month(), 1);
            QCOMPARE(kept.anniversaryMarks(anniversaries, month.year(), month.month(), day),
                     nacti_vyroci(anniversaries, month.year(), month.month(), formats, day));
            QCOMPARE(kept.taskMarks(tasks, month.year(), month.month(), day),
                     nacti_upominky(tasks, month.year(), month.month(), formats, day));
            QCOMPARE(kept.planMarks(plans, layout, day), nacti_plan(plans, layout, formats, day));
        }
    };
    sameAsAnew(today);
    // The lists are changed in place, so each kind must be forgotten before the next question;
    // days kept from the old values would otherwise still be marked.
    anniversaries[0].date = u"6.7"_s;
    tasks[0].when = u"1.1.2010"_s;
    plans[1].last_day = u"20.7"_s;
    kept.forgetAnniversaries();
    kept.forgetTasks();
    kept.forgetPlans();
    sameAsAnew(today);
    // Nothing is forgotten here: the new year of today alone must renew the kept days. The single
    // anniversary on 5.7 moves from July 2009 to July 2010.
    sameAsAnew(QDate(2010, 1, 2));
}

// The grid draws a day of both sets in the task colour; the window shows the anniversaries first.
void TestCalendarMarks::dayInBothSets()
{
    const SystemFormats formats = SystemFormats::czech();
    const AnniversaryList anniversaries{anniversary(u"24.12"_s, u"0"_s)};
    const TaskList tasks{task(u"24.12.2008"_s)};
    MonthGrid grid(QDate(2008, 12, 1), formats);
    const DayMarks anniversaryDays = nacti_vyroci(anniversaries, 2008, 12, formats, today);
    const DayMarks taskDays = nacti_upominky(tasks, 2008, 12, formats, today);
    QVERIFY(isMarked(anniversaryDays, 24));
    QVERIFY(isMarked(taskDays, 24));
    QVERIFY(!isMarked(taskDays, 23));
    // Day 0 is no day of a month; asking for it answers false.
    QVERIFY(!isMarked(taskDays, 0));
    // The first set holds the anniversaries and the second the tasks. Where both mark a day, the
    // second decides the background.
    grid.SetDayMarksOne(anniversaryDays);
    grid.SetDayMarksTwo(taskDays);
    const GridCell cell = grid.layout().cellOfDay(24);
    QCOMPARE(grid.CellText(cell.column, cell.row), u"24"_s);
    QCOMPARE(grid.cellBackground(cell.column, cell.row), CellBackground::DayMarkTwo);
    // The cell of the 23rd, which is in neither set, keeps the plain background.
    const GridCell christmasEve = grid.layout().cellOfDay(23);
    QCOMPARE(grid.cellBackground(christmasEve.column, christmasEve.row), CellBackground::Plain);
}

void TestCalendarMarks::anniversariesOfDay()
{
    // For 15 March 2009 row 1 is a day late and row 3 belongs to 2008 only. The others are listed
    // from the last record to the first: 4, 2, 0.
    const AnniversaryList anniversaries{
        anniversary(u"15.3"_s, u"0"_s),      anniversary(u"16.3"_s, u"0"_s), anniversary(u"15.3.2009"_s, u"1"_s),
        anniversary(u"15.3.2008"_s, u"1"_s), anniversary(u"15.3"_s, u"0"_s),
    };
    const SystemFormats formats = SystemFormats::czech();
    CalendarMarks marks(formats);
    // The namespace is needed in the call: inside the class the bare name finds the test method of
    // the same name, not the function under test.
    const QList<InfoEntry<RVyroci>> entries =
        denovka::anniversariesOfDay(marks, anniversaries, QDate(2009, 3, 15), today);
    QCOMPARE(rowsOf(entries), (QList<qsizetype>{4, 2, 0}));
    QCOMPARE(entries.at(1).record.date, u"15.3.2009"_s);
}

void TestCalendarMarks::tasksOfDay()
{
    // 15 March 2009 is a Sunday, yet neither the everyday task nor weekday code 6 is listed, as
    // they have no day of their own. Rows 6, 5, 4 and 2 fit by a yearly, a quarterly, a dated and
    // a monthly rule, the last record first.
    const TaskList tasks{task(u"vzdy"_s),      task(u"6"_s),    task(u"25"_s),   task(u"50"_s),
                         task(u"15.3.2009"_s), task(u"315"_s),  task(u"1315"_s), task(u"14.3.2009"_s),
                         task(u"215"_s),       task(u"2315"_s), task(u"Ahoj"_s)};
    const SystemFormats formats = SystemFormats::czech();
    CalendarMarks marks(formats);
    const QList<InfoEntry<Upominka>> entries = denovka::tasksOfDay(marks, tasks, QDate(2009, 3, 15), today);
    QCOMPARE(rowsOf(entries), (QList<qsizetype>{6, 5, 4, 2}));
    QCOMPARE(entries.constFirst().record.when, u"1315"_s);
}

void TestCalendarMarks::plansOfWeek()
{
    const SystemFormats formats = SystemFormats::czech();
    // Against the week of 31 December to 6 January, the second plan ended weeks before and the
    // fourth starts on 7 January, one day too late.
    const PlanList plans{plan(u"20.12.2007"_s, u"10.1.2008"_s), plan(u"1.12.2007"_s, u"5.12.2007"_s),
                         plan(u"1.1.2008"_s, u"2.1.2008"_s), plan(u"7.1.2008"_s, u"8.1.2008"_s)};
    const MonthLayout december(2007, 12, 1);
    const std::optional<GridWeek> week = gridWeekOfNumber(december, 1);
    QVERIFY(week);
    QCOMPARE(week->first, QDate(2007, 12, 31));
    QCOMPARE(week->last, QDate(2008, 1, 6));
    CalendarMarks kept(formats);
    QCOMPARE(rowsOf(denovka::plansOfWeek(kept, plans, *week, today)), (QList<qsizetype>{2, 0}));
    // December 2007 shows weeks 48 to 52 and week 1, so 2 has no row, and 0 is no week number.
    // January 2008 below begins with the same week 1.
    QVERIFY(!gridWeekOfNumber(december, 2));
    QVERIFY(!gridWeekOfNumber(december, 0));
    QCOMPARE(gridWeekOfNumber(MonthLayout(2008, 1, 1), 1)->first, QDate(2007, 12, 31));
}

void TestCalendarMarks::passTexts()
{
    const SystemFormats formats = SystemFormats::czech();
    QCOMPARE(anniversaryPassHeading(QDate(2008, 12, 24), formats), u"Výročí dne 24.12.2008"_s);
    QCOMPARE(taskPassHeading(QDate(2008, 12, 24), formatsWith(u"dd.MM.yyyy"_s)), u"Upomínka ze dne 24.12.2008"_s);
    // The heading follows the short date pattern: 5 March is written 3/5/2009 when the month comes
    // first.
    QCOMPARE(taskPassHeading(QDate(2009, 3, 5), formatsWith(u"M/d/yyyy"_s)), u"Upomínka ze dne 3/5/2009"_s);
    // The year is the one passed in, put beside the week number without adjustment: week 53 opens
    // the grid of January 2010.
    QCOMPARE(planPassHeading(53, 2010), u"Plán 53. týdne roku 2010"_s);
    QCOMPARE(anniversaryPassCaption(1, 3), u"Výročí 1 z 3"_s);
    QCOMPARE(taskPassCaption(2, 2), u"Upomínka 2 z 2"_s);
    QCOMPARE(planPassCaption(1, 12), u"Plán 1 z 12"_s);
}

void TestCalendarMarks::yearRange_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<TypedYear>("typed");

    // Typing 1999 digit by digit shows it only after the fourth digit.
    QTest::newRow("1") << 1 << TypedYear::Incomplete;
    QTest::newRow("19") << 19 << TypedYear::Incomplete;
    QTest::newRow("199") << 199 << TypedYear::Incomplete;
    QTest::newRow("1999") << 1999 << TypedYear::Accepted;
    // Every number below 1000 is Incomplete, as another digit may follow, even where no digit
    // could bring it into range. From 1000 on the range decides, and both 1700 and 2200 belong to
    // it.
    QTest::newRow("999") << 999 << TypedYear::Incomplete;
    QTest::newRow("1000") << 1000 << TypedYear::OutOfRange;
    QTest::newRow("1699") << 1699 << TypedYear::OutOfRange;
    QTest::newRow("1700") << 1700 << TypedYear::Accepted;
    QTest::newRow("2200") << 2200 << TypedYear::Accepted;
    QTest::newRow("2201") << 2201 << TypedYear::OutOfRange;
    QTest::newRow("2300") << 2300 << TypedYear::OutOfRange;
}

void TestCalendarMarks::yearRange()
{
    QFETCH(int, year);
    QFETCH(TypedYear, typed);

    QCOMPARE(checkTypedYear(year), typed);
    // Incomplete and OutOfRange alike mean that the year cannot be shown.
    QCOMPARE(isCalendarYear(year), typed == TypedYear::Accepted);
}

void TestCalendarMarks::windowTexts()
{
    QCOMPARE(yearRangeMessage(), u"Kalendář je pouze v rozmezí let 1700 a 2200"_s);
    QCOMPARE(shownMonthText(2008, 3), u"Je zobrazen březen roku 2008."_s);
    QCOMPARE(shownMonthText(1700, 12), u"Je zobrazen prosinec roku 1700."_s);
    // The name is put in as given, without Czech inflection, and the blank at the end is part of
    // the text.
    QCOMPARE(loadedLanguageText(u"Čeština"_s), u"Je načten Čeština. "_s);

    NameDayFile calendar;
    calendar.names = {{u"Václav"_s, u"28.9"_s}};
    // The holidays start with the [Statni] pair, which has no name and no date and so must not
    // turn up in the text of a day.
    calendar.holidays = {{QString(), u"[Statni]"_s}, {u"Den české státnosti"_s, u"28.9"_s}};
    QCOMPARE(selectedDayText(calendar, QDate(2009, 9, 28)), u"28.9. má svátek Václav, slavíme Den české státnosti"_s);
    // A day with neither a name nor a holiday gives its date alone, with no comma or verb left
    // over.
    QCOMPARE(selectedDayText(calendar, QDate(2009, 1, 2)), u"2.1."_s);

    // The order matters: it is the order in which the default settings file lists its five
    // colours. The third has no name and is written as eight hex digits after a dollar sign.
    const std::array<Colour, 5> colours = originalCalendarColours();
    QCOMPARE(colourToText(colours[0]), u"clGreen"_s);
    QCOMPARE(colourToText(colours[1]), u"clYellow"_s);
    QCOMPARE(colourToText(colours[2]), u"$00739C72"_s);
    QCOMPARE(colourToText(colours[3]), u"clMoneyGreen"_s);
    QCOMPARE(colourToText(colours[4]), u"clSkyBlue"_s);
}

// A QCoreApplication is enough, as the grid is asked for its texts and backgrounds and is never
// painted.
QTEST_GUILESS_MAIN(TestCalendarMarks)
#include "test_calendar_marks.moc"
