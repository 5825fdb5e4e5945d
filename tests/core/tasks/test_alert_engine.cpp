#include "core/tasks/alert_engine.h"
#include "core/tasks/moment_text.h"

#include <QTest>
#include <QTimeZone>

using namespace denovka;

Q_DECLARE_METATYPE(denovka::Upominka)

namespace {

const QTimeZone prague("Europe/Prague");
const QDate monday(2024, 6, 10);
const QDate tuesday = monday.addDays(1);
const QDate wednesday = monday.addDays(2);

QDateTime at(const QDate &day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(day, QTime(hour, minute, second, msec), prague);
}

QDateTime at(int hour, int minute, int second, int msec = 0)
{
    return at(monday, hour, minute, second, msec);
}

// The clock as a real second in Prague: across a change of summer time the readings jump.
QDateTime utc(const QDate &day, int hour, int minute, int second)
{
    return QDateTime(day, QTime(hour, minute, second), QTimeZone::utc()).toTimeZone(prague);
}

// Ticks every `step` seconds from `from` to `to`, both included.
QList<QDateTime> ticks(const QDateTime &from, const QDateTime &to, int step = 1)
{
    QList<QDateTime> result;
    for (QDateTime tick = from; tick <= to; tick = tick.addSecs(step)) {
        result.append(tick);
    }
    return result;
}

QString reading(const Moment &moment)
{
    return moment.date.toString(QStringLiteral("d.M. ")) + moment.time.toString(QStringLiteral("H:mm:ss"));
}

const QString check = QStringLiteral("0"); // "Zpětná kontrola: Ano"
const QString noCheck = QStringLiteral("1");

Upominka task(const QString &name, const QString &when, const QString &time, const QString &retroCheck = check)
{
    return Upominka{name, QStringLiteral("Text ") + name, when, time, retroCheck};
}

// Drives the engine as the main window does: the done rows marked at once, every notice shown and
// the task file written after each tick unless told otherwise. What was announced and shown is
// kept as "<name> <reading>".
struct Window
{
    explicit Window(TaskList list)
        : tasks(std::move(list))
    { }

    void tick(const QDateTime &now)
    {
        const AlertTick result = engine.scan(now, tasks, index, formats);
        take(result);
    }

    void take(const AlertTick &result)
    {
        for (const int row : result.doneRows) {
            tasks[row].retro_check = noCheck;
        }
        for (const AlertSecond &second : result.seconds) {
            for (const Occurrence &occurrence : second.occurrences) {
                QCOMPARE(occurrence.due, second.second);
                announced.append(tasks.at(occurrence.row).name + u' ' + reading(occurrence.due));
            }
        }
        for (const MissedOccurrence &notice : result.missed) {
            missed.append(notice.notice.heading + u' ' + reading(notice.occurrence.due));
            waitingNotices.append(notice.occurrence);
        }
        if (showsNotices) {
            showNotices();
        }
        if (writes) {
            engine.ledgerWritten();
        }
    }

    void showNotices()
    {
        for (const Occurrence &occurrence : std::as_const(waitingNotices)) {
            show(occurrence);
        }
        waitingNotices.clear();
    }

    int show(const Occurrence &occurrence)
    {
        const int row = engine.shown(tasks, occurrence);
        if (row >= 0 && occurrence.marksDone) {
            tasks[row].retro_check = noCheck;
        }
        return row;
    }

    TaskList tasks;
    TaskTimeIndex index;
    AlertEngine engine;
    SystemFormats formats = SystemFormats::czech();
    bool showsNotices = true;
    bool writes = true;
    QStringList announced;
    QStringList missed;
    QList<Occurrence> waitingNotices;
};

} // namespace

class TestAlertEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clockScripts_data();
    void clockScripts();
    void noticesLeftOpenHoldNothingBack();
    void killLosesNothing_data();
    void killLosesNothing();
    void startUpReportsOverTheRealInterval();
    void noticeFindsItsTaskAgain();
    void damagedTaskStopsTheGap();
    void tenThousandTasksInOneSecond();
};

void TestAlertEngine::initTestCase()
{
    QVERIFY(prague.isValid());
}

