/*
 * Checks how a task's repeat text and time are read into a schedule and how the next occurrence
 * after a given moment is found. Hand-picked rows cover the calendar's edge cases, then a
 * brute-force search with the due test confirms the same answers for every repeat code the dialogs
 * offer. The remaining tests separate unreadable tasks from readable ones that never fall due, and
 * hold the reusable reader to the results of the plain reading function.
 */
#include "core/tasks/due_test.h"
#include "core/tasks/moment_text.h"
#include "core/tasks/task_occurrences.h"

#include <QTest>

using namespace denovka;

namespace {

Upominka task(const QString &when, const QString &time = QStringLiteral("12:00:00"))
{
    return Upominka{QStringLiteral("Úkol"), QStringLiteral("Text"), when, time, QStringLiteral("0")};
}

Moment at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return Moment(QDate(year, month, day), QTime(hour, minute, second));
}

// An unreadable task and a schedule with nothing left to come both give nullopt here, so
// damagedTasks calls readTaskSchedule directly to tell them apart.
std::optional<Moment> next(const QString &when, const QString &time, const Moment &after)
{
    const std::optional<TaskSchedule> schedule = readTaskSchedule(task(when, time), SystemFormats::czech(), after.date);
    return schedule ? nextOccurrence(*schedule, after) : std::nullopt;
}

// Every code of the task dialogs.
QStringList allCodes()
{
    // Codes are built from ranges that do not overlap: 0 to 8 for weekdays and groups of them, 11
    // to 41 for a day of the month, 101 to 331 for a day within a quarterly cycle, 1101 to 2231
    // for a yearly date. With "vzdy" that makes 506; 10 May, for example, is 1000 + 5 * 100 + 10 =
    // 1510.
    QStringList codes{QStringLiteral("vzdy")};
    for (int weekday = 0; weekday <= 8; ++weekday) {
        codes.append(QString::number(weekday));
    }
    for (int day = 1; day <= 31; ++day) {
        codes.append(QString::number(10 + day));
        for (int quarter = 1; quarter <= 3; ++quarter) {
            codes.append(QString::number(quarter * 100 + day));
        }
        for (int month = 1; month <= 12; ++month) {
            codes.append(QString::number(1000 + month * 100 + day));
        }
    }
    return codes;
}

} // namespace

// Lets the expected column of the data table hold this type. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::optional<denovka::Moment>)

class TestTaskOccurrences : public QObject
{
    Q_OBJECT

private slots:
    void nextOccurrence_data();
    void nextOccurrence();
    void agreesWithTheDueTestDayByDay();
    void damagedTasks();
    void readerAgreesTextByText();
};

void TestTaskOccurrences::nextOccurrence_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("time");
    QTest::addColumn<Moment>("after");
    QTest::addColumn<std::optional<Moment>>("expected");

    auto row = [](const char *name, const char *when, const char *time, const Moment &after,
                  const std::optional<Moment> &expected) {
        QTest::newRow(name) << QString::fromUtf8(when) << QString::fromUtf8(time) << after << expected;
    };
    const std::optional<Moment> none;
    // 14 June 2024 is a Friday.
    row("every day, later today", "vzdy", "12:00:00", at(2024, 6, 14, 8), at(2024, 6, 14, 12));
    // The result must lie strictly after the given moment, otherwise a caller stepping from one
    // occurrence to the next would get the same one again.
    row("every day, at its second: the next day", "vzdy", "12:00:00", at(2024, 6, 14, 12), at(2024, 6, 15, 12));
    row("every day, over the new year", "vzdy", "0:00:00", at(2024, 12, 31, 0, 0, 1), at(2025, 1, 1, 0));
    // Friday's 9:00 has passed by 13:00 and the weekend does not count, so the answer is Monday
    // the 17th.
    row("Monday to Friday, from Friday afternoon", "7", "9:00:00", at(2024, 6, 14, 13), at(2024, 6, 17, 9));
    row("weekend, from Sunday afternoon", "8", "9:00:00", at(2024, 6, 16, 13), at(2024, 6, 22, 9));
    row("Friday, from Friday afternoon", "4", "9:00:00", at(2024, 6, 14, 13), at(2024, 6, 21, 9));
    // A month without the day is skipped, not shortened to its last day: February has no 31st, so
    // January leads to March.
    row("monthly 31st, from 31 January", "41", "12:00:00", at(2024, 1, 31, 13), at(2024, 3, 31, 12));
    row("monthly 30th, over February", "40", "12:00:00", at(2024, 1, 31, 13), at(2024, 3, 30, 12));
    // 231 is day 31 in the cycle of February, May, August and November. Only May and August have
    // that day, so the search passes November and February and lands in the next year.
    row("quarterly 31st of May and August, from August", "231", "12:00:00", at(2024, 8, 31, 13), at(2025, 5, 31, 12));
    row("quarterly 29th of February, leap year", "229", "12:00:00", at(2024, 1, 1, 0), at(2024, 2, 29, 12));
    row("quarterly 29th of February, common year", "229", "12:00:00", at(2023, 1, 1, 0), at(2023, 5, 29, 12));
    // 2100 is not a leap year, so the gap from 2096 to 2104 is eight years. A search limited to
    // four years ahead would miss it.
    row("yearly 29 February over 2100", "1229", "12:00:00", at(2096, 3, 1, 0), at(2104, 2, 29, 12));
    row("yearly, later this year", "1510", "12:00:00", at(2024, 3, 1, 0), at(2024, 5, 10, 12));
    row("one-off ahead", "20.6.2024", "9:00:00", at(2024, 6, 14, 13), at(2024, 6, 20, 9));
    row("one-off at its second: none after", "20.6.2024", "9:00:00", at(2024, 6, 20, 9), none);
    row("one-off passed", "1.6.2024", "9:00:00", at(2024, 6, 14, 13), none);
    row("an integer that is no code", "9", "9:00:00", at(2024, 6, 14, 13), none);
    row("the time read leniently", "vzdy", "9:05", at(2024, 6, 14, 13), at(2024, 6, 15, 9, 5));
}

