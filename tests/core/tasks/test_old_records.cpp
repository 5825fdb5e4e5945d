/*
 * Checks which tasks, anniversaries and plans are picked out as old enough to delete, and in what
 * order and wording they are offered. Small builders make records whose dates are set against one
 * fixed current day, the records go through findOldRecords, and places turns the result into short
 * strings to compare. The order of the result matters as much as its content, because a caller
 * deletes by row number while walking through it. Two tests start from the stored settings lines,
 * and the last one follows a missed task through the alert check that has to come before deletion.
 */
#include "core/tasks/missed_alerts.h"
#include "core/tasks/old_records.h"

#include <QTest>

using namespace denovka;

// The candidates test carries lists of these records in its data columns. Qt can store a list in a
// QVariant once its element type is declared as a metatype, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(denovka::Upominka)
Q_DECLARE_METATYPE(denovka::RVyroci)
Q_DECLARE_METATYPE(denovka::RPlan)

namespace {

// Fixed so that results don't depend on the clock. The literal dates below are chosen against it:
// with a limit of 1 day, 10 June is kept and 9 June is old.
const QDate today(2024, 6, 11);

// Uses the same formats that the tests hand to findOldRecords, so a date written here can be read
// back there.
QString czechDate(const QDate &date)
{
    return formatDate(date, SystemFormats::czech());
}

// The closing "1" marks the missed-alert check as done. With "0" there the task would not be
// offered for deletion at all, however old its date.
Upominka finishedTask(const QString &name, const QString &when)
{
    return Upominka{name, QStringLiteral("Text ") + name, when, QStringLiteral("9:00:00"), QStringLiteral("1")};
}

// The closing "1" is the usage that makes the anniversary a one-off. The yearly cases set usage to
// "0" afterwards.
RVyroci oneOffAnniversary(const QString &name, const QString &date)
{
    return RVyroci{name, QStringLiteral("Text ") + name, date, QStringLiteral("7"), QStringLiteral("1")};
}

RPlan plan(const QString &name, const QString &firstDay, const QString &lastDay)
{
    return RPlan{name, QStringLiteral("Text ") + name, firstDay, lastDay};
}

// Each record as kind and row, in the order given.
QStringList places(const QList<OldRecord> &old)
{
    static const char *const kinds[] = {"task", "anniversary", "plan"};
    // The kind's numeric value is the index into kinds, so the names must stay in the order of the
    // enum, and a new kind needs its own entry here.
    QStringList result;
    for (const OldRecord &record : old) {
        result.append(QString::fromLatin1(kinds[int(record.kind)]) + u' ' + QString::number(record.row));
    }
    return result;
}

} // namespace

// Qt Test runs the private slots as test functions in the order declared. A slot ending in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once per
// row.
class TestOldRecords : public QObject
{
    Q_OBJECT

private slots:
    void dayBoundaries_data();
    void dayBoundaries();
    void candidates_data();
    void candidates();
    void questionsInOrder();
    void deletingInOrderKeepsTheRows();
    void otherDateFormats_data();
    void otherDateFormats();
    void settingsLines_data();
    void settingsLines();
    void negativeDayCountKeepsFutureRecords();
    void missedTaskWaitsForItsNotice();
};

// A record is old when its age in days is strictly greater than the limit. With a limit of 60, an
// age of 60 is kept and 61 is old; with 0, yesterday is old but today is not. A future date has a
// negative age, so tomorrow counts as -1 and is kept.
void TestOldRecords::dayBoundaries_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("old");

    QTest::newRow("0 days, yesterday") << 0 << 1 << true;
    QTest::newRow("0 days, today") << 0 << 0 << false;
    QTest::newRow("1 day, yesterday") << 1 << 1 << false;
    QTest::newRow("1 day, the day before yesterday") << 1 << 2 << true;
    QTest::newRow("60 days, 60 days ago") << 60 << 60 << false;
    QTest::newRow("60 days, 61 days ago") << 60 << 61 << true;
    QTest::newRow("60 days, years ago") << 60 << 3000 << true;
    QTest::newRow("0 days, tomorrow") << 0 << -1 << false;
}