void TestAlertEngine::clockScripts_data()
{
    QTest::addColumn<TaskList>("tasks");
    QTest::addColumn<QList<QDateTime>>("clock");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QStringList>("missed");

    auto row = [](const char *name, const TaskList &tasks, const QList<QDateTime> &clock, const QStringList &announced,
                  const QStringList &missed = {}) { QTest::newRow(name) << tasks << clock << announced << missed; };
    const QString mondayDate = QStringLiteral("10.6.2024");
    const QString tuesdayDate = QStringLiteral("11.6.2024");

    row("ticks off the second's edge, a second skipped",
        {task("A", "vzdy", "10:00:01"), task("B", "vzdy", "10:00:02"), task("C", "vzdy", "10:00:03")},
        {at(10, 0, 0, 950), at(10, 0, 2, 50), at(10, 0, 2, 900), at(10, 0, 3, 10)},
        {"A 10.6. 10:00:01", "B 10.6. 10:00:02", "C 10.6. 10:00:03"});
    row("a pause of 60 seconds is caught up", {task("A", "vzdy", "10:00:30", noCheck)}, {at(10, 0, 0), at(10, 1, 0)},
        {"A 10.6. 10:00:30"});
    row("a pause of 61 seconds is a gap",
        {task("A", "vzdy", "10:00:30", noCheck), task("B", "vzdy", "10:00:40"), task("C", "vzdy", "10:01:01")},
        {at(10, 0, 0), at(10, 1, 1)}, {"C 10.6. 10:01:01"}, {"B 10.6. 10:00:40"});

    // The clock put back: what it shows again is scanned again, what was announced is skipped.
    row("clock back 30 minutes",
        {task("A", "vzdy", "9:45:00"), task("B", "vzdy", "10:05:00"), task("C", mondayDate, "9:50:00"),
         task("D", "vzdy", "9:35:00", noCheck)},
        ticks(at(9, 40, 0), at(10, 0, 0)) + ticks(at(9, 30, 0), at(10, 10, 0)),
        {"A 10.6. 9:45:00", "C 10.6. 9:50:00", "D 10.6. 9:35:00", "B 10.6. 10:05:00"});
    row("clock back 3 hours",
        {task("A", "vzdy", "8:00:00"), task("B", "vzdy", "10:05:00"), task("C", "vzdy", "10:15:00")},
        ticks(at(10, 0, 0), at(10, 10, 0)) + ticks(at(7, 10, 0), at(10, 20, 0)),
        {"B 10.6. 10:05:00", "A 10.6. 8:00:00", "C 10.6. 10:15:00"});
    row("clock back a day", {task("A", "vzdy", "10:00:05"), task("B", "vzdy", "15:00:00")},
        ticks(at(tuesday, 10, 0, 0), at(tuesday, 10, 0, 10)) + ticks(at(10, 0, 6), at(tuesday, 10, 1, 0), 60),
        {"A 11.6. 10:00:05", "B 10.6. 15:00:00"});
    // Forward three hours and back: the gap's tasks with the check are reported once and not
    // announced at their real time; those without are announced then, as the clock shows them.
    row("clock forward 3 hours and back",
        {task("A", "vzdy", "11:00:00"), task("B", "vzdy", "12:00:00", noCheck), task("C", mondayDate, "11:30:00"),
         task("D", "vzdy", "13:00:05"), task("E", "vzdy", "13:00:15", noCheck)},
        ticks(at(10, 0, 0), at(10, 0, 5)) + ticks(at(13, 0, 0), at(13, 0, 10)) + ticks(at(10, 0, 6), at(13, 0, 20)),
        {"D 10.6. 13:00:05", "B 10.6. 12:00:00", "E 10.6. 13:00:15"}, {"C 10.6. 11:30:00", "A 10.6. 11:00:00"});

    // Suspends: the gap is read over the real interval, across midnight and days.
    row("suspend from 22:00 to 7:30",
        {task("A", "vzdy", "7:00:00"), task("B", "vzdy", "6:00:00", noCheck), task("C", "vzdy", "7:30:00", noCheck),
         task("D", "0", "23:00:00"), task("E", "1", "23:00:00")},
        ticks(at(21, 59, 58), at(22, 0, 0)) + ticks(at(tuesday, 7, 30, 0), at(tuesday, 7, 30, 2)), {"C 11.6. 7:30:00"},
        {"D 10.6. 23:00:00", "A 11.6. 7:00:00"});
    row("suspend from Monday night to Wednesday morning",
        {task("A", "vzdy", "7:00:00"), task("B", "1", "12:00:00"), task("C", "2", "12:00:00"),
         task("D", "21", "12:00:00"), task("E", tuesdayDate, "9:00:00"), task("F", tuesdayDate, "9:00:00", noCheck),
         task("G", "7", "6:00:00")},
        ticks(at(21, 59, 58), at(22, 0, 0)) + ticks(at(wednesday, 7, 30, 0), at(wednesday, 7, 30, 2)), {},
        {"G 11.6. 6:00:00", "E 11.6. 9:00:00", "D 11.6. 12:00:00", "B 11.6. 12:00:00", "A 11.6. 7:00:00"});

    // Summer time: on 27 October 2024 the clock reads 2:00 to 2:59 twice; on 31 March it skips them.
    const QDate autumn(2024, 10, 27);
    row("autumn: the repeated hour is announced once",
        {task("A", "vzdy", "2:30:00"), task("B", "vzdy", "2:00:00"), task("C", "vzdy", "3:00:30"),
         task("D", "27.10.2024", "2:45:00")},
        ticks(utc(autumn.addDays(-1), 23, 58, 0), utc(autumn, 2, 1, 0)),
        {"B 27.10. 2:00:00", "A 27.10. 2:30:00", "D 27.10. 2:45:00", "C 27.10. 3:00:30"});
    const QDate spring(2024, 3, 31);
    row("spring: the hour that never shows is missed at the jump",
        {task("A", "vzdy", "2:30:00"), task("B", "vzdy", "2:30:00", noCheck), task("C", "vzdy", "3:00:05", noCheck),
         task("D", "31.3.2024", "2:15:00")},
        ticks(utc(spring, 0, 59, 50), utc(spring, 1, 0, 10)), {"C 31.3. 3:00:05"},
        {"D 31.3. 2:15:00", "A 31.3. 2:30:00"});
}

