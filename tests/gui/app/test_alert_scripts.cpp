#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/tasks/missed_alert_window.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

using namespace denovka;
using test::crlfLines;
using test::readBytes;

namespace {

const QTimeZone prague("Europe/Prague");
const QDate monday(2024, 6, 10);
const QDate tuesday = monday.addDays(1);
const QDate wednesday = monday.addDays(2);
const QString check = QStringLiteral("0"); // "Zpětná kontrola: Ano"
const QString noCheck = QStringLiteral("1");

QDateTime at(const QDate &day, int hour, int minute, int second)
{
    return QDateTime(day, QTime(hour, minute, second), prague);
}

// A real second, as the clock in Prague reads it: across a change of summer time the readings jump.
QDateTime utc(const QDate &day, int hour, int minute, int second)
{
    return QDateTime(day, QTime(hour, minute, second), QTimeZone::utc()).toTimeZone(prague);
}

QString reading(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("d.M. H:mm:ss"));
}

Upominka task(const QString &name, const QString &when, const QString &time, const QString &retroCheck = check)
{
    return Upominka{name, QStringLiteral("Text ") + name, when, time, retroCheck};
}

// One step of a clock script: a tick at a reading, the notices left open from now on or answered
// (and answered at once again), or a task added through the task list as a dialog adds it.
struct Step
{
    enum Kind { Tick, HoldNotices, AnswerNotices, AddTask };
    Kind kind = Tick;
    QDateTime at;
    Upominka task;
};

// Ticks every second from `from` to `to`, both included.
QList<Step> ticks(const QDateTime &from, const QDateTime &to)
{
    QList<Step> steps;
    for (QDateTime tick = from; tick <= to; tick = tick.addSecs(1)) {
        steps.append(Step{Step::Tick, tick, {}});
    }
    return steps;
}

Step hold()
{
    return Step{Step::HoldNotices, {}, {}};
}

Step answer()
{
    return Step{Step::AnswerNotices, {}, {}};
}

Step add(const Upominka &added)
{
    return Step{Step::AddTask, {}, added};
}

// The program started at the first tick's reading, with the given tasks and last run, driven
// through the script; every announcement is kept as "<name> <reading>" when its beep sounds (the
// panel then shows it), every notice by its heading when it appears.
struct ScriptRun : QObject
{
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;
    QStringList announced;
    QStringList notices;
    bool answering = true;

    ScriptRun(const TaskList &tasks, const QDateTime &lastRun, const QDateTime &start)
    {
        env.clock.set(start);
        env.settingsFile(lastRun).write(env.dataFile(".ini"));
        QString error;
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        env.beeper.onBeep([this] {
            const QString panel = window().findChild<QLabel *>(QStringLiteral("nazev2"))->text();
            announced.append(panel.mid(QStringLiteral("Upozornění na akci: ").size()) + u' ' +
                             reading(env.clock.now()));
        });
        notice().installEventFilter(this);
        window().show();
        settle();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    TForm3 &notice() const { return *windows->missedAlertWindow; }

    void run(const QList<Step> &script)
    {
        for (const Step &step : script) {
            switch (step.kind) {
            case Step::Tick:
                env.clock.set(step.at);
                window().Timer1Timer();
                break;
            case Step::HoldNotices:
                answering = false;
                break;
            case Step::AnswerNotices:
                answering = true;
                break;
            case Step::AddTask:
                window().records().appendTask(step.task);
                window().writers().ulozit_up(FileWriters::TabAfterWrite::Show);
                break;
            }
            settle();
        }
    }

    // What the event loop does between two ticks: the next notice appears, an answer closes it.
    void settle()
    {
        for (;;) {
            // A notice closed asks for the next one from the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (!answering || !notice().isVisible()) {
                return;
            }
            notice().findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        }
    }