void TestTaskOccurrences::nextOccurrence()
{
    QFETCH(QString, when);
    QFETCH(QString, time);
    QFETCH(Moment, after);
    QFETCH(std::optional<Moment>, expected);

    QCOMPARE(next(when, time, after), expected);
}

void TestTaskOccurrences::agreesWithTheDueTestDayByDay()
{
    // The first day after each start on which the due test holds, found by stepping through nine years.
    const SystemFormats formats = SystemFormats::czech();
    const QTime time(12, 0);
    const QString timeText = formatTime(time, formats);
    const QDate firstDay(2023, 8, 31);
    // Runs into September 2032 and so takes in 29 February of 2024, 2028 and 2032. The longest
    // wait among the starts below, from the end of 29 February 2024 to the same date in 2028, fits
    // well inside.
    constexpr int days = 9 * 366;
    QList<DueMoment> moments;
    // Built once and shared by all codes and starts, as the loops below walk this list again for
    // each pair.
    for (int i = 0; i < days; ++i) {
        moments.append(DueMoment(firstDay.addDays(i), time, formats));
    }
    // The first start is exactly noon, the tasks' own time, so that day must not count; the last
    // is an hour before noon, so its own day may.
    const QList<Moment> starts{Moment(firstDay, QTime(12, 0)), at(2024, 2, 29, 23, 59, 59), at(2024, 12, 31, 11)};
    for (const QString &code : allCodes()) {
        const Upominka probe = task(code, timeText);
        for (const Moment &after : starts) {
            std::optional<Moment> expected;
            for (const DueMoment &moment : std::as_const(moments)) {
                if (after < Moment(moment.date, time) && isTaskDue(probe, moment)) {
                    expected = Moment(moment.date, time);
                    break;
                }
            }
            // 30 February and 31 April are codes too, never due.
            QCOMPARE(next(code, timeText, after), expected);
        }
    }
}

void TestTaskOccurrences::damagedTasks()
{
    const SystemFormats formats = SystemFormats::czech();
    const QDate today(2024, 6, 14);
    QVERIFY(!readTaskSchedule(task(QStringLiteral("zítra")), formats, today));
    // The text has the shape of a date but names a day that does not exist, which counts as damage
    // just as a plain word does.
    QVERIFY(!readTaskSchedule(task(QStringLiteral("31.2.2024")), formats, today));
    QVERIFY(!readTaskSchedule(task(QStringLiteral("vzdy"), QStringLiteral("poledne")), formats, today));
    QVERIFY(!readTaskSchedule(task(QStringLiteral("25"), QString()), formats, today));
    // An integer that is no repeat code is no damage, it just never falls due.
    QVERIFY(readTaskSchedule(task(QStringLiteral("5000")), formats, today));
}

void TestTaskOccurrences::readerAgreesTextByText()
{
    // The reader knows a text by its storage: texts that share it, equal texts that do not, and texts
    // that start at the same character but end elsewhere must each read as readTaskSchedule reads them.
    const SystemFormats formats = SystemFormats::czech();
    const QDate today(2024, 6, 14);
    // fromRawData makes strings that point into this array without copying, so it must outlive
    // them. The first two tasks thus begin at the same address and differ only in length, 2 and 4.
    static constexpr QChar digits[] = {u'2', u'5', u'1', u'1'};
    const QString shared = QStringLiteral("vzdy");
    const QList<Upominka> tasks{
        task(QString::fromRawData(digits, 2)), // "25": the 15th of every month
        task(QString::fromRawData(digits, 4)), // "2511": an integer that is no code
        task(shared),
        task(QStringLiteral("31.2.2024")),
        task(shared, QStringLiteral("poledne")),
        task(QString(shared)),
        task(QStringLiteral("14.6.")),
        task(QStringLiteral("vz") + QStringLiteral("dy")),
        task(QStringLiteral("zítra")),
        task(QString::fromRawData(digits, 2), QStringLiteral("7:30")),
    };
    // One reader serves both passes, so the second meets texts it has already read. The task list
    // keeps their storage alive and in place throughout.
    TaskScheduleReader reader(formats, today);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Upominka &each : tasks) {
            const std::optional<TaskSchedule> expected = readTaskSchedule(each, formats, today);
            const std::optional<TaskSchedule> read = reader.read(each);
            // Compared before anything is dereferenced; a readable schedule may in turn have no
            // when, which is checked the same way.
            QCOMPARE(read.has_value(), expected.has_value());
            if (expected) {
                QCOMPARE(read->time, expected->time);
                QCOMPARE(read->when.has_value(), expected->when.has_value());
                if (expected->when) {
                    // The two values are compared by writing each back to text.
                    QCOMPARE(buildWhen(*read->when, formats), buildWhen(*expected->when, formats));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestTaskOccurrences)
#include "test_task_occurrences.moc"