void TestAlertEngine::clockScripts()
{
    QFETCH(TaskList, tasks);
    QFETCH(QList<QDateTime>, clock);
    QFETCH(QStringList, announced);
    QFETCH(QStringList, missed);

    Window window(tasks);
    for (const QDateTime &now : clock) {
        window.tick(now);
    }
    QCOMPARE(window.announced, announced);
    QCOMPARE(window.missed, missed);
    // Every one-off task announced or shown is done.
    const QString heard = (announced + missed).join(u'|') + u'|';
    for (const Upominka &task : std::as_const(window.tasks)) {
        if (task.when.contains(u'.') && heard.contains(task.name + u' ')) {
            QCOMPARE(task.retro_check, noCheck);
        }
    }
}

void TestAlertEngine::noticesLeftOpenHoldNothingBack()
{
    Window window({task("A", "vzdy", "7:00:00"), task("B", "11.6.2024", "7:10:00"),
                   task("C", "vzdy", "7:30:05", noCheck), task("D", "11.6.2024", "7:30:10")});
    window.showsNotices = false;
    window.tick(at(22, 0, 0));
    for (const QDateTime &now : ticks(at(tuesday, 7, 30, 0), at(tuesday, 7, 30, 20))) {
        window.tick(now);
    }
    // The notices of the night stay open while the morning's tasks fall due.
    QCOMPARE(window.missed, (QStringList{"B 11.6. 7:10:00", "A 11.6. 7:00:00"}));
    QCOMPARE(window.announced, (QStringList{"C 11.6. 7:30:05", "D 11.6. 7:30:10"}));
    QCOMPARE(window.tasks[1].retro_check, check); // B is marked once its notice shows
    QCOMPARE(window.tasks[3].retro_check, noCheck);

    // The waiting notices are in the ledger on disk: the last-run moment is the last second seen.
    const QDateTime now = at(tuesday, 7, 30, 20, 500);
    QCOMPARE(window.engine.lastRunMoment(now), Moment(at(tuesday, 7, 30, 20)));
    QCOMPARE(window.engine.ledger().queuedSecond(TaskIdentity::of(window.tasks[1]).key()),
             std::optional<qint64>(Moment(at(tuesday, 7, 10, 0)).clockSecond()));
    window.show(window.waitingNotices[0]);
    QCOMPARE(window.tasks[1].retro_check, noCheck);
    QVERIFY(!window.engine.ledger().queuedSecond(TaskIdentity::of(window.tasks[1]).key()));
    QVERIFY(window.engine.ledger().changed());

    // A ledger that could not be written holds the moment before the earliest notice it queued since.
    window.show(window.waitingNotices[1]);
    window.writes = false;
    window.tick(at(wednesday, 7, 10, 0));
    QCOMPARE(window.missed.last(), QStringLiteral("A 12.6. 7:00:00"));
    QCOMPARE(window.engine.lastRunMoment(at(wednesday, 7, 10, 0)), Moment(at(wednesday, 6, 59, 59)));
    window.engine.ledgerWritten();
    QCOMPARE(window.engine.lastRunMoment(at(wednesday, 7, 10, 0)), Moment(at(wednesday, 7, 10, 0)));
}