void TestOldRecords::dayBoundaries()
{
    QFETCH(int, days);
    QFETCH(int, daysAgo);
    QFETCH(bool, old);

    const QString date = czechDate(today.addDays(-daysAgo));
    // The plan starts five days before the tested date. In the row with 60 days and an age of 60,
    // its first day is 65 days back, so judging by the first day would wrongly list it.
    const QString earlier = czechDate(today.addDays(-daysAgo - 5));
    const QList<OldRecord> found = findOldRecords(
        {finishedTask(QStringLiteral("Úkol"), date)}, {oneOffAnniversary(QStringLiteral("Výročí"), date)},
        {plan(QStringLiteral("Plán"), earlier, date)}, today, days, SystemFormats::czech());

    // The bare date rule is checked next to the full search, so a failure shows whether the
    // comparison or the selection of records broke.
    QCOMPARE(isOld(today.addDays(-daysAgo), today, days), old);
    const QStringList expected = old ? QStringList{"task 0", "anniversary 0", "plan 0"} : QStringList{};
    QCOMPARE(places(found), expected);
}

void TestOldRecords::candidates_data()
{
    QTest::addColumn<TaskList>("tasks");
    QTest::addColumn<AnniversaryList>("anniversaries");
    QTest::addColumn<PlanList>("plans");
    QTest::addColumn<QStringList>("old");

    const QString longAgo = QStringLiteral("24.12.2006");
    const QString recent = czechDate(today);
    // Old by date, but its check is still open. Deleting it now would lose the notice that the
    // user has not yet seen.
    Upominka awaitingCheck = finishedTask(QStringLiteral("A"), longAgo);
    awaitingCheck.retro_check = QStringLiteral("0");
    RVyroci yearly = oneOffAnniversary(QStringLiteral("A"), QStringLiteral("24.12"));
    yearly.usage = QStringLiteral("0");
    // Has a full date with a year, unlike the record above, to show that usage decides whether an
    // anniversary repeats, not the form of its date.
    RVyroci yearlyWithYear = oneOffAnniversary(QStringLiteral("B"), longAgo);
    yearlyWithYear.usage = QStringLiteral("0");

    QTest::newRow("task awaiting its missed-alert check")
        << TaskList{awaitingCheck} << AnniversaryList{} << PlanList{} << QStringList{};
    // These are repeat codes instead of dates: 25 is the 15th of each month, vzdy is every day,
    // 1510 is 10 May each year and 3 is Thursday. They have no single day that could pass, so they
    // are kept even with the check done.
    QTest::newRow("repeating tasks") << TaskList{finishedTask(QStringLiteral("A"), QStringLiteral("25")),
                                                 finishedTask(QStringLiteral("B"), QStringLiteral("vzdy")),
                                                 finishedTask(QStringLiteral("C"), QStringLiteral("1510")),
                                                 finishedTask(QStringLiteral("D"), QStringLiteral("3"))}
                                     << AnniversaryList{} << PlanList{} << QStringList{};
    QTest::newRow("finished one-off task") << TaskList{finishedTask(QStringLiteral("A"), longAgo)} << AnniversaryList{}
                                           << PlanList{} << QStringList{"task 0"};
    QTest::newRow("yearly anniversaries are never old")
        << TaskList{} << AnniversaryList{yearly, yearlyWithYear} << PlanList{} << QStringList{};
    QTest::newRow("one-off anniversary") << TaskList{}
                                         << AnniversaryList{oneOffAnniversary(QStringLiteral("A"), longAgo)}
                                         << PlanList{} << QStringList{"anniversary 0"};
    // Both plans start in 2006, but the first one ends today. The expected row is 1, not 0,
    // because rows count positions in the list passed in, not among the old records.
    QTest::newRow("plan goes by its last day")
        << TaskList{} << AnniversaryList{}
        << PlanList{plan(QStringLiteral("A"), longAgo, recent), plan(QStringLiteral("B"), longAgo, longAgo)}
        << QStringList{"plan 1"};
}

void TestOldRecords::candidates()
{
    QFETCH(TaskList, tasks);
    QFETCH(AnniversaryList, anniversaries);
    QFETCH(PlanList, plans);
    QFETCH(QStringList, old);

    QCOMPARE(places(findOldRecords(tasks, anniversaries, plans, today, 1, SystemFormats::czech())), old);
}

