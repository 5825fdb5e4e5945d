/*
 * Checks which clock seconds an alert scanner hands out for a series of timer ticks, and which
 * tasks a time index finds due in them. The scanner keeps state between ticks: the last second
 * scanned and the gap seen by the latest tick, so the order of the calls is part of each case.
 * Most cases feed one scanner a list of ticks and compare the readings it returns, along with the
 * gaps. The last cases join scanner and index as an alert loop would, and start a scanner after a
 * given moment instead of from nothing.
 */
#include "core/tasks/alert_scanner.h"
#include "core/tasks/task_time_index.h"

#include <QTest>
#include <QTimeZone>

using namespace denovka;

namespace {

// A fixed zone gives the same summer time changes on any machine, whatever its local zone.
const QTimeZone prague("Europe/Prague");
const QDate day(2024, 6, 10); // a Monday

QDateTime at(int hour, int minute, int second, int msec = 0)
{
    return QDateTime(day, QTime(hour, minute, second, msec), prague);
}

// The clock's reading, which is what a scanned second stands for.
QString reading(const QDateTime &moment)
{
    // Milliseconds and the offset from UTC are dropped, so the two autumn seconds that read
    // 2:58:00 give the same text.
    return moment.toString(QStringLiteral("d.M. H:mm:ss"));
}

QStringList readings(const QList<QDateTime> &moments)
{
    QStringList result;
    for (const QDateTime &moment : moments) {
        result.append(reading(moment));
    }
    return result;
}

// The count includes the first second: 4 from 10:00:00 ends at 10:00:03.
QStringList readingsFrom(const QDateTime &first, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i) {
        result.append(reading(first.addSecs(i)));
    }
    return result;
}

struct Run
{
    QStringList scanned;
    QStringList gaps; // "from - to" of every gap reported
};

// One scanner takes all the ticks, because what a tick returns depends on those before it.
Run runTicks(const QList<QDateTime> &ticks)
{
    AlertScanner scanner;
    Run run;
    for (const QDateTime &tick : ticks) {
        run.scanned += readings(scanner.secondsToScan(tick));
        // The gap has to be read after each tick, since the next tick without one clears it.
        if (const std::optional<ScanGap> gap = scanner.lastGap()) {
            run.gaps.append(reading(gap->from) + QStringLiteral(" - ") + reading(gap->to));
        }
    }
    return run;
}

// Ticks every second from `from` to `to`, both included, at the same point within each second.
QList<QDateTime> everySecond(const QDateTime &from, const QDateTime &to)
{
    QList<QDateTime> ticks;
    // addSecs counts real seconds, so in Prague on 31 March 2024 the tick after 1:59:59 reads
    // 3:00:00.
    for (QDateTime tick = from; tick <= to; tick = tick.addSecs(1)) {
        ticks.append(tick);
    }
    return ticks;
}

Upominka task(const QString &name, const QString &when, const QString &time)
{
    return Upominka{name, QStringLiteral("Text"), when, time, QStringLiteral("0")};
}

} // namespace

class TestAlertScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ticks_data();
    void ticks();
    void autumnHourIsScannedOnce();
    void springHourIsAGap();
    void lastScanned();
    void resumesAfterTheStartUpPass();
    void dueTasksInListOrder();
    void caughtUpTaskIsFoundOnce();
};

// If the system has no data for the zone, the failure here keeps Qt Test from running the other
// cases on invalid times.
void TestAlertScanner::initTestCase()
{
    QVERIFY(prague.isValid());
}

