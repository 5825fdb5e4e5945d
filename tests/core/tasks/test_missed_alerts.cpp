/*
 * Tests the search for alerts that fell due between two moments, the last run and the current
 * start, with both end seconds left out. Helpers build a task from a few texts, pass it through
 * checkMissedAlerts and fold the answer into one MissedAlert value, so that large tables of cases
 * can be compared row by row. The tables also call the two rules, zpet_upoz_ost for times of day
 * and zpet_upoz_datum for dates, on their own. The later tests use whole task lists and look at
 * the order of the notices, the rows to be marked done, the stop at a damaged task and the filter
 * for occurrences already known. Each test builds its own data and shares no state with the
 * others.
 */
#include "core/tasks/missed_alerts.h"
#include "core/tasks/moment_text.h"

#include <QTest>

using namespace denovka;

// Lets a QVariant carry the enum, which the "expected" columns and QFETCH rely on. The macro has
// to stand outside any namespace and ahead of the first addColumn<MissedAlert>().
Q_DECLARE_METATYPE(denovka::MissedAlert)

namespace denovka {

// Shown by QCOMPARE when two results differ.
char *toString(MissedAlert result)
{
    // Indexed by the enum's number, so the names must stay in the order of the enumerators. A new
    // enumerator needs its name here too, or the lookup below reads past the end.
    static const char *const names[] = {"Nothing", "Show", "ShowAndMarkDone", "MarkDone", "Damaged"};
    // QCOMPARE frees the returned text with delete[], so it gets a copy from qstrdup and not the
    // static text itself.
    return qstrdup(names[int(result)]);
}

} // namespace denovka