// The rows within a kind come highest first, and the kinds come as tasks, anniversaries, plans.
// The question holds the name, the date as stored and, on a second line, the text; a task's time
// is left out and a plan shows both its days.
void TestOldRecords::questionsInOrder()
{
    const TaskList tasks{
        Upominka{QStringLiteral("Lékař"), QStringLiteral("Vzít kartičku"), QStringLiteral("3.6.2024"),
                 QStringLiteral("9:00:00"), QStringLiteral("1")},
        Upominka{QStringLiteral("Účet"), QStringLiteral("Zaplatit nájem"), QStringLiteral("1.6.2024"),
                 QStringLiteral("8:30:00"), QStringLiteral("1")},
    };
    const AnniversaryList anniversaries{RVyroci{QStringLiteral("Svatba"), QStringLiteral("Jana a Petr"),
                                                QStringLiteral("18.5.2024"), QStringLiteral("7"), QStringLiteral("1")}};
    const PlanList plans{
        RPlan{QStringLiteral("Dovolená"), QStringLiteral("Šumava"), QStringLiteral("1.5.2024"),
              QStringLiteral("7.5.2024")},
        RPlan{QStringLiteral("Stěhování"), QStringLiteral("Krabice"), QStringLiteral("20.5.2024"),
              QStringLiteral("22.5.2024")},
    };
    const QList<OldRecord> old = findOldRecords(tasks, anniversaries, plans, today, 1, SystemFormats::czech());

    QCOMPARE(places(old), (QStringList{"task 1", "task 0", "anniversary 0", "plan 1", "plan 0"}));
    QCOMPARE(old[0].question,
             QStringLiteral("Chcete smazat upomínku Účet ze dne 1.6.2024?\n"
                            "(Text upomínky: Zaplatit nájem)"));
    QCOMPARE(old[1].question,
             QStringLiteral("Chcete smazat upomínku Lékař ze dne 3.6.2024?\n"
                            "(Text upomínky: Vzít kartičku)"));
    QCOMPARE(old[2].question,
             QStringLiteral("Chcete smazat jednorázové výročí Svatba ze dne 18.5.2024?\n"
                            "(Text výročí: Jana a Petr)"));
    QCOMPARE(old[3].question,
             QStringLiteral("Chcete smazat plán Stěhování ze dnů 20.5.2024 až 22.5.2024?\n"
                            "(Text plánu: Krabice)"));
    QCOMPARE(old[4].question,
             QStringLiteral("Chcete smazat plán Dovolená ze dnů 1.5.2024 až 7.5.2024?\n"
                            "(Text plánu: Šumava)"));
}

// Rows 3, 2 and 0 are old and are removed in that order, which leaves B. Going upwards would fail:
// after removing row 0 the list is B, C, D, so row 2 would be D instead of C, and row 3 would no
// longer exist.
void TestOldRecords::deletingInOrderKeepsTheRows()
{
    TaskList tasks{finishedTask(QStringLiteral("A"), QStringLiteral("1.1.2024")),
                   finishedTask(QStringLiteral("B"), czechDate(today)),
                   finishedTask(QStringLiteral("C"), QStringLiteral("2.1.2024")),
                   finishedTask(QStringLiteral("D"), QStringLiteral("3.1.2024"))};
    const QList<OldRecord> old = findOldRecords(tasks, {}, {}, today, 1, SystemFormats::czech());

    for (const OldRecord &record : old) {
        tasks.removeAt(record.row);
    }
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.constFirst().name, QStringLiteral("B"));
}

// In each format the old date is 9 June 2024, two days back, and the recent one is 10 June, one
// day back. With a limit of 1 day they lie on either side of the boundary.
void TestOldRecords::otherDateFormats_data()
{
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("oldDate");
    QTest::addColumn<QString>("recentDate");

    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy"
                                << "09.06.2024"
                                << "10.06.2024";
    QTest::newRow("M/d/yyyy") << "M/d/yyyy"
                              << "6/9/2024"
                              << "6/10/2024";
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd"
                                << "2024-06-09"
                                << "2024-06-10";
}

void TestOldRecords::otherDateFormats()
{
    QFETCH(QString, shortDate);
    QFETCH(QString, oldDate);
    QFETCH(QString, recentDate);

    // Only the short date pattern changes; the other Czech formats stay. The old record is first
    // among the tasks and second among the anniversaries, so a mixed-up row would show.
    SystemFormats formats = SystemFormats::czech();
    formats.shortDate = shortDate;
    const QList<OldRecord> old = findOldRecords(
        {finishedTask(QStringLiteral("A"), oldDate), finishedTask(QStringLiteral("B"), recentDate)},
        {oneOffAnniversary(QStringLiteral("A"), recentDate), oneOffAnniversary(QStringLiteral("B"), oldDate)},
        {plan(QStringLiteral("A"), oldDate, oldDate), plan(QStringLiteral("B"), oldDate, recentDate)}, today, 1,
        formats);

    QCOMPARE(places(old), (QStringList{"task 0", "anniversary 1", "plan 0"}));
}

