#include "core/records/record_files.h"
#include "support/killed_probe.h"

#include <QSet>
#include <QTest>

using namespace denovka;

namespace {

const QDate day(2024, 6, 10);
const QString check = QStringLiteral("0"); // "Zpětná kontrola: Ano"
const QString noCheck = QStringLiteral("1");

} // namespace

class TestAlertKill : public QObject
{
    Q_OBJECT

private slots:
    void killedDuringAStormSecond();
    void killedWhileANoticeIsOpen();
};

void TestAlertKill::killedDuringAStormSecond()
{
    // Five hundred one-off tasks and a daily one, all with the check, due at 10:00:00; the kill
    // comes after the 200th announcement of that second.
    test::TestEnvironment env;
    env.settingsFile(QDateTime(day, QTime(9, 59, 0))).write(env.dataFile(".ini"));
    TaskList tasks;
    QSet<QString> due;
    for (int i = 0; i < 500; ++i) {
        tasks.append({QStringLiteral("Úkol %1").arg(i, 3, 10, QChar(u'0')), QString(), QStringLiteral("10.6.2024"),
                      QStringLiteral("10:00:00"), check});
        due.insert(tasks.last().name);
    }
    tasks.append({QStringLiteral("Žádost"), QString(), QStringLiteral("vzdy"), QStringLiteral("10:00:00"), check});
    due.insert(tasks.last().name);
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));

    test::BeforeKill seen;
    test::runProbeAndKill(QStringLiteral(ALERT_PROBE), env, {QStringLiteral("storm"), QStringLiteral("200")}, seen);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(seen.heard.size(), 200);
    const QStringList reported =
        test::restartAndAnswerNotices(env, QDateTime(day, QTime(10, 5, 0)), test::AfterNotices::KeepOpen);

    // None lost: every task not heard before the kill is reported, each once; those heard may come again.
    const QSet<QString> reportedSet(reported.cbegin(), reported.cend());
    QCOMPARE(reportedSet.size(), reported.size());
    const QSet<QString> heard(seen.heard.cbegin(), seen.heard.cend());
    QCOMPARE(QSet<QString>(due).subtract(heard).subtract(reportedSet), QSet<QString>());
    QVERIFY(QSet<QString>(reportedSet).subtract(due).isEmpty());
    // Every one-off task is done now, on disk.
    for (const Upominka &stored : loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now()).records) {
        QCOMPARE(stored.retro_check, stored.when == u"vzdy" ? check : noCheck);
    }
}

void TestAlertKill::killedWhileANoticeIsOpen()
{
    // Closed at 8:00, started at 10:00: four notices, the first left open while the clock runs on
    // over a second 59 and two more tasks fall due; then the kill.
    test::TestEnvironment env;
    env.settingsFile(QDateTime(day, QTime(8, 0, 0))).write(env.dataFile(".ini"));
    const TaskList tasks{{"A", "", "vzdy", "9:00:00", check},         {"B", "", "10.6.2024", "9:10:00", check},
                         {"C", "", "vzdy", "9:20:00", check},         {"D", "", "10.6.2024", "9:30:00", check},
                         {"E", "", "10.6.2024", "10:00:30", noCheck}, {"F", "", "vzdy", "10:00:40", check}};
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));

    test::BeforeKill seen;
    test::runProbeAndKill(QStringLiteral(ALERT_PROBE), env, {QStringLiteral("notice")}, seen);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(seen.shown, QStringList{"D"});
    QCOMPARE(seen.heard, (QStringList{"E", "F"}));
    const QStringList reported =
        test::restartAndAnswerNotices(env, QDateTime(day, QTime(10, 30, 0)), test::AfterNotices::KeepOpen);

    // The notices never shown come again; D, shown and on disk, does not; F, heard just before
    // the kill, may come once more.
    QVERIFY(reported.count(QStringLiteral("F")) <= 1);
    QStringList withoutF = reported;
    withoutF.removeAll(QStringLiteral("F"));
    QCOMPARE(withoutF, (QStringList{"C", "B", "A"}));
}

QTEST_MAIN(TestAlertKill)
#include "test_alert_kill.moc"