void TestAlertEngine::killLosesNothing_data()
{
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("showsNotices");
    QTest::addColumn<QStringList>("reportedAtRestart");

    // A is a one-off task with the check, announced at 10:00:05; B a daily one announced at 10:00:10;
    // C a one-off task with the check in the gap before 10:00:00, D a daily one in it.
    QTest::newRow("everything written") << true << true << QStringList();
    // The ledger never reached the disk: the last-run moment stays before the first notice, so the
    // next start reports D and B once more (C and A are done in the task file).
    QTest::newRow("the ledger cannot be written") << false << true << QStringList{"D", "B"};
    // The notices of C and D were still waiting: the ledger shows them again, nothing else comes.
    QTest::newRow("notices never shown") << true << false << QStringList{"D", "C"};
    QTest::newRow("notices never shown, no ledger") << false << false << QStringList{"D", "C", "B"};
}

void TestAlertEngine::killLosesNothing()
{
    QFETCH(bool, writes);
    QFETCH(bool, showsNotices);
    QFETCH(QStringList, reportedAtRestart);

    const TaskList tasks{task("A", "10.6.2024", "10:00:05"), task("B", "vzdy", "10:00:10"),
                         task("C", "10.6.2024", "9:30:00"), task("D", "vzdy", "9:40:00")};
    Window window(tasks);
    window.writes = writes;
    window.showsNotices = showsNotices;
    // What the disk holds: the task file and the ledger as last written, the last-run moment as
    // written at second 59.
    QList<LedgerEntry> ledgerOnDisk;
    Moment lastRunOnDisk(at(9, 0, 0));
    window.tick(at(9, 0, 0));
    for (const QDateTime &now : ticks(at(10, 0, 0), at(10, 2, 30))) {
        window.tick(now);
        if (writes) {
            ledgerOnDisk = window.engine.ledger().entries();
        }
        if (now.time().second() == 59) {
            lastRunOnDisk = window.engine.lastRunMoment(now);
            window.engine.lastRunWritten(lastRunOnDisk);
        }
    }
    QCOMPARE(window.missed, (QStringList{"D 10.6. 9:40:00", "C 10.6. 9:30:00"}));
    QCOMPARE(window.announced, (QStringList{"A 10.6. 10:00:05", "B 10.6. 10:00:10"}));

    // kill -9 at 10:02:30; the next start at 11:00 goes by what is on disk.
    AlertEngine restarted;
    const AlertTick atStart =
        restarted.start(window.tasks, lastRunOnDisk, at(11, 0, 0), SystemFormats::czech(), ledgerOnDisk);
    QStringList reported;
    for (const MissedOccurrence &notice : atStart.missed) {
        reported.append(notice.notice.heading);
    }
    QCOMPARE(reported, reportedAtRestart);
}