namespace {

// The result is in local time, as QDateTime takes it when no zone is given. Seconds default to
// zero; the tests of the interval's ends pass them to step one second past a due time.
QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Fills the fields by position: name, text, when, time, retro_check. The default "0" means the
// task still awaits the check, while "1" makes the walk pass over it.
Upominka task(const QString &name, const QString &when, const QString &time = QStringLiteral("12:00:00"),
              const QString &retroCheck = QStringLiteral("0"))
{
    return Upominka{name, QStringLiteral("Text ") + name, when, time, retroCheck};
}

// Runs a list of one task through the whole walk and turns the lists it returns into one value. A
// notice means Show, a row in doneRows means MarkDone, and both together mean ShowAndMarkDone. So
// a one-off due between the two moments gives ShowAndMarkDone, and one due before the last run
// gives MarkDone.
MissedAlert check(const QString &when, const QString &time, const QDateTime &last, const QDateTime &start,
                  const SystemFormats &formats = SystemFormats::czech())
{
    const Upominka probe = task(QStringLiteral("Úkol"), when, time);
    const MissedAlertCheck result = checkMissedAlerts({probe}, Moment(last), Moment(start), formats);
    // Damage is asked for first, because a damaged task would otherwise look like Nothing. The
    // test is whether the optional holds a value; the row in it is 0 here, which must not be read
    // as false.
    if (result.damagedRow) {
        return MissedAlert::Damaged;
    }
    if (result.notices.isEmpty()) {
        return result.doneRows.isEmpty() ? MissedAlert::Nothing : MissedAlert::MarkDone;
    }
    return result.doneRows.isEmpty() ? MissedAlert::Show : MissedAlert::ShowAndMarkDone;
}

// Keeps the order of the notices, so one comparison checks both which tasks are announced and in
// which sequence.
QStringList headings(const MissedAlertCheck &result)
{
    QStringList names;
    for (const MissedAlertNotice &notice : result.notices) {
        names.append(notice.heading);
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it runs before the slot of the same name and fills its table. A new test must be
// declared among these slots, or it is not run.
class TestMissedAlerts : public QObject
{
    Q_OBJECT

private slots:
    void timeOfDayRule_data();
    void timeOfDayRule();
    void dateRule_data();
    void dateRule();
    void oneOffInOtherFormats_data();
    void oneOffInOtherFormats();
    void rulesKeepToTheirTasks();
    void noticesFromLastTaskToFirst();
    void noticeTexts_data();
    void noticeTexts();
    void onlyTasksAwaitingTheCheck();
    void damagedTaskStopsTheWalk();
    void shownOnceThenNotAgain();
    void endsOfAPauseAreLeftToTheAlertScan();
    void noticeNamesTheFirstMissedOccurrence();
    void knownOccurrencesAreNotMissed();
    void thousandsOfTasksGiveWhatEachGivesAlone_data();
    void thousandsOfTasksGiveWhatEachGivesAlone();
};

// Cases for tasks that repeat by day: "vzdy" is every day, "0" to "6" are Monday to Sunday, "7" is
// Monday to Friday and "8" the weekend. The weekday numbers are one lower than those of
// QDate::dayOfWeek(), where Monday is 1.
void TestMissedAlerts::timeOfDayRule_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<MissedAlert>("expected");

    // 11 June 2024 is a Tuesday.
    const QDateTime tuesday10 = at(2024, 6, 11, 10);
    // Values are streamed in the order of the columns above, and a value of another type stops the
    // test. The texts go through fromUtf8 because some hold Czech letters, such as "devět".
    auto row = [](const char *name, const char *when, const char *time, const QDateTime &last, const QDateTime &start,
                  MissedAlert expected) {
        QTest::newRow(name) << QString::fromUtf8(when) << QString::fromUtf8(time) << last << start << expected;
    };
    row("every day, missed since yesterday 8:00", "vzdy", "9:00:00", at(2024, 6, 10, 8), tuesday10, MissedAlert::Show);
    // Yesterday's 9:00 came before the last run at 9:30, but today's 9:00 comes before the start
    // at 10:00. Looking at the day of the last run alone would miss it.
    row("every day, yesterday until 9:30: today's lies between", "vzdy", "9:00:00", at(2024, 6, 10, 9, 30), tuesday10,
        MissedAlert::Show);
    row("every day, a week closed", "vzdy", "9:00:00", at(2024, 6, 4, 8), tuesday10, MissedAlert::Show);
    // This row and the next fix both ends as exclusive: an alert due in the very second of the
    // last run or of the start does not count as missed.
    row("every day, at the last-run second", "vzdy", "8:00:00", at(2024, 6, 11, 8), tuesday10, MissedAlert::Nothing);
    row("every day, at the start second", "vzdy", "10:00:00", at(2024, 6, 11, 8), tuesday10, MissedAlert::Nothing);
    row("every day, closed at 23:00, started at 8:00", "vzdy", "7:00:00", at(2024, 6, 10, 23), at(2024, 6, 11, 8),
        MissedAlert::Show);
    // Neither 9:00 fits: the one on 10 June came before the closing at 23:00, and the one on 11
    // June comes after the start at 8:00.
    row("every day, over midnight, not yet due", "vzdy", "9:00:00", at(2024, 6, 10, 23), at(2024, 6, 11, 8),
        MissedAlert::Nothing);
    row("Monday task on a Tuesday", "0", "9:00:00", at(2024, 6, 11, 8), tuesday10, MissedAlert::Nothing);
    row("Monday task on a Monday", "0", "9:00:00", at(2024, 6, 10, 8), at(2024, 6, 10, 10), MissedAlert::Show);
    row("Tuesday task, closed on Monday", "1", "9:00:00", at(2024, 6, 10, 8), tuesday10, MissedAlert::Show);
    // The interval runs from Sunday 9 June to Tuesday 11 June. Monday's 9:00 lies inside although
    // neither end is a Monday, so the days between must be looked at as well.
    row("Monday task, closed on Sunday, started on Tuesday", "0", "9:00:00", at(2024, 6, 9, 20), tuesday10,
        MissedAlert::Show);
    row("Monday task, closed on Monday after it", "0", "9:00:00", at(2024, 6, 10, 9, 30), tuesday10,
        MissedAlert::Nothing);
    row("Sunday task on a Sunday", "6", "9:00:00", at(2024, 6, 16, 8), at(2024, 6, 16, 10), MissedAlert::Show);
    row("Monday to Friday on a Friday", "7", "9:00:00", at(2024, 6, 14, 8), at(2024, 6, 14, 10), MissedAlert::Show);
    row("Monday to Friday on a Saturday", "7", "9:00:00", at(2024, 6, 15, 8), at(2024, 6, 15, 10),
        MissedAlert::Nothing);
    row("weekend on a Sunday", "8", "9:00:00", at(2024, 6, 16, 8), at(2024, 6, 16, 10), MissedAlert::Show);
    row("weekend on a Monday", "8", "9:00:00", at(2024, 6, 17, 8), at(2024, 6, 17, 10), MissedAlert::Nothing);
    row("weekend, closed on Friday, started on Monday", "8", "9:00:00", at(2024, 6, 14, 18), at(2024, 6, 17, 8),
        MissedAlert::Show);
    // Friday's 9:00 came before the closing at 18:00 and Monday's comes after the start at 8:00.
    // The two days between are a weekend, which "7" leaves out.
    row("Monday to Friday, over the weekend only", "7", "9:00:00", at(2024, 6, 14, 18), at(2024, 6, 17, 8),
        MissedAlert::Nothing);
    // With the start nine days before the last run the interval is empty, so a daily task yields
    // nothing, although many 9:00s lie between the two dates.
    row("clock before the last run", "vzdy", "9:00:00", at(2024, 6, 20, 8), tuesday10, MissedAlert::Nothing);
    row("time without seconds", "vzdy", "9:00", at(2024, 6, 11, 8), tuesday10, MissedAlert::Show);
    row("time that is no time", "vzdy", "devět", at(2024, 6, 11, 8), tuesday10, MissedAlert::Damaged);
}

// Each row is checked twice, through the whole walk and by the rule alone, so a failure shows
// whether the rule or the walk around it went wrong. A failed QCOMPARE leaves the function, so the
// second check runs after the first has passed.
void TestMissedAlerts::timeOfDayRule()
{
    QFETCH(QString, when);
    QFETCH(QString, time);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, start);
    QFETCH(MissedAlert, expected);

    QCOMPARE(check(when, time, last, start), expected);
    QCOMPARE(
        zpet_upoz_ost(task(QStringLiteral("Úkol"), when, time), Moment(last), Moment(start), SystemFormats::czech()),
        expected);
}

// Cases for one-off dates and for the repeating codes, which are told apart by size. Monthly is 10
// plus the day, so "25" is the 15th. Quarterly is 100 times the month within the quarter plus the
// day, so "315" is the 15th of its third month. Yearly is 1000 plus 100 times the month plus the
// day, so "1510" is 10 May.
void TestMissedAlerts::dateRule_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<MissedAlert>("expected");

    auto row = [](const char *name, const char *when, const char *time, const QDateTime &last, const QDateTime &start,
                  MissedAlert expected) {
        QTest::newRow(name) << QString::fromUtf8(when) << QString::fromUtf8(time) << last << start << expected;
    };
    const QDateTime closed8 = at(2024, 6, 11, 8);
    const QDateTime started10 = at(2024, 6, 11, 10);

