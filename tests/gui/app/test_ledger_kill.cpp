#include "core/records/record_files.h"
#include "support/files.h"
#include "support/killed_probe.h"

#include <QProcess>
#include <QTest>

#include <csignal>

using namespace denovka;

namespace {

const QString check = QStringLiteral("0"); // "Zpětná kontrola: Ano"

QString reading(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toString(Qt::ISODate);
}

} // namespace

// Every occurrence exactly once across a kill -9: shown before it or reported at the restart,
// never both and never neither, with the ledger of waiting and announced alerts on disk.
class TestLedgerKill : public QObject
{
    Q_OBJECT

private slots:
    void waitingNoticeSurvivesLongGaps();
    void announcedWhileANoticeWaitsIsNotReportedAgain_data();
    void announcedWhileANoticeWaitsIsNotReportedAgain();
    void killAfterEachAnsweredNotice_data();
    void killAfterEachAnsweredNotice();
    void closingSignalWritesWhatKonecWrites();

private:
    static QString flags(const test::TestEnvironment &env);
};

QString TestLedgerKill::flags(const test::TestEnvironment &env)
{
    QString result;
    for (const Upominka &task : loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now()).records) {
        result += task.retro_check;
    }
    return result;
}

void TestLedgerKill::waitingNoticeSurvivesLongGaps()
{
    // Z's notice opens at 10:02 and stays; X's waits behind it over two days of clock.
    test::TestEnvironment env;
    const QDate first(2027, 3, 1);
    const QDate third(2027, 3, 3);
    env.settingsFile(QDateTime(first, QTime(9, 59, 58))).write(env.dataFile(".ini"));
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"),
                          {{"X", "", "1.3.2027", "10:00:30", check}, {"Z", "", "vzdy", "10:00:20", check}}, &error),
             qPrintable(error));
    test::BeforeKill seen;
    test::runProbeAndKill(QStringLiteral(ALERT_PROBE), env,
                          {QStringLiteral("script"), reading(first, QTime(10, 0, 0)), reading(first, QTime(10, 2, 0)),
                           reading(third, QTime(10, 0, 0)), reading(third, QTime(10, 5, 0))},
                          seen);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(seen.shown, QStringList{"Z"});
    QVERIFY(seen.heard.isEmpty());
    QCOMPARE(flags(env), QStringLiteral("00")); // X waits, not done behind the user's back

    // X, never seen, comes at the restart, and Z once for the days it missed since its notice.
    QCOMPARE(test::restartAndAnswerNotices(env, QDateTime(third, QTime(10, 6, 0)), test::AfterNotices::Close),
             (QStringList{"X", "Z"}));
    QCOMPARE(flags(env), QStringLiteral("10"));
    QVERIFY(test::restartAndAnswerNotices(env, QDateTime(third, QTime(10, 7, 0)), test::AfterNotices::Close).isEmpty());
}

void TestLedgerKill::announcedWhileANoticeWaitsIsNotReportedAgain_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("lastRun");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("gapEnd");
    QTest::addColumn<QTime>("restart");
    QTest::addColumn<int>("bAfterGap");
    // A and C fall in the gap between the start and the first tick after it; B comes after.
    QTest::newRow("summer day") << QDate(2024, 6, 10) << QTime(9, 59, 58) << QTime(10, 0, 0) << QTime(10, 2, 0)
                                << QTime(10, 5, 0) << 20;
    // The spring change: the clock goes from 1:59:59 to 3:00:00, and B is due at 3:00:00.
    QTest::newRow("spring change") << QDate(2027, 3, 28) << QTime(1, 57, 58) << QTime(1, 58, 0) << QTime(3, 0, 0)
                                   << QTime(3, 5, 0) << 0;
}