void TestAlertEngine::startUpReportsOverTheRealInterval()
{
    // Closed at 23:00, started at 8:00.
    Window window({task("A", "vzdy", "7:00:00"), task("B", "vzdy", "7:15:00", noCheck),
                   task("C", "11.6.2024", "7:30:00"), task("D", "10.6.2024", "6:00:00")});
    const AlertTick atStart =
        window.engine.start(window.tasks, Moment(at(23, 0, 0)), at(tuesday, 8, 0, 0, 300), window.formats);
    QVERIFY(atStart.seconds.isEmpty());
    QCOMPARE(atStart.doneRows, QList<int>{3}); // D, due before the last run, is done without a word
    window.showsNotices = false;
    window.take(atStart);
    QCOMPARE(window.missed, (QStringList{"C 11.6. 7:30:00", "A 11.6. 7:00:00"}));
    QCOMPARE(window.tasks[2].retro_check, check);
    const QDateTime now = at(tuesday, 8, 0, 0, 300);
    QCOMPARE(window.engine.lastRunMoment(now), Moment(at(tuesday, 7, 59, 59)));
    window.showNotices();

    // The first tick begins with the start moment's second.
    window.tick(at(tuesday, 8, 0, 0, 900));
    QCOMPARE(window.engine.lastScanned(), std::optional<Moment>(Moment(at(tuesday, 8, 0, 0))));
    // The clock put back over the reported tasks announces only the one not reported.
    for (const QDateTime &tick : ticks(at(tuesday, 6, 59, 50), at(tuesday, 7, 30, 10))) {
        window.tick(tick);
    }
    QCOMPARE(window.announced, QStringList{"B 11.6. 7:15:00"});

    // A first start has no last-run moment: nothing to report.
    AlertEngine first;
    QVERIFY(first.start(window.tasks, std::nullopt, at(tuesday, 8, 0, 0), window.formats).isEmpty());
    QCOMPARE(first.lastRunMoment(at(tuesday, 8, 0, 0)), Moment(at(tuesday, 7, 59, 59)));
}

void TestAlertEngine::noticeFindsItsTaskAgain()
{
    Window window({task("B", "10.6.2024", "9:00:00"), task("C", "vzdy", "9:10:00")});
    window.showsNotices = false;
    window.tick(at(8, 0, 0));
    window.tick(at(10, 0, 0));
    QCOMPARE(window.waitingNotices.size(), 2);
    const Occurrence forC = window.waitingNotices[0];
    const Occurrence forB = window.waitingNotices[1];

    // A task added before B moves its row; C is deleted before its notice shows.
    window.tasks.prepend(task("A", "vzdy", "12:00:00"));
    window.tasks.removeLast();
    QCOMPARE(window.show(forB), 1);
    QCOMPARE(window.tasks[1].retro_check, noCheck);
    QCOMPARE(window.show(forC), -1);
    window.engine.ledgerWritten();
    QCOMPARE(window.engine.lastRunMoment(at(10, 0, 0)), Moment(at(10, 0, 0)));
}

void TestAlertEngine::damagedTaskStopsTheGap()
{
    Window window({task("A", "vzdy", "9:00:00"), task("B", "vzdy", "poledne"), task("C", "vzdy", "10:00:00")});
    window.tick(at(8, 0, 0));
    const AlertTick result = window.engine.scan(at(10, 0, 0), window.tasks, window.index, window.formats);
    QCOMPARE(result.damagedRow, std::optional<int>(1));
    QVERIFY(result.seconds.isEmpty());
}

void TestAlertEngine::tenThousandTasksInOneSecond()
{
    constexpr int count = 10'000;
    TaskList tasks;
    for (int i = 0; i < count; ++i) {
        tasks.append(task(QStringLiteral("Úkol %1").arg(i, 5, 10, QChar(u'0')),
                          i % 2 ? QStringLiteral("vzdy") : QStringLiteral("10.6.2024"), QStringLiteral("10:00:00")));
    }
    const TaskTimeIndex index;
    const SystemFormats formats = SystemFormats::czech();
    AlertEngine engine;
    engine.scan(at(9, 59, 59, 500), tasks, index, formats);

    const AlertTick result = engine.scan(at(10, 0, 0, 400), tasks, index, formats);
    QCOMPARE(result.seconds.size(), 1);
    const QList<Occurrence> &batch = result.seconds[0].occurrences;
    QCOMPARE(batch.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(batch[i].row, i);
    }
    QCOMPARE(result.doneRows.size(), count / 2);
    // A tick inside the window's handling of this one finds nothing more in the second.
    QVERIFY(engine.scan(at(10, 0, 0, 900), tasks, index, formats).isEmpty());
    QCOMPARE(engine.lastRunMoment(at(10, 0, 0, 900)), Moment(at(10, 0, 0)));
    // Put back a second, the clock shows the second again: nothing is announced twice.
    QVERIFY(engine.scan(at(9, 59, 59, 900), tasks, index, formats).isEmpty());
    QVERIFY(engine.scan(at(10, 0, 0, 100), tasks, index, formats).isEmpty());
}

QTEST_GUILESS_MAIN(TestAlertEngine)
#include "test_alert_engine.moc"