    // One-off tasks.
    row("one-off missed while closed", "11.6.2024", "9:00:00", closed8, started10, MissedAlert::ShowAndMarkDone);
    // A one-off due before the last run gets no notice but is still marked done, so later checks
    // need not look at it again.
    row("one-off due before the last run", "11.6.2024", "7:00:00", closed8, started10, MissedAlert::MarkDone);
    row("one-off due years ago", "24.12.2006", "9:05:00", closed8, started10, MissedAlert::MarkDone);
    // At the exact second of the last run a one-off is neither shown nor marked done. MarkDone
    // needs a due time strictly before it.
    row("one-off due at the last-run second", "11.6.2024", "8:00:00", closed8, started10, MissedAlert::Nothing);
    row("one-off due at the start second", "11.6.2024", "10:00:00", closed8, started10, MissedAlert::Nothing);
    row("one-off due tomorrow", "12.6.2024", "9:00:00", closed8, started10, MissedAlert::Nothing);
    row("one-off missed over days", "5.6.2024", "9:00:00", at(2024, 6, 1, 8), started10, MissedAlert::ShowAndMarkDone);
    // When both moments are the same nothing can lie between them, so a one-off that is already
    // past is marked done without a notice.
    row("one-off, first start: last run is the start", "11.6.2024", "9:00:00", started10, started10,
        MissedAlert::MarkDone);
    row("one-off later today, first start", "11.6.2024", "11:00:00", started10, started10, MissedAlert::Nothing);

    // The clock stands before the last run (the date was put back).
    const QDateTime lastRunLater = at(2024, 6, 20, 8);
    // Whether a one-off is past is measured against the last run and not the start. 15 June is
    // after the start on 11 June but before the last run on 20 June, so the task is done.
    row("clock back: one-off between start and last run", "15.6.2024", "9:00:00", lastRunLater, started10,
        MissedAlert::MarkDone);
    row("clock back: one-off before both", "1.6.2024", "9:00:00", lastRunLater, started10, MissedAlert::MarkDone);
    row("clock back: one-off after the last run", "21.6.2024", "9:00:00", lastRunLater, started10,
        MissedAlert::Nothing);
    // 15 June lies between the two dates, but in reversed order. Repeating tasks then give nothing
    // at all, as no one-off flag is set for them.
    row("clock back: yearly", "1615", "9:00:00", lastRunLater, started10, MissedAlert::Nothing);
    // Here the reversed ends also fall in different years. A rule that compared the month and day
    // without the year would take 11 June to 20 June for a normal interval.
    row("clock back: yearly from next year", "1615", "9:00:00", at(2025, 6, 20, 8), started10, MissedAlert::Nothing);
    row("clock back: monthly", "25", "9:00:00", lastRunLater, at(2024, 5, 10, 10), MissedAlert::Nothing);
    row("clock back: monthly from next year", "25", "9:00:00", at(2025, 1, 20, 8), started10, MissedAlert::Nothing);
    row("clock back: quarterly", "315", "9:00:00", lastRunLater, at(2024, 3, 10, 10), MissedAlert::Nothing);
    row("clock back: quarterly in the month", "315", "9:00:00", lastRunLater, started10, MissedAlert::Nothing);
    row("clock back: quarterly from next year", "315", "9:00:00", at(2025, 1, 20, 8), started10, MissedAlert::Nothing);

    // Yearly "1510": 10 May at 12:00.
    row("yearly, March to June", "1510", "12:00:00", at(2024, 3, 1, 8), at(2024, 6, 1, 8), MissedAlert::Show);
    row("yearly, June to December", "1510", "12:00:00", at(2024, 6, 1, 8), at(2024, 12, 1, 8), MissedAlert::Nothing);
    // 10 May 2023 is before the last run and 10 May 2024 after the start, so the change of year
    // alone proves nothing.
    row("yearly, June to April of the next year", "1510", "12:00:00", at(2023, 6, 1, 8), at(2024, 4, 1, 8),
        MissedAlert::Nothing);
    // Both ends are the same days of the year as in the row above, but a whole year more lies
    // between them, and with it 10 May 2023.
    row("yearly, two years later", "1510", "12:00:00", at(2022, 6, 1, 8), at(2024, 4, 1, 8), MissedAlert::Show);
    row("yearly, same year, at the last-run second", "1510", "12:00:00", at(2024, 5, 10, 12), at(2024, 6, 1, 8),
        MissedAlert::Nothing);
    row("yearly, same year, at the start second", "1510", "12:00:00", at(2024, 3, 1, 8), at(2024, 5, 10, 12),
        MissedAlert::Nothing);
    row("yearly, same year, a second after", "1510", "12:00:00", at(2024, 3, 1, 8), at(2024, 5, 10, 12, 0, 1),
        MissedAlert::Show);
    row("yearly, next year, after the last run", "1510", "12:00:00", at(2023, 3, 1, 8), at(2024, 1, 5, 8),
        MissedAlert::Show);
    row("yearly, next year, last run that day before", "1510", "12:00:00", at(2023, 5, 10, 11), at(2024, 1, 5, 8),
        MissedAlert::Show);
    row("yearly, next year, last run at the second", "1510", "12:00:00", at(2023, 5, 10, 12), at(2024, 1, 5, 8),
        MissedAlert::Nothing);
    row("yearly, next year, before the start", "1510", "12:00:00", at(2023, 6, 1, 8), at(2024, 5, 11, 8),
        MissedAlert::Show);
    row("yearly, next year, start that day after", "1510", "12:00:00", at(2023, 6, 1, 8), at(2024, 5, 10, 12, 0, 1),
        MissedAlert::Show);
    row("yearly, next year, start at the second", "1510", "12:00:00", at(2023, 6, 1, 8), at(2024, 5, 10, 12),
        MissedAlert::Nothing);

