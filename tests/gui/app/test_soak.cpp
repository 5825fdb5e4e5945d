/*
 * Runs the program second by second through one or more simulated days with a thousand tasks and
 * compares its alerts with a schedule computed separately. Each pass sets the clock, calls the
 * timer handler and checks that the beeps grew by exactly the number of tasks due in that second.
 * Two jumps of the clock on the first day test the missed-alert notices, which a zero-interval
 * timer counts and dismisses. At the end the totals must agree and memory may have grown by at
 * most a tenth since the first day.
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/tasks/missed_alert_window.h"
#include "support/test_environment.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace denovka;

// Days of the soak: one in the normal suite; DENOVKA_SOAK_DAYS=7 runs a week.
namespace {

const QDateTime soakStart(QDate(2026, 12, 22), QTime(0, 0, 0));

// Whether a task falls due on a day, worked out here from the repeat codes' definitions
// independently of the program's own rules.
bool expectedDueOn(const Upominka &task, const QDate &day)
{
    // The order of the checks matters: length separates weekday codes from the rest, and each
    // limit below assumes that the smaller ranges have been dealt with.
    if (task.when == u"vzdy") {
        return true;
    }
    bool number = false;
    const int code = task.when.toInt(&number);
    if (!number) {
        // Text that is no date parses to an invalid QDate, which equals no real day.
        return QDate::fromString(task.when, QStringLiteral("d.M.yyyy")) == day;
    }
    const int weekday = day.dayOfWeek(); // 1 = Monday
    if (task.when.size() == 1) {
        // 0 to 6 stand for Monday to Sunday, 7 for Monday to Friday and 8 for the weekend. Code 1
        // is due on 22.12.2026, a Tuesday: weekday 2 == 1 + 1.
        return code <= 6 ? weekday == code + 1 : code == 7 ? weekday <= 5 : weekday >= 6;
    }
    if (code < 42) {
        // 11 to 41 mean days 1 to 31 of every month; a month without that day is skipped.
        return day.day() == code - 10;
    }
    if (code < 332) {
        // The hundreds give the month within the quarter and the rest the day. For 322, 3 % 3 is
        // 0, so it is due on the 22nd of March, June, September and December.
        return day.month() % 3 == code / 100 % 3 && day.day() == code % 100;
    }
    // A yearly date: 2222 gives month (2222 - 1000) / 100 = 12 and day 22.
    return day.month() == (code - 1000) / 100 && day.day() == code % 100;
}

// A thousand tasks of every kind, their seconds spread over the day, some sharing a second.
TaskList soakTasks()
{
    TaskList tasks;
    for (int i = 0; i < 1000; ++i) {
        QString when;
        switch (i % 8) {
        case 0:
            when = QStringLiteral("vzdy");
            break;
        case 1:
        case 2:
            when = QString::number(i % 9);
            break;
        case 3:
            when = QString::number(11 + i % 31);
            break;
        case 4:
            when = QString::number(100 * (1 + i % 3) + 1 + i % 31);
            break;
        case 5:
            when = QString::number(1100 + 100 * (i % 12) + 1 + i % 28);
            break;
        default:
            // Only remainders 6 and 7 get here, giving 28.12. and 29.12.2026. A one-day run
            // therefore meets neither date, and a seven-day run reaches just the first.
            when = soakStart.date().addDays(i % 8).toString(QStringLiteral("d.M.yyyy"));
            break;
        }
        // Every fiftieth task falls at 12:00:00, twenty in all. 7919 shares no factor with 86400,
        // so the others get distinct seconds; task 1 gets 7919, which is 2:11:59.
        const int second = i % 50 == 0 ? 43200 : (i * 7919) % 86400;
        tasks.append({QStringLiteral("Úkol %1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("Připomínka č. %1").arg(i),
                      when, QTime(0, 0).addSecs(second).toString(QStringLiteral("H:mm:ss")),
                      i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return tasks;
}

// Reads the resident memory that Linux reports for this process, or returns 0 where it is not
// available; the final memory comparison then holds as 0 <= 0.
qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void everyAlertOnceThroughSimulatedDays();
};

void TestSoak::everyAlertOnceThroughSimulatedDays()
{
    // An unset or non-numeric variable reads as 0, which qMax raises to one day.
    const int days = qMax(1, qEnvironmentVariableIntValue("DENOVKA_SOAK_DAYS"));
    test::TestEnvironment env;
    env.clock.set(soakStart);
    const TaskList expectedTasks = soakTasks();
    QString error;
    // The clock and the task file must be ready before the windows are created, since start-up
    // reads both.
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"), expectedTasks, &error), qPrintable(error));

    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    int notices = 0;
    QTimer answerNotices;
    // Interval 0 makes it fire whenever an event loop runs, so a notice is answered without a
    // user.
    answerNotices.setInterval(0);
    connect(&answerNotices, &QTimer::timeout, this, [&] {
        if (windows.missedAlertWindow->isVisible()) {
            ++notices;
            windows.missedAlertWindow->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        }
    });
    answerNotices.start();
    window.show();
    QCOMPARE(notices, 0);

    // The tasks due in each second of the simulated days: "d.M. H:mm:ss" → their indexes.
    QMultiHash<QString, int> dueBySecond;
    const auto key = [](const QDate &day, const QString &time) { return day.toString("d.M.") + u' ' + time; };
    for (int day = 0; day < days; ++day) {
        const QDate date = soakStart.date().addDays(day);
        for (int i = 0; i < expectedTasks.size(); ++i) {
            if (expectedDueOn(expectedTasks[i], date)) {
                dueBySecond.insert(key(date, expectedTasks[i].time), i);
            }
        }
    }

    // Two forced gaps on the first day: the machine sleeps, the missed-alert check reports.
    const QList<QPair<QTime, QTime>> gaps{{QTime(8, 0, 0), QTime(10, 0, 0)}, {QTime(15, 30, 0), QTime(17, 15, 0)}};
    int expectedNotices = 0;
    int expectedAlerts = 0;
    qint64 afterFirstDay = 0;
    QDateTime now = soakStart;
    const QDateTime end = soakStart.addDays(days);
    while (now < end) {
        const QString nowKey = key(now.date(), now.time().toString(QStringLiteral("H:mm:ss")));
        const int beepsBefore = env.beeper.beeps();
        env.clock.set(now);
        window.Timer1Timer();
        // The event loop runs between ticks; here it catches up once a simulated minute.
        if (now.time().second() == 30) {
            QCoreApplication::processEvents();
        }
        const int dueNow = int(dueBySecond.count(nowKey));
        expectedAlerts += dueNow;
        // Checking every tick pins a missing or doubled alert to its second, where equal totals
        // could hide one of each.
        QVERIFY2(env.beeper.beeps() - beepsBefore == dueNow, qPrintable(nowKey));

        QDateTime next = now.addSecs(1);
        if (now.date() == soakStart.date()) {
            for (const auto &[from, to] : gaps) {
                if (now.time() != from) {
                    continue;
                }
                next = QDateTime(now.date(), to);
                // The skipped seconds: only tasks with the missed-alert check are reported.
                for (QDateTime skipped = now.addSecs(1); skipped < next; skipped = skipped.addSecs(1)) {
                    const QString skippedKey = key(skipped.date(), skipped.time().toString(QStringLiteral("H:mm:ss")));
                    for (const int i : dueBySecond.values(skippedKey)) {
                        // "0" is the value with the check switched on; tasks holding "1" are
                        // passed over silently.
                        expectedNotices += expectedTasks[i].retro_check == u"0" ? 1 : 0;
                    }
                    dueBySecond.remove(skippedKey);
                }
            }
        }
        // Taken when the first day ends, so start-up and first-use allocations do not count as
        // growth.
        if (next.date() != now.date() && now.date() == soakStart.date()) {
            afterFirstDay = residentKilobytes();
        }
        now = next;
    }
    QCOMPARE(notices, expectedNotices);
    // Guards against a task mix in which the gaps skip nothing reportable and the comparison above
    // would prove nothing.
    QVERIFY(expectedNotices > 0);
    QCOMPARE(env.beeper.beeps(), expectedAlerts);
    qInfo() << days << "simulated day(s):" << expectedAlerts << "alerts," << notices << "notices; RSS after day 1"
            << afterFirstDay << "kB, at the end" << residentKilobytes() << "kB";
    QVERIFY(residentKilobytes() <= afterFirstDay * 11 / 10);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