// The day count is valid from 0 to 60. Blanks and leading zeros are accepted, so " 07" gives 7.
// Anything else falls back to 1 and is not moved to the nearest limit: 61 gives 1, not 60.
void TestOldRecords::settingsLines_data()
{
    QTest::addColumn<QString>("askLine");
    QTest::addColumn<QString>("daysLine");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("days");

    QTest::newRow("defaults") << "true"
                              << "1" << true << 1;
    // Zero is a real setting, meaning that yesterday's records are already old, and must not be
    // taken for a missing value.
    QTest::newRow("no asking") << "false"
                               << "0" << false << 0;
    QTest::newRow("longest") << "true"
                             << "60" << true << 60;
    QTest::newRow("blank and leading zero") << "true"
                                            << " 07" << true << 7;
    // Unrepaired, a negative count would make every future record old.
    QTest::newRow("negative counts as the default") << "false"
                                                    << "-1000" << false << 1;
    QTest::newRow("beyond the longest counts as the default") << "false"
                                                              << "61" << false << 1;
    QTest::newRow("no number counts as the default") << "false"
                                                     << "x" << false << 1;
}

void TestOldRecords::settingsLines()
{
    QFETCH(QString, askLine);
    QFETCH(QString, daysLine);
    QFETCH(bool, ask);
    QFETCH(int, days);

    // Only the two lines under test are filled in; the other entries stay as constructed.
    SettingsArray settings;
    settings[SettingsLine::delete_ask] = askLine;
    settings[SettingsLine::delete_days] = daysLine;
    const DeletionSettings read = deletionSettings(settings);
    QCOMPARE(read.ask, ask);
    QCOMPARE(read.days, days);
}

// Taken as it stands, a limit of -1000 would make tomorrow's task old, since its age of -1 is
// greater than -1000. The count has to pass through deletionSettings, which turns it into 1,
// before it reaches findOldRecords. Then only the plan that ended 390 days ago is left.
void TestOldRecords::negativeDayCountKeepsFutureRecords()
{
    SettingsArray settings;
    settings[SettingsLine::delete_ask] = QStringLiteral("false");
    settings[SettingsLine::delete_days] = QStringLiteral("-1000");
    const TaskList tasks{finishedTask(QStringLiteral("Zítra"), czechDate(today.addDays(1)))};
    const AnniversaryList anniversaries{oneOffAnniversary(QStringLiteral("Příští rok"), czechDate(today.addYears(1)))};
    const PlanList plans{plan(QStringLiteral("Dovolená"), czechDate(today.addDays(10)), czechDate(today.addDays(20))),
                         plan(QStringLiteral("Loni"), czechDate(today.addDays(-400)), czechDate(today.addDays(-390)))};

    const DeletionSettings deletion = deletionSettings(settings);
    QCOMPARE(places(findOldRecords(tasks, anniversaries, plans, today, deletion.days, SystemFormats::czech())),
             QStringList{"plan 1"});
}

void TestOldRecords::missedTaskWaitsForItsNotice()
{
    // A one-off task with the check on, due while the program was closed.
    TaskList tasks{Upominka{QStringLiteral("Úkol"), QStringLiteral("Text"), czechDate(today.addDays(-3)),
                            QStringLiteral("9:00:00"), QStringLiteral("0")}};
    const SystemFormats formats = SystemFormats::czech();
    QVERIFY(findOldRecords(tasks, {}, {}, today, 1, formats).isEmpty());

    // The task was due three days ago at 9:00, which lies between the two moments given: four days
    // ago at 8:00 and today at 10:00. That makes exactly one notice.
    const MissedAlertCheck check =
        checkMissedAlerts(tasks, Moment(today.addDays(-4), QTime(8, 0)), Moment(today, QTime(10, 0)), formats);
    QCOMPARE(check.notices.size(), 1);
    // The check only reports; this call changes the tasks. Until it has run, findOldRecords goes
    // on skipping the task.
    markMissedAlertsDone(tasks, check);

    QCOMPARE(places(findOldRecords(tasks, {}, {}, today, 1, formats)), QStringList{"task 0"});
    // Being marked as done doesn't bypass the day limit: an age of 3 is not greater than 3, so the
    // task is kept.
    QVERIFY(findOldRecords(tasks, {}, {}, today, 3, formats).isEmpty());
}

// Builds a main function with a core application and no GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestOldRecords)
#include "test_old_records.moc"