    // Yearly on 29 February: a common year has no such day, so nothing falls due in it.
    row("29 February, leap year", "1229", "12:00:00", at(2024, 2, 28, 8), at(2024, 3, 1, 8), MissedAlert::Show);
    row("29 February, common year", "1229", "12:00:00", at(2023, 2, 28, 8), at(2023, 3, 1, 8), MissedAlert::Nothing);
    row("29 February, common year, whole year", "1229", "12:00:00", at(2023, 1, 1, 8), at(2023, 12, 31, 8),
        MissedAlert::Nothing);
    // 28 February 2023 to 5 January 2024 touches a leap year but not its 29 February. The date
    // must not slide to 28 February or 1 March in 2023.
    row("29 February, from a common year into the next", "1229", "12:00:00", at(2023, 2, 28, 8), at(2024, 1, 5, 8),
        MissedAlert::Nothing);
    row("29 February, into the leap day's March", "1229", "12:00:00", at(2023, 2, 28, 8), at(2024, 3, 1, 8),
        MissedAlert::Show);

    // Monthly "25": the 15th at 12:00.
    row("monthly, same month, day passed", "25", "12:00:00", at(2024, 3, 10, 18), at(2024, 3, 20, 8),
        MissedAlert::Show);
    row("monthly, same month, day before the last run", "25", "12:00:00", at(2024, 3, 16, 8), at(2024, 3, 20, 8),
        MissedAlert::Nothing);
    row("monthly, next month, before the day", "25", "12:00:00", at(2024, 3, 16, 8), at(2024, 4, 10, 8),
        MissedAlert::Nothing);
    row("monthly, next month, after the day", "25", "12:00:00", at(2024, 3, 16, 8), at(2024, 4, 16, 8),
        MissedAlert::Show);
    // Neither end helps: 15 January came before the last run and 15 March comes after the start.
    // The month between supplies 15 February.
    row("monthly, two months later", "25", "12:00:00", at(2024, 1, 16, 8), at(2024, 3, 10, 8), MissedAlert::Show);
    row("monthly, same day, an hour around", "25", "12:00:00", at(2024, 3, 15, 11), at(2024, 3, 15, 13),
        MissedAlert::Show);
    row("monthly, same day, from the second", "25", "12:00:00", at(2024, 3, 15, 12), at(2024, 3, 15, 13),
        MissedAlert::Nothing);
    row("monthly, next month, last run that day before", "25", "12:00:00", at(2024, 3, 15, 11), at(2024, 4, 10, 8),
        MissedAlert::Show);
    row("monthly, next month, start that day after", "25", "12:00:00", at(2024, 3, 16, 8), at(2024, 4, 15, 13),
        MissedAlert::Show);
    row("monthly, next month, start at the second", "25", "12:00:00", at(2024, 3, 16, 8), at(2024, 4, 15, 12),
        MissedAlert::Nothing);
    // The month number drops from 12 to 1 here, so months have to be counted across the year.
    // Counted so, it is one month, and 15 January is not reached yet.
    row("monthly, December to January, before the day", "25", "12:00:00", at(2023, 12, 16, 8), at(2024, 1, 10, 8),
        MissedAlert::Nothing);
    row("monthly, December to January, after the day", "25", "12:00:00", at(2023, 12, 16, 8), at(2024, 1, 16, 8),
        MissedAlert::Show);
    row("monthly, November to January", "25", "12:00:00", at(2023, 11, 16, 8), at(2024, 1, 10, 8), MissedAlert::Show);
    // From 20 April to 10 May the 31st would have to be in April, which has 30 days. The alert is
    // left out of that month and not moved to its last day.
    row("monthly 31st, April has no such day", "41", "12:00:00", at(2024, 4, 20, 8), at(2024, 5, 10, 8),
        MissedAlert::Nothing);
    row("monthly 31st, March has it", "41", "12:00:00", at(2024, 3, 20, 8), at(2024, 4, 10, 8), MissedAlert::Show);

    // Quarterly "315": the 15th of March, June, September and December at 12:00.
    row("quarterly, January to 10 March", "315", "12:00:00", at(2024, 1, 1, 8), at(2024, 3, 10, 8),
        MissedAlert::Nothing);
    row("quarterly, January to 20 March", "315", "12:00:00", at(2024, 1, 1, 8), at(2024, 3, 20, 8), MissedAlert::Show);
    row("quarterly, within March", "315", "12:00:00", at(2024, 3, 1, 8), at(2024, 3, 20, 8), MissedAlert::Show);
    row("quarterly, within February", "315", "12:00:00", at(2024, 2, 1, 8), at(2024, 2, 20, 8), MissedAlert::Nothing);
    row("quarterly, March lies between", "315", "12:00:00", at(2024, 2, 20, 8), at(2024, 4, 10, 8), MissedAlert::Show);
    row("quarterly, after 15 March", "315", "12:00:00", at(2024, 3, 10, 8), at(2024, 4, 10, 8), MissedAlert::Show);
    // 15 March is before the last run and 15 June after the start. The next row starts a month
    // later, on 10 July, and 15 June then lies inside.
    row("quarterly, three months, none passed", "315", "12:00:00", at(2024, 3, 20, 8), at(2024, 6, 10, 8),
        MissedAlert::Nothing);
    row("quarterly, four months", "315", "12:00:00", at(2024, 3, 20, 8), at(2024, 7, 10, 8), MissedAlert::Show);
    // "131": the 31st of January, April, July and October; only April, without a 31st, lies between.
    row("quarterly 31st, three months, none passed", "131", "12:00:00", at(2024, 2, 20, 8), at(2024, 5, 10, 8),
        MissedAlert::Nothing);
    row("quarterly 31st, four months without one", "131", "12:00:00", at(2024, 2, 20, 8), at(2024, 6, 10, 8),
        MissedAlert::Nothing);
    // The start on 1 August puts 31 July at 12:00 inside the interval, the first 31st since the
    // last run that this code can fall on.
    row("quarterly 31st, into August", "131", "12:00:00", at(2024, 2, 20, 8), at(2024, 8, 1, 8), MissedAlert::Show);
    row("quarterly, over the new year, none passed", "315", "12:00:00", at(2023, 12, 20, 8), at(2024, 3, 10, 8),
        MissedAlert::Nothing);
    row("quarterly, over the new year, March passed", "315", "12:00:00", at(2023, 12, 20, 8), at(2024, 3, 20, 8),
        MissedAlert::Show);
    row("quarterly, over the new year, four months", "315", "12:00:00", at(2023, 11, 20, 8), at(2024, 3, 10, 8),
        MissedAlert::Show);
    // Both ends are in March and the start has the lower day, yet a year lies between them. 15
    // June 2023 is the first date missed.
    row("quarterly, a year later, same month", "315", "12:00:00", at(2023, 3, 20, 8), at(2024, 3, 10, 8),
        MissedAlert::Show);
    row("quarterly, two years later", "315", "12:00:00", at(2022, 12, 20, 8), at(2024, 1, 10, 8), MissedAlert::Show);
    row("quarterly \"110\", January and April passed", "110", "12:00:00", at(2024, 1, 5, 8), at(2024, 4, 20, 8),
        MissedAlert::Show);
    // "229": the 29th of February, May, August and November; February lies between.
    row("quarterly 29th, February of a common year", "229", "12:00:00", at(2023, 1, 20, 8), at(2023, 3, 10, 8),
        MissedAlert::Nothing);
    row("quarterly 29th, February of a leap year", "229", "12:00:00", at(2024, 1, 20, 8), at(2024, 3, 10, 8),
        MissedAlert::Show);
    row("quarterly 29th, February of the start year, leap", "229", "12:00:00", at(2023, 12, 20, 8), at(2024, 3, 10, 8),
        MissedAlert::Show);
    row("quarterly 29th, February of the start year, common", "229", "12:00:00", at(2022, 12, 20, 8),
        at(2023, 3, 10, 8), MissedAlert::Nothing);
    // "331" asks for the 31st of March, June, September and December. June has 30 days, so nothing
    // falls due between 20 June and 10 July.
    row("quarterly 31st, the month of the last run has 30 days", "331", "12:00:00", at(2024, 6, 20, 8),
        at(2024, 7, 10, 8), MissedAlert::Nothing);