void TestAlertScanner::ticks_data()
{
    QTest::addColumn<QList<QDateTime>>("ticks");
    QTest::addColumn<QStringList>("scanned");
    QTest::addColumn<QStringList>("gaps");

    const QStringList noGap;
    QTest::newRow("first tick scans its second")
        << QList<QDateTime>{at(10, 0, 0, 500)} << QStringList{"10.6. 10:00:00"} << noGap;
    QTest::newRow("two ticks in one second scan it once")
        << QList<QDateTime>{at(10, 0, 0, 100), at(10, 0, 0, 900)} << QStringList{"10.6. 10:00:00"} << noGap;
    // Only 1.1 seconds pass between the first two ticks, yet the second must return both 10:00:01
    // and 10:00:02: whole seconds count, not the time elapsed.
    QTest::newRow("a skipped second is scanned once")
        << QList<QDateTime>{at(10, 0, 0, 950), at(10, 0, 2, 50), at(10, 0, 3, 40)} << readingsFrom(at(10, 0, 0), 4)
        << noGap;
    QTest::newRow("jitter around the second's edge")
        << QList<QDateTime>{at(10, 0, 0, 999), at(10, 0, 1, 1), at(10, 0, 1, 998), at(10, 0, 3, 0)}
        << readingsFrom(at(10, 0, 0), 4) << noGap;
    QTest::newRow("45-second gap scans each second in order")
        << QList<QDateTime>{at(10, 0, 0, 200), at(10, 0, 45, 700)} << readingsFrom(at(10, 0, 0), 46) << noGap;
    // The longest pause still caught up: the first tick gives 1 second and the next gives 60,
    // hence 61 readings.
    QTest::newRow("60-second gap is still caught up")
        << QList<QDateTime>{at(10, 0, 0), at(10, 1, 0)} << readingsFrom(at(10, 0, 0), 61) << noGap;
    // One second past the limit, the seconds between are reported as a gap and only the tick's own
    // second is scanned. The third tick shows that the gap is reported once.
    QTest::newRow("61-second gap scans now only") << QList<QDateTime>{at(10, 0, 0), at(10, 1, 1), at(10, 1, 2)}
                                                  << QStringList{"10.6. 10:00:00", "10.6. 10:01:01", "10.6. 10:01:02"}
                                                  << QStringList{"10.6. 10:00:00 - 10.6. 10:01:01"};
    QTest::newRow("a night's sleep") << QList<QDateTime>{at(23, 0, 0),
                                                         QDateTime(day.addDays(1), QTime(7, 30, 0), prague)}
                                     << QStringList{"10.6. 23:00:00", "11.6. 7:30:00"}
                                     << QStringList{"10.6. 23:00:00 - 11.6. 7:30:00"};
    QTest::newRow("over midnight") << QList<QDateTime>{at(23, 59, 58, 900),
                                                       QDateTime(day.addDays(1), QTime(0, 0, 1, 100), prague)}
                                   << QStringList{"10.6. 23:59:58", "10.6. 23:59:59", "11.6. 0:00:00", "11.6. 0:00:01"}
                                   << noGap;

    // A clock set back waits until it passes the last second scanned.
    QTest::newRow("clock set back 10 minutes")
        << (everySecond(at(10, 0, 0), at(10, 0, 5)) + everySecond(at(9, 50, 0), at(10, 0, 8)))
        << readingsFrom(at(10, 0, 0), 9) << noGap;
    // The ticks at 9:50:00 and 9:59:59 return nothing and leave 10:00:00 as the last second
    // scanned, so 10:00:03 brings the three seconds after it.
    QTest::newRow("clock set back 10 minutes, then a catch-up")
        << QList<QDateTime>{at(10, 0, 0), at(9, 50, 0), at(9, 59, 59), at(10, 0, 3)} << readingsFrom(at(10, 0, 0), 4)
        << noGap;
    QTest::newRow("clock set back exactly 2 hours waits")
        << QList<QDateTime>{at(10, 0, 0), at(8, 0, 0), at(9, 59, 59)} << QStringList{"10.6. 10:00:00"} << noGap;
    // 7:59:59 lies 2 hours and 1 second back, just over the limit. Scanning restarts there without
    // a gap, and catching up works from the new place: the tick at 8:00:02 also brings 8:00:01.
    QTest::newRow("clock set back more than 2 hours starts anew")
        << QList<QDateTime>{at(10, 0, 0), at(7, 59, 59), at(8, 0, 0), at(8, 0, 2)}
        << QStringList{"10.6. 10:00:00", "10.6. 7:59:59", "10.6. 8:00:00", "10.6. 8:00:01", "10.6. 8:00:02"} << noGap;

    // A tick that arrives while the seconds of another are announced (a nested dialog).
    QTest::newRow("nested tick during a catch-up")
        << QList<QDateTime>{at(10, 0, 0), at(10, 0, 5, 200), at(10, 0, 5, 600), at(10, 0, 6, 100)}
        << readingsFrom(at(10, 0, 0), 7) << noGap;
}