    // The retro_check flags of the task file, in its order.
    QString flagsOnDisk() const
    {
        QString flags;
        for (const Upominka &stored : loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now()).records) {
            flags += stored.retro_check;
        }
        return flags;
    }

    QString lastRunOnDisk() const
    {
        const QList<QByteArray> lines = crlfLines(readBytes(env.dataFile(".ini")));
        return lines.size() < 2 ? QString() : QString::fromLatin1(lines[0] + ' ' + lines[1]);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            notices.append(static_cast<QWidget *>(watched)->findChild<QLabel *>(QStringLiteral("Label1"))->text());
        }
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestAlertScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clockScripts_data();
    void clockScripts();
    void taskFileThatCannotBeWrittenGivesOneBox();
};

void TestAlertScripts::initTestCase()
{
    QVERIFY(prague.isValid());
}

void TestAlertScripts::clockScripts_data()
{
    QTest::addColumn<TaskList>("tasks");
    QTest::addColumn<QDateTime>("lastRun");
    QTest::addColumn<QList<Step>>("script");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QStringList>("notices");
    // After the window closed: the flags of the task file and the last-run moment of the settings.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("lastRunWritten");

    const QString mondayDate = QStringLiteral("10.6.2024");

    // The clock jumps ten minutes; the notices of the gap stay open for two while tasks fall due.
    // One notice is shown and done; the other still waits at the close, and the last run written
    // (at second 59 and at the close) stays before its task, so the next start reports it.
    {
        const TaskList tasks{task("A", "vzdy", "10:05:00"), task("B", mondayDate, "10:08:00"),
                             task("C", mondayDate, "10:11:30", noCheck), task("D", "vzdy", "10:11:40")};
        const QList<Step> before = ticks(at(monday, 10, 0, 0), at(monday, 10, 0, 5)) + QList<Step>{hold()};
        const QList<Step> open = ticks(at(monday, 10, 10, 5), at(monday, 10, 12, 5));
        QTest::newRow("notices left open over due tasks")
            << tasks << at(monday, 10, 0, 0) << before + open << QStringList{"C 10.6. 10:11:30", "D 10.6. 10:11:40"}
            << QStringList{"B"} << "0110"
            << "10.6.2024 10:12:05";
        QTest::newRow("notices answered after two minutes")
            << tasks << at(monday, 10, 0, 0) << before + open + QList<Step>{answer()}
            << QStringList{"C 10.6. 10:11:30", "D 10.6. 10:11:40"} << QStringList{"B", "A"} << "0110"
            << "10.6.2024 10:12:05";
    }

    // Started an hour fast, set right after 8 s as time sync does: the hour the clock shows again is
    // scanned again, with a task added for a minute later; what was announced is not announced twice.
    QTest::newRow("clock an hour fast, set right after 8 s")
        << TaskList{task("B", mondayDate, "10:00:30", noCheck), task("E", "vzdy", "11:00:05")} << at(monday, 9, 0, 0)
        << ticks(at(monday, 11, 0, 0), at(monday, 11, 0, 8)) + ticks(at(monday, 10, 0, 9), at(monday, 10, 0, 10)) +
            QList<Step>{add(task("C", "vzdy", "10:01:10", noCheck)), add(task("D", mondayDate, "10:01:20"))} +
            ticks(at(monday, 10, 0, 11), at(monday, 10, 1, 40)) + ticks(at(monday, 11, 0, 0), at(monday, 11, 0, 10))
        << QStringList{"E 10.6. 11:00:05", "B 10.6. 10:00:30", "C 10.6. 10:01:10", "D 10.6. 10:01:20"} << QStringList{}
        << "1110"
        << "10.6.2024 11:00:10";

    // Forward three hours and back: the gap's tasks with the check are reported once and never
    // announced at their real time; those without are announced then, once, as the clock shows them.
    QTest::newRow("clock forward 3 hours and back")
        << TaskList{task("A", "vzdy", "11:00:00"), task("B", "vzdy", "12:00:00", noCheck),
                    task("C", mondayDate, "11:30:00"), task("D", "vzdy", "10:00:03"),
                    task("E", "vzdy", "13:00:05", noCheck)}
        << at(monday, 9, 59, 0)
        << ticks(at(monday, 10, 0, 0), at(monday, 10, 0, 5)) + ticks(at(monday, 13, 0, 0), at(monday, 13, 0, 10)) +
            ticks(at(monday, 10, 0, 6), at(monday, 13, 0, 20))
        << QStringList{"D 10.6. 10:00:03", "E 10.6. 13:00:05", "B 10.6. 12:00:00"} << QStringList{"C", "A"} << "01101"
        << "10.6.2024 13:00:20";

    // Suspends and the time the program was closed are read over the real interval, across
    // midnight and days; tasks without the check stay silent, as their owner chose.
    QTest::newRow("closed at 23:00, started at 8:00")
        << TaskList{task("A", "vzdy", "7:00:00"), task("B", "vzdy", "23:30:00", noCheck), task("C", "1", "6:00:00")}
        << at(monday, 23, 0, 0) << ticks(at(tuesday, 8, 0, 0), at(tuesday, 8, 0, 2)) << QStringList{}
        << QStringList{"C", "A"} << "010"
        << "11.6.2024 8:00:02";
    QTest::newRow("suspend from 22:00 to 7:30")
        << TaskList{task("A", "vzdy", "7:00:00"), task("B", "vzdy", "6:00:00", noCheck),
                    task("C", "vzdy", "7:30:00", noCheck), task("D", "0", "23:00:00"), task("E", "1", "23:00:00")}
        << at(monday, 21, 0, 0)
        << ticks(at(monday, 21, 59, 58), at(monday, 22, 0, 0)) + ticks(at(tuesday, 7, 30, 0), at(tuesday, 7, 30, 2))
        << QStringList{"C 11.6. 7:30:00"} << QStringList{"D", "A"} << "01100"
        << "11.6.2024 7:30:02";
    QTest::newRow("suspend from Monday night to Wednesday morning")
        << TaskList{task("A", "vzdy", "7:00:00"),      task("B", "1", "12:00:00"),
                    task("C", "2", "12:00:00"),        task("D", "21", "12:00:00"),
                    task("E", "11.6.2024", "9:00:00"), task("F", "11.6.2024", "9:00:00", noCheck),
                    task("G", "7", "6:00:00")}
        << at(monday, 21, 0, 0)
        << ticks(at(monday, 21, 59, 58), at(monday, 22, 0, 0)) + ticks(at(wednesday, 7, 30, 0), at(wednesday, 7, 30, 2))
        << QStringList{} << QStringList{"G", "E", "D", "B", "A"} << "0000110"
        << "12.6.2024 7:30:02";

    // Summer time: on 27 October 2024 the clock reads 2:00 to 2:59 twice; on 31 March it skips them.
    const QDate autumn(2024, 10, 27);
    QTest::newRow("autumn: the repeated hour is announced once")
        << TaskList{task("A", "vzdy", "2:30:00"), task("B", "vzdy", "2:00:00"), task("C", "vzdy", "3:00:30"),
                    task("D", "27.10.2024", "2:45:00")}
        << utc(autumn.addDays(-1), 23, 0, 0) << ticks(utc(autumn.addDays(-1), 23, 58, 0), utc(autumn, 2, 1, 0))
        << QStringList{"B 27.10. 2:00:00", "A 27.10. 2:30:00", "D 27.10. 2:45:00", "C 27.10. 3:00:30"} << QStringList{}
        << "0001"
        << "27.10.2024 3:01:00";
    // Started at 2:50 of the first pass, closed at 2:40: B was missed before the start and is not
    // announced when the clock shows 2:45 again; D, without the check, is heard when the clock shows it.
    QTest::newRow("autumn: started inside the repeated hour")
        << TaskList{task("A", "vzdy", "2:55:00"), task("B", "vzdy", "2:45:00"), task("C", "27.10.2024", "3:00:30"),
                    task("D", "vzdy", "2:20:00", noCheck)}
        << utc(autumn, 0, 40, 0) << ticks(utc(autumn, 0, 50, 0), utc(autumn, 2, 1, 0))
        << QStringList{"A 27.10. 2:55:00", "D 27.10. 2:20:00", "C 27.10. 3:00:30"} << QStringList{"B"} << "0011"
        << "27.10.2024 3:01:00";
    const QDate spring(2024, 3, 31);
    QTest::newRow("spring: the hour that never shows is missed at the jump")
        << TaskList{task("A", "vzdy", "2:30:00"), task("B", "vzdy", "2:30:00", noCheck),
                    task("C", "vzdy", "3:00:05", noCheck), task("D", "31.3.2024", "2:15:00")}
        << utc(spring, 0, 0, 0) << ticks(utc(spring, 0, 59, 50), utc(spring, 1, 0, 10))
        << QStringList{"C 31.3. 3:00:05"} << QStringList{"D", "A"} << "0111"
        << "31.3.2024 3:00:10";
}