    // Values that are no task of these kinds.
    row("integer that is no code", "9", "12:00:00", at(2020, 1, 1, 8), started10, MissedAlert::Nothing);
    row("integer out of every range", "5000", "12:00:00", at(2020, 1, 1, 8), started10, MissedAlert::Nothing);
    row("quarterly range, day out of the month", "150", "12:00:00", at(2020, 1, 1, 8), started10, MissedAlert::Nothing);
    row("neither a date nor an integer", "zítra", "12:00:00", closed8, started10, MissedAlert::Damaged);
    // The text has the form of a date but names no day in the calendar. It is also no integer, so
    // it counts as damaged, unlike the unknown codes above.
    row("a day that does not exist", "31.2.2024", "12:00:00", closed8, started10, MissedAlert::Damaged);
    row("one-off with a time that is no time", "11.6.2024", "poledne", closed8, started10, MissedAlert::Damaged);
    row("monthly with a time that is no time", "25", "", closed8, started10, MissedAlert::Damaged);
}

// Works like timeOfDayRule(), with zpet_upoz_datum as the rule that is called alone.
void TestMissedAlerts::dateRule()
{
    QFETCH(QString, when);
    QFETCH(QString, time);
    QFETCH(QDateTime, last);
    QFETCH(QDateTime, start);
    QFETCH(MissedAlert, expected);

    QCOMPARE(check(when, time, last, start), expected);
    QCOMPARE(
        zpet_upoz_datum(task(QStringLiteral("Úkol"), when, time), Moment(last), Moment(start), SystemFormats::czech()),
        expected);
}

// Each row writes the same moment, 11 June 2024 at 9:00, in another system format. In "6/11/2024"
// the month comes first; read the other way round it would be 6 November and nothing would be
// missed.
void TestMissedAlerts::oneOffInOtherFormats_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("time");

    QTest::newRow("d.M.yyyy") << "d.M.yyyy"
                              << "H:mm:ss"
                              << "11.6.2024"
                              << "9:00:00";
    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy"
                                << "HH:mm:ss"
                                << "11.06.2024"
                                << "09:00:00";
    QTest::newRow("M/d/yyyy, 12 hours") << "M/d/yyyy"
                                        << "h:mm:ss AP"
                                        << "6/11/2024"
                                        << "9:00:00 AM";
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd"
                                << "HH:mm:ss"
                                << "2024-06-11"
                                << "09:00:00";
}

void TestMissedAlerts::oneOffInOtherFormats()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, longTime);
    QFETCH(QString, when);
    QFETCH(QString, time);

    // Starts from the Czech formats and replaces the date and time patterns. The AM and PM texts
    // are set for every row, though one pattern alone, "h:mm:ss AP", uses them.
    SystemFormats formats = SystemFormats::czech();
    formats.shortDate = shortDate;
    formats.longTime = longTime;
    formats.amText = QStringLiteral("AM");
    formats.pmText = QStringLiteral("PM");
    // Two last runs, one on each side of 9:00, show that the text was read as the right moment.
    // With 8:00 the alert is missed, with 9:30 it is already past. A text that could not be read
    // would give Damaged in both.
    QCOMPARE(check(when, time, at(2024, 6, 11, 8), at(2024, 6, 11, 10), formats), MissedAlert::ShowAndMarkDone);
    QCOMPARE(check(when, time, at(2024, 6, 11, 9, 30), at(2024, 6, 11, 10), formats), MissedAlert::MarkDone);
}