void TestAlertScanner::ticks()
{
    QFETCH(QList<QDateTime>, ticks);
    QFETCH(QStringList, scanned);
    QFETCH(QStringList, gaps);

    const Run run = runTicks(ticks);
    QCOMPARE(run.scanned, scanned);
    QCOMPARE(run.gaps, gaps);
}

void TestAlertScanner::autumnHourIsScannedOnce()
{
    // On 27 October 2024 the clock reads 2:00:00 to 2:59:59 twice, first in summer time.
    const QDateTime start = QDateTime(QDate(2024, 10, 27), QTime(0, 58, 0), QTimeZone::utc()).toTimeZone(prague);
    QCOMPARE(reading(start), QStringLiteral("27.10. 2:58:00"));
    QList<QDateTime> ticks;
    // Steps of 700 ms leave no second without a tick and put two in some. The last step within the
    // 3750 seconds is at 3749.9, which reads 3:00:29.
    for (qint64 msec = 0; msec <= (3600 + 150) * 1000; msec += 700) {
        ticks.append(start.addMSecs(msec));
    }
    QCOMPARE(reading(ticks.constLast()), QStringLiteral("27.10. 3:00:29"));

    const Run run = runTicks(ticks);
    // The first 120 seconds run from 2:58:00 to 2:59:59. The clock then falls back to 2:00:00,
    // under the 2-hour limit, so nothing is scanned until it reads 3:00:00.
    QCOMPARE(run.scanned,
             readingsFrom(start, 120) + readingsFrom(QDateTime(QDate(2024, 10, 27), QTime(3, 0), prague), 30));
    // An hour of real time passes between scanning 2:59:59 and 3:00:00, but the readings are one
    // second apart, so there is no gap.
    QCOMPARE(run.gaps, QStringList());
}

void TestAlertScanner::springHourIsAGap()
{
    // On 31 March 2024 the clock goes from 1:59:59 to 3:00:00: the hour between is missed, not scanned.
    const QDateTime start(QDate(2024, 3, 31), QTime(1, 59, 58), prague);
    // Only a second of real time separates 1:59:59 from 3:00:00; the gap comes from the readings,
    // which differ by 3601 seconds.
    const Run run = runTicks(everySecond(start, start.addSecs(3)));
    QCOMPARE(run.scanned, (QStringList{"31.3. 1:59:58", "31.3. 1:59:59", "31.3. 3:00:00", "31.3. 3:00:01"}));
    QCOMPARE(run.gaps, QStringList{"31.3. 1:59:59 - 31.3. 3:00:00"});
}

void TestAlertScanner::lastScanned()
{
    AlertScanner scanner;
    QVERIFY(!scanner.lastScanned());
    scanner.secondsToScan(at(10, 0, 0, 400));
    QCOMPARE(scanner.lastScanned(), at(10, 0, 0));
    scanner.secondsToScan(at(9, 59, 0));
    // A tick that waits for the clock to pass must not move the last second back, or the seconds
    // after it would be scanned twice.
    QCOMPARE(scanner.lastScanned(), at(10, 0, 0));
    QVERIFY(!scanner.lastGap());
    scanner.secondsToScan(at(10, 5, 0));
    QVERIFY(scanner.lastGap());
    scanner.secondsToScan(at(10, 5, 1));
    QVERIFY(!scanner.lastGap());
}