void TestAlertScripts::clockScripts()
{
    QFETCH(TaskList, tasks);
    QFETCH(QDateTime, lastRun);
    QFETCH(QList<Step>, script);
    QFETCH(QStringList, announced);
    QFETCH(QStringList, notices);
    QFETCH(QString, flags);
    QFETCH(QString, lastRunWritten);

    ScriptRun program(tasks, lastRun, script.first().at);
    program.run(script);
    QCOMPARE(program.announced, announced);
    QCOMPARE(program.notices, notices);
    program.window().close();
    QCOMPARE(program.flagsOnDisk(), flags);
    QCOMPARE(program.lastRunOnDisk(), lastRunWritten);
    QVERIFY(program.env.prompter.asked().isEmpty());
}

void TestAlertScripts::taskFileThatCannotBeWrittenGivesOneBox()
{
    // A one-off task with the check due every minute.
    TaskList tasks;
    for (int minute = 0; minute < 10; ++minute) {
        tasks.append(task(QStringLiteral("Úkol %1").arg(minute), QStringLiteral("10.6.2024"),
                          QStringLiteral("10:%1:30").arg(minute, 2, 10, QChar(u'0'))));
    }
    ScriptRun program(tasks, at(monday, 9, 59, 0), at(monday, 10, 0, 0));
    // A directory in the file's place makes every write fail, whoever runs the test.
    const QString taskFile = program.env.dataFile(".zyu");
    QVERIFY(QFile::remove(taskFile));
    QVERIFY(QDir().mkdir(taskFile));

    // The announcement comes first; the box follows from the event loop.
    program.run(ticks(at(monday, 10, 0, 0), at(monday, 10, 0, 29)));
    program.env.clock.set(at(monday, 10, 0, 30));
    program.window().Timer1Timer();
    QCOMPARE(program.announced, QStringList{"Úkol 0 10.6. 10:00:30"});
    QVERIFY(program.env.prompter.asked().isEmpty());
    program.settle();
    QCOMPARE(program.env.prompter.asked().size(), 1);
    QVERIFY(program.env.prompter.texts()[0].startsWith(QStringLiteral("Soubor denovka.zyu nelze uložit: ")));

    // Ten minutes of failing writes: the alerts go on, no second box; the last run is written at
    // every second 59, as the alerts were shown whatever their flags on disk say.
    program.run(ticks(at(monday, 10, 0, 31), at(monday, 10, 10, 0)));
    QCOMPARE(program.announced.size(), 10);
    QCOMPARE(program.announced.last(), QString("Úkol 9 10.6. 10:09:30"));
    QCOMPARE(program.env.prompter.asked().size(), 1);
    QCOMPARE(program.lastRunOnDisk(), QString("10.6.2024 10:09:59"));

    // The next write that succeeds ends the episode; a new failure is told again.
    QVERIFY(QDir().rmdir(taskFile));
    program.window().writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    QCOMPARE(program.flagsOnDisk(), QString(10, u'1'));
    program.run(ticks(at(monday, 10, 10, 1), at(monday, 10, 10, 59)));
    QCOMPARE(program.lastRunOnDisk(), QString("10.6.2024 10:10:59"));
    QVERIFY(QFile::remove(taskFile));
    QVERIFY(QDir().mkdir(taskFile));
    program.window().writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    program.settle();
    QCOMPARE(program.env.prompter.asked().size(), 2);
}

QTEST_MAIN(TestAlertScripts)
#include "test_alert_scripts.moc"