// Each rule must answer Nothing, and not Damaged, for a task of the other rule's kind. Dates and
// monthly codes go to the time-of-day rule, daily and weekday codes to the date rule.
void TestMissedAlerts::rulesKeepToTheirTasks()
{
    const Moment last(at(2024, 6, 1, 8));
    const Moment start(at(2024, 6, 11, 10));
    const SystemFormats formats = SystemFormats::czech();
    // 5 June at the default 12:00 lies between 1 June and 11 June, so Nothing means that the rule
    // passed the task over, not that it was not due.
    QCOMPARE(zpet_upoz_ost(task(QStringLiteral("A"), QStringLiteral("5.6.2024")), last, start, formats),
             MissedAlert::Nothing);
    QCOMPARE(zpet_upoz_ost(task(QStringLiteral("A"), QStringLiteral("25")), last, start, formats),
             MissedAlert::Nothing);
    QCOMPARE(zpet_upoz_datum(task(QStringLiteral("A"), QStringLiteral("vzdy"), QStringLiteral("9:00:00")), last, start,
                             formats),
             MissedAlert::Nothing);
    // "1" is Tuesday, and 4 June at 9:00 is a Tuesday inside the interval. The date rule must
    // leave it alone even so.
    QCOMPARE(zpet_upoz_datum(task(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("9:00:00")), last, start,
                             formats),
             MissedAlert::Nothing);
}

void TestMissedAlerts::noticesFromLastTaskToFirst()
{
    const TaskList tasks{task(QStringLiteral("A"), QStringLiteral("11.6.2024"), QStringLiteral("9:00:00")),
                         task(QStringLiteral("B"), QStringLiteral("vzdy"), QStringLiteral("9:10:00")),
                         task(QStringLiteral("C"), QStringLiteral("11.6.2024"), QStringLiteral("9:20:00"))};
    const MissedAlertCheck result =
        checkMissedAlerts(tasks, Moment(at(2024, 6, 11, 8)), Moment(at(2024, 6, 11, 10)), SystemFormats::czech());

    // The list is put in parentheses because the macro would otherwise split it at its commas. It
    // is compared before the notices are indexed: if one were missing, the test ends here and does
    // not read past the end.
    QCOMPARE(headings(result), (QStringList{"C", "B", "A"}));
    // The row is the task's place in the list and not the notice's place in the result, so the
    // first notice carries row 2.
    QCOMPARE(result.notices[0].row, 2);
    QCOMPARE(result.notices[1].row, 1);
    QCOMPARE(result.notices[2].row, 0);
    // The repeating task keeps its flag.
    QCOMPARE(result.doneRows, (QList<int>{2, 0}));
    QVERIFY(!result.damagedRow);
}

void TestMissedAlerts::noticeTexts_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QDate>("startDay");
    QTest::addColumn<QString>("dateText");

    // Each task falls due between 1 January 2024 and its start day.
    const QDate tuesday(2024, 6, 11);
    const QDate saturday(2024, 6, 15);
    auto row = [](const char *name, const char *when, const QDate &startDay, const char *dateText) {
        QTest::newRow(name) << QString::fromUtf8(when) << startDay << QString::fromUtf8(dateText);
    };
    // The Czech format would write the date as 11.6.2024. The leading zero shows that the stored
    // text is passed on unchanged.
    row("one-off date as stored", "11.06.2024", tuesday, "11.06.2024");
    row("every day", "vzdy", tuesday, "Každý den");
    row("Tuesday", "1", tuesday, "Každé úterý");
    row("Monday to Friday", "7", tuesday, "Od pondělí do pátku");
    row("weekend", "8", saturday, "O víkendu");
    row("monthly", "25", tuesday, "Pokaždé 15. den v měsíci");
    row("quarterly", "110", tuesday, "10. den 1. měsíce čtvrtletí");
    row("yearly", "1510", tuesday, "Pokaždé 10. května");
}

void TestMissedAlerts::noticeTexts()
{
    QFETCH(QString, when);
    QFETCH(QDate, startDay);
    QFETCH(QString, dateText);

    const Upominka missed{QStringLiteral("Porada"), QStringLiteral("Zasedačka ve 2. patře"), when,
                          QStringLiteral("9:05:00"), QStringLiteral("0")};
    const MissedAlertCheck result =
        checkMissedAlerts({missed}, Moment(at(2024, 1, 1, 8)), Moment(startDay, QTime(10, 0)), SystemFormats::czech());

    // Checked first, because constFirst() below needs a list that is not empty.
    QCOMPARE(result.notices.size(), 1);
    const MissedAlertNotice &notice = result.notices.constFirst();
    QCOMPARE(notice.row, 0);
    QCOMPARE(notice.heading, QStringLiteral("Porada"));
    QCOMPARE(notice.text, QStringLiteral("Zasedačka ve 2. patře"));
    QCOMPARE(notice.dateText, dateText);
    QCOMPARE(notice.timeText, QStringLiteral("9:05:00"));
}

// A, B and C carry the flag "1" and are passed over, although A and B fell due at 9:00 inside the
// interval. C shows that its date is not even read, since "zítra" would otherwise be reported as
// damage. D, due the day before, is left as row 3.
void TestMissedAlerts::onlyTasksAwaitingTheCheck()
{
    const TaskList tasks{
        task(QStringLiteral("A"), QStringLiteral("11.6.2024"), QStringLiteral("9:00:00"), QStringLiteral("1")),
        task(QStringLiteral("B"), QStringLiteral("vzdy"), QStringLiteral("9:00:00"), QStringLiteral("1")),
        task(QStringLiteral("C"), QStringLiteral("zítra"), QStringLiteral("9:00:00"), QStringLiteral("1")),
        task(QStringLiteral("D"), QStringLiteral("10.6.2024"), QStringLiteral("9:00:00"))};
    const MissedAlertCheck result =
        checkMissedAlerts(tasks, Moment(at(2024, 6, 11, 8)), Moment(at(2024, 6, 11, 10)), SystemFormats::czech());

    QVERIFY(result.notices.isEmpty());
    QCOMPARE(result.doneRows, QList<int>{3});
    QVERIFY(!result.damagedRow);
}