void TestLedgerKill::announcedWhileANoticeWaitsIsNotReportedAgain()
{
    QFETCH(QDate, day);
    QFETCH(QTime, lastRun);
    QFETCH(QTime, start);
    QFETCH(QTime, gapEnd);
    QFETCH(QTime, restart);
    QFETCH(int, bAfterGap);
    // C's notice opens at the gap's end and A's waits; B falls due then or a little later and is announced.
    test::TestEnvironment env;
    env.settingsFile(QDateTime(day, lastRun)).write(env.dataFile(".ini"));
    const QString date = QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
    const QString timeOf = QStringLiteral("H:mm:ss");
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"),
                          {{"A", "", "vzdy", start.addSecs(20).toString(timeOf), check},
                           {"B", "", "vzdy", gapEnd.addSecs(bAfterGap).toString(timeOf), check},
                           {"C", "", date, start.addSecs(30).toString(timeOf), check}},
                          &error),
             qPrintable(error));
    QStringList script{QStringLiteral("script"), reading(day, start)};
    for (int second = 0; second <= 25; ++second) {
        script.append(reading(day, gapEnd.addSecs(second)));
    }
    test::BeforeKill seen;
    test::runProbeAndKill(QStringLiteral(ALERT_PROBE), env, script, seen);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(seen.shown, QStringList{"C"});
    QCOMPARE(seen.heard, QStringList{"B"});
    QCOMPARE(test::restartAndAnswerNotices(env, QDateTime(day, restart), test::AfterNotices::Close), QStringList{"A"});
    QCOMPARE(flags(env), QStringLiteral("001"));
}

void TestLedgerKill::killAfterEachAnsweredNotice_data()
{
    QTest::addColumn<int>("answered");
    for (int answered = 0; answered <= 4; ++answered) {
        QTest::addRow("%d answered", answered) << answered;
    }
}

void TestLedgerKill::killAfterEachAnsweredNotice()
{
    QFETCH(int, answered);
    // Closed at 8:00, started at 10:00: four notices, D first; killed after `answered` OKs.
    test::TestEnvironment env;
    const QDate day(2024, 6, 10);
    env.settingsFile(QDateTime(day, QTime(8, 0, 0))).write(env.dataFile(".ini"));
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"),
                          {{"A", "", "vzdy", "9:00:00", check},
                           {"B", "", "10.6.2024", "9:10:00", check},
                           {"C", "", "vzdy", "9:20:00", check},
                           {"D", "", "10.6.2024", "9:30:00", check}},
                          &error),
             qPrintable(error));
    test::BeforeKill seen;
    test::runProbeAndKill(QStringLiteral(ALERT_PROBE), env, {QStringLiteral("answer"), QString::number(answered)},
                          seen);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList all{"D", "C", "B", "A"};
    // The notice on screen at the kill was seen; those behind it come at the restart, each once.
    QCOMPARE(seen.shown, all.first(std::min(answered + 1, 4)));
    QCOMPARE(test::restartAndAnswerNotices(env, QDateTime(day, QTime(10, 30, 0)), test::AfterNotices::Close),
             all.mid(seen.shown.size()));
    QCOMPARE(flags(env), QStringLiteral("0101"));
}

void TestLedgerKill::closingSignalWritesWhatKonecWrites()
{
    // The same program state ended by "Konec" and by two closing signals in a row.
    QList<QByteArray> settings;
    for (const QString &how : {QStringLiteral("konec"), QStringLiteral("signal")}) {
        test::TestEnvironment env;
        env.settingsFile(QDateTime(QDate(2024, 6, 10), QTime(8, 0, 0))).write(env.dataFile(".ini"));
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(ALERT_PROBE), {env.executable(), QStringLiteral("closing"), how});
        if (how == u"signal") {
            QVERIFY(probe.waitForReadyRead(30000));
            QCOMPARE(probe.readLine(), QByteArray("signal me\n"));
            ::kill(pid_t(probe.processId()), SIGTERM);
            ::kill(pid_t(probe.processId()), SIGHUP);
        }
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        // The name-day file's line names the test's own directory.
        settings.append(test::readBytes(env.dataFile(".ini")).replace(env.directory.path().toUtf8(), "DIR"));
        // "Minimalizace do lišty" off, and the last run the last second seen.
        const QList<QByteArray> lines = settings.last().split('\n');
        QCOMPARE(lines.value(4), QByteArray("false\r"));
        QCOMPARE(lines.value(1), QByteArray("9:59:59\r"));
    }
    QCOMPARE(settings[1], settings[0]);
}

QTEST_MAIN(TestLedgerKill)
#include "test_ledger_kill.moc"