void TestAlertScanner::dueTasksInListOrder()
{
    const TaskList tasks{
        task(QStringLiteral("A"), QStringLiteral("vzdy"), QStringLiteral("10:15:00")),
        task(QStringLiteral("B"), QStringLiteral("11.6.2024"), QStringLiteral("10:15:00")),
        task(QStringLiteral("C"), QStringLiteral("7"), QStringLiteral("10:15:00")),
        task(QStringLiteral("D"), QStringLiteral("x"), QStringLiteral("10:15:00")),
        task(QStringLiteral("E"), QStringLiteral("vzdy"), QStringLiteral("10:15:01")),
        task(QStringLiteral("F"), QStringLiteral("10.6.2024"), QStringLiteral("10:15:00")),
    };
    const SystemFormats czech = SystemFormats::czech();
    TaskTimeIndex index;
    // B is dated a day later, D's "x" matches no day and E is due a second later, which leaves
    // rows 0, 2 and 5.
    QCOMPARE(index.dueRows(tasks, DueMoment(at(10, 15, 0), czech)), (QList<int>{0, 2, 5}));
    QCOMPARE(index.dueRows(tasks, DueMoment(at(10, 15, 1), czech)), QList<int>{4});
    QCOMPARE(index.dueRows(tasks, DueMoment(at(10, 15, 2), czech)), QList<int>());
    QCOMPARE(TaskTimeIndex().dueRows(TaskList(), DueMoment(at(10, 15, 0), czech)), QList<int>());

    // The index answers for the list it was built from until it is told the list changed.
    TaskList changed = tasks;
    changed[4].time = QStringLiteral("10:15:00");
    QCOMPARE(index.dueRows(changed, DueMoment(at(10, 15, 0), czech)), (QList<int>{0, 2, 5}));
    // Whoever changes a task's time must call this, or row 4 stays filed under 10:15:01 and is not
    // found at its new time.
    index.invalidate();
    QCOMPARE(index.dueRows(changed, DueMoment(at(10, 15, 0), czech)), (QList<int>{0, 2, 4, 5}));
}

void TestAlertScanner::caughtUpTaskIsFoundOnce()
{
    // The window thread was busy for 45 seconds and a task fell due in the middle.
    const TaskList tasks{task(QStringLiteral("A"), QStringLiteral("vzdy"), QStringLiteral("10:15:30"))};
    const SystemFormats czech = SystemFormats::czech();
    const TaskTimeIndex index;
    AlertScanner scanner;
    QStringList announced;
    // The first tick returns only 10:15:10, the second the 45 seconds from 10:15:11 to 10:15:55
    // with the task's among them, and the third nothing, as its second is already scanned.
    for (const QDateTime &tick : {at(10, 15, 10, 300), at(10, 15, 55, 800), at(10, 15, 55, 900)}) {
        for (const QDateTime &second : scanner.secondsToScan(tick)) {
            for (const int row : index.dueRows(tasks, DueMoment(second, czech))) {
                announced.append(tasks[row].name + QStringLiteral(" ") + reading(second));
            }
        }
    }
    QCOMPARE(announced, QStringList{"A 10.6. 10:15:30"});
}

void TestAlertScanner::resumesAfterTheStartUpPass()
{
    AlertScanner scanner;
    // The second of the given moment counts as scanned, so the first tick also returns 10:00:00.
    // Without this call it would return 10:00:01 alone.
    scanner.resumeAfter(at(9, 59, 59, 400));
    QCOMPARE(readings(scanner.secondsToScan(at(10, 0, 1, 20))), readingsFrom(at(10, 0, 0), 2));

    // Dialogs of the start-up pass kept the first tick away for minutes: the gap goes to the missed-alert check.
    AlertScanner slow;
    slow.resumeAfter(at(9, 0, 0));
    // Five minutes exceed the 60-second limit, which holds for the first tick after resuming too.
    QCOMPARE(readings(slow.secondsToScan(at(9, 5, 0))), QStringList{"10.6. 9:05:00"});
    QVERIFY(slow.lastGap());
    QCOMPARE(reading(slow.lastGap()->from), QString("10.6. 9:00:00"));
}

// The scanner and index need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAlertScanner)
#include "test_alert_scanner.moc"