// The walk goes from the end: C in row 2 gives its notice, B in row 1 is damaged and ends the
// walk, so A is not announced although it was missed. What was found before the damage stays in
// the result.
void TestMissedAlerts::damagedTaskStopsTheWalk()
{
    const TaskList tasks{task(QStringLiteral("A"), QStringLiteral("11.6.2024"), QStringLiteral("9:00:00")),
                         task(QStringLiteral("B"), QStringLiteral("zítra"), QStringLiteral("9:00:00")),
                         task(QStringLiteral("C"), QStringLiteral("11.6.2024"), QStringLiteral("9:00:00"))};
    const MissedAlertCheck result =
        checkMissedAlerts(tasks, Moment(at(2024, 6, 11, 8)), Moment(at(2024, 6, 11, 10)), SystemFormats::czech());

    QCOMPARE(headings(result), QStringList{"C"});
    QCOMPARE(result.damagedRow, std::optional<int>(1));
}

void TestMissedAlerts::shownOnceThenNotAgain()
{
    TaskList tasks{task(QStringLiteral("A"), QStringLiteral("11.6.2024"), QStringLiteral("9:00:00")),
                   task(QStringLiteral("B"), QStringLiteral("1.5.2024"), QStringLiteral("7:00:00")),
                   task(QStringLiteral("C"), QStringLiteral("25"), QStringLiteral("9:00:00"))};
    const SystemFormats formats = SystemFormats::czech();
    // The interval runs from 11 May to 11 June. A falls inside and is shown and marked; B, due on
    // 1 May, is marked without a notice; C is shown for 15 May and, as a repeating task, not
    // marked.
    const MissedAlertCheck first =
        checkMissedAlerts(tasks, Moment(at(2024, 5, 11, 8)), Moment(at(2024, 6, 11, 10)), formats);
    QCOMPARE(headings(first), (QStringList{"C", "A"}));
    QCOMPARE(first.doneRows, (QList<int>{1, 0}));

    // The check itself leaves the tasks as they are; this step writes "1" into the rows listed in
    // doneRows. Without it A and B, both due before the next interval, would be listed as done
    // again.
    markMissedAlertsDone(tasks, first);
    QCOMPARE(tasks[0].retro_check, QStringLiteral("1"));
    QCOMPARE(tasks[1].retro_check, QStringLiteral("1"));
    QCOMPARE(tasks[2].retro_check, QStringLiteral("0"));

    // C stays quiet for another reason than A and B: its flag is still "0", but 15 June is after
    // this start.
    const MissedAlertCheck next =
        checkMissedAlerts(tasks, Moment(at(2024, 6, 11, 12)), Moment(at(2024, 6, 12, 10)), formats);
    QVERIFY(next.notices.isEmpty());
    QVERIFY(next.doneRows.isEmpty());
}

void TestMissedAlerts::endsOfAPauseAreLeftToTheAlertScan()
{
    // After a pause of the clock the check covers the seconds strictly between the last scanned
    // second and the current one; the scan itself takes the current second.
    const QDateTime lastScanned = at(2024, 6, 11, 8);
    // The half second matters: 10:00:00 is earlier than this moment, yet the last two cases below
    // expect Nothing. The end is therefore compared by whole seconds; otherwise both the check and
    // the scan would take the alert.
    const QDateTime now = at(2024, 6, 11, 10).addMSecs(500);
    QCOMPARE(check(QStringLiteral("11.6.2024"), QStringLiteral("8:00:00"), lastScanned, now), MissedAlert::Nothing);
    QCOMPARE(check(QStringLiteral("11.6.2024"), QStringLiteral("8:00:01"), lastScanned, now),
             MissedAlert::ShowAndMarkDone);
    QCOMPARE(check(QStringLiteral("11.6.2024"), QStringLiteral("9:59:59"), lastScanned, now),
             MissedAlert::ShowAndMarkDone);
    QCOMPARE(check(QStringLiteral("11.6.2024"), QStringLiteral("10:00:00"), lastScanned, now), MissedAlert::Nothing);
    QCOMPARE(check(QStringLiteral("vzdy"), QStringLiteral("10:00:00"), lastScanned, now), MissedAlert::Nothing);
}

void TestMissedAlerts::noticeNamesTheFirstMissedOccurrence()
{
    const TaskList tasks{task(QStringLiteral("A"), QStringLiteral("vzdy"), QStringLiteral("7:00:00")),
                         task(QStringLiteral("B"), QStringLiteral("12.6.2024"), QStringLiteral("6:00:00"))};
    // Closed on Monday evening, started on Wednesday morning: two mornings of A are missed, one notice.
    const MissedAlertCheck result =
        checkMissedAlerts(tasks, Moment(at(2024, 6, 10, 22)), Moment(at(2024, 6, 12, 7, 30)), SystemFormats::czech());

    QCOMPARE(headings(result), (QStringList{"B", "A"}));
    // The due moment is that of the occurrence, not of the start. A was missed on 11 and 12 June
    // at 7:00 and its one notice names the earlier.
    QCOMPARE(result.notices[0].due, Moment(at(2024, 6, 12, 6)));
    // marksDone tells the one-off, which is finished once shown, from the repeating task, which
    // must stay active.
    QVERIFY(result.notices[0].marksDone);
    QCOMPARE(result.notices[1].due, Moment(at(2024, 6, 11, 7)));
    QVERIFY(!result.notices[1].marksDone);
}

void TestMissedAlerts::knownOccurrencesAreNotMissed()
{
    const TaskList tasks{task(QStringLiteral("A"), QStringLiteral("vzdy"), QStringLiteral("7:00:00")),
                         task(QStringLiteral("B"), QStringLiteral("11.6.2024"), QStringLiteral("6:00:00")),
                         task(QStringLiteral("C"), QStringLiteral("10.6.2024"), QStringLiteral("6:00:00"))};
    const Moment last(at(2024, 6, 10, 22));
    const Moment start(at(2024, 6, 12, 7, 30));
    QList<Moment> knownMoments;
    // Takes the list by reference, so the additions below reach the second check without a new
    // function. It looks at the moment and ignores the task, which works here because no two tasks
    // share a due time.
    const KnownOccurrence known = [&knownMoments](const Upominka &, const Moment &due) {
        return knownMoments.contains(due);
    };

    // The first morning was announced already: the notice names the second.
    knownMoments = {Moment(at(2024, 6, 11, 7)), Moment(at(2024, 6, 11, 6))};
    // A known occurrence is skipped on its own and does not silence its task: for A the search
    // goes on from 11 June to 12 June at 7:00.
    MissedAlertCheck result = checkMissedAlerts(tasks, last, start, SystemFormats::czech(), known);
    QCOMPARE(headings(result), QStringList{"A"});
    QCOMPARE(result.notices[0].due, Moment(at(2024, 6, 12, 7)));
    // B was announced and is not done again; C, due before the gap and never announced, is.
    QCOMPARE(result.doneRows, QList<int>{2});

    // Now both mornings of A and the past moment of C are known as well. The filter thus also
    // holds back the marking of a one-off due before the last run.
    knownMoments += {Moment(at(2024, 6, 12, 7)), Moment(at(2024, 6, 10, 6))};
    result = checkMissedAlerts(tasks, last, start, SystemFormats::czech(), known);
    QVERIFY(result.notices.isEmpty());
    QVERIFY(result.doneRows.isEmpty());
}

void TestMissedAlerts::thousandsOfTasksGiveWhatEachGivesAlone_data()
{
    QTest::addColumn<int>("damagedRow");
    // The value -1 stands for no damaged row, since 0 would be a valid one.
    QTest::newRow("none damaged") << -1;
    // Below the rows the calling thread finds: the walk from the end stops there all the same.
    QTest::newRow("one damaged early in the list") << 1000;
}

// With thousands of tasks the findings are made on several threads; the result is the walk's.
void TestMissedAlerts::thousandsOfTasksGiveWhatEachGivesAlone()
{
    QFETCH(int, damagedRow);
    // Lists of four and three entries are repeated over the rows, so every kind of date meets
    // every flag within twelve rows. The dates cover the daily task and one-offs before, after and
    // on the day of the interval's end.
    const QStringList whens{"vzdy", "10.6.2024", "12.6.2024", "11.6.2024"};
    const QStringList flags{"0", "0", "1"};
    TaskList tasks;
    for (int row = 0; row < 12000; ++row) {
        // The hour is not padded but the minute is, to match texts such as 9:05:00. Row 65 gives
        // "17:05:00".
        const QString time = QStringLiteral("%1:%2:00").arg(row % 24).arg(row % 60, 2, 10, QLatin1Char('0'));
        tasks.append(task(QString::number(row), whens[row % whens.size()], time, flags[row % flags.size()]));
    }
    if (damagedRow >= 0) {
        // The helper gives this task the flag "0", so it is read and not passed over.
        tasks[damagedRow] = task(QStringLiteral("damaged"), QStringLiteral("zítra"));
    }
    const Moment last(at(2024, 6, 10, 22));
    const Moment start(at(2024, 6, 11, 10));
    // Marks roughly a tenth of the tasks as announced, by the last digit of the name, which is the
    // row number. It holds no state that could change, so calls from several threads do not
    // disturb each other.
    const KnownOccurrence known = [](const Upominka &task, const Moment &) { return task.name.endsWith(u'7'); };

    MissedAlertCheck expected;
    // Builds the expected result by checking each task alone from the last row to the first, and
    // stops after the damaged one as the walk does.
    for (int row = int(tasks.size()) - 1; row >= 0 && !expected.damagedRow; --row) {
        const MissedAlertCheck alone = checkMissedAlerts({tasks[row]}, last, start, SystemFormats::czech(), known);
        // Copied and not taken by reference, because in a list of one the row is 0 and has to be
        // replaced by the row in the full list.
        for (MissedAlertNotice notice : alone.notices) {
            notice.row = row;
            expected.notices.append(notice);
        }
        if (!alone.doneRows.isEmpty()) {
            expected.doneRows.append(row);
        }
        if (alone.damagedRow) {
            expected.damagedRow = row;
        }
    }
    const MissedAlertCheck result = checkMissedAlerts(tasks, last, start, SystemFormats::czech(), known);
    // Guards against a comparison of nearly empty lists. With no damaged row there are 1800
    // notices: rows with remainder 0, 3, 4 or 7 by 24 fall due in the interval with flag "0",
    // which makes 2000, and 200 of them have names ending in 7.
    QVERIFY(expected.notices.size() > 1000);
    // The sizes must agree before the loop, which uses one index for both lists.
    QCOMPARE(result.notices.size(), expected.notices.size());
    for (qsizetype i = 0; i < result.notices.size(); ++i) {
        QCOMPARE(result.notices[i].row, expected.notices[i].row);
        QCOMPARE(result.notices[i].due, expected.notices[i].due);
        QCOMPARE(result.notices[i].marksDone, expected.notices[i].marksDone);
    }
    // Compared as lists, so the order counts too: findings made on several threads must be joined
    // again from the last row to the first.
    QCOMPARE(result.doneRows, expected.doneRows);
    QCOMPARE(result.damagedRow, damagedRow >= 0 ? std::optional<int>(damagedRow) : std::nullopt);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file below
// is needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMissedAlerts)
#include "test_missed_alerts.moc"
