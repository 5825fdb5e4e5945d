#include "core/records/record_files.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <cstdio>

using namespace denovka;
using test::readBytes;

namespace {

// With this variable set, the binary is the child that saves into the file it names until it is killed.
constexpr char saveLoopVariable[] = "DENOVKA_CRASH_SAFETY_FILE";
constexpr char savedLine[] = "saved\n";

// A run of this test takes a few seconds by default; these two ask for a longer one, or replay the
// kill moments of an earlier run from the seed it printed.
constexpr char roundsVariable[] = "DENOVKA_CRASH_ROUNDS";
constexpr char seedVariable[] = "DENOVKA_CRASH_SEED";
constexpr int defaultRounds = 20;
constexpr int taskCount = 5000;

// The two lists differ in every record, so that a file mixing them passes as neither.
TaskList taskList(char mark)
{
    TaskList tasks;
    tasks.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        tasks.append({
            QStringLiteral("Úkol %1 číslo %2").arg(QLatin1Char(mark)).arg(i),
            QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, seznam %1").arg(QLatin1Char(mark)),
            QStringLiteral("%1.%2.2030").arg(i % 28 + 1).arg(i % 12 + 1),
            QStringLiteral("9:05:00"),
            QStringLiteral("0"),
        });
    }
    return tasks;
}

// The parent has written list A already, so the child starts with B and goes on alternating.
// Each completed save is announced, so the parent sees how far the child got.
[[noreturn]] void saveUntilKilled(const QString &path)
{
    const std::array lists{taskList('A'), taskList('B')};
    for (std::size_t next = 1;; next = 1 - next) {
        QString error;
        if (!saveTaskFile(path, lists[next], &error)) {
            qFatal("Saving failed: %s", qPrintable(error));
        }
        std::fputs(savedLine, stdout);
        std::fflush(stdout);
    }
}

int roundCount()
{
    bool valid = false;
    const int rounds = qEnvironmentVariableIntValue(roundsVariable, &valid);
    return valid && rounds > 0 ? rounds : defaultRounds;
}

quint32 seed()
{
    bool valid = false;
    const quint32 given = qEnvironmentVariable(seedVariable).toUInt(&valid);
    return valid ? given : QRandomGenerator::system()->generate();
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSaveLeavesOldOrNewFile();
};

void TestCrashSafety::initTestCase()
{
    const QString path = qEnvironmentVariable(saveLoopVariable);
    if (!path.isEmpty()) {
        saveUntilKilled(path);
    }
}

void TestCrashSafety::killedSaveLeavesOldOrNewFile()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("denovka.zyu"));

    // The two complete contents as the program writes them; A, saved last, is on disk for the first round.
    QString error;
    QVERIFY2(saveTaskFile(path, taskList('B'), &error), qPrintable(error));
    const QByteArray listB = readBytes(path);
    QVERIFY2(saveTaskFile(path, taskList('A'), &error), qPrintable(error));
    const QByteArray listA = readBytes(path);
    // Far larger than a write buffer, so that a save takes long enough for many kills to fall in the middle of one.
    QVERIFY(listA.size() >= 100 * 1024 && listB.size() >= 100 * 1024);
    QVERIFY(listA != listB);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(saveLoopVariable), path);
    const int rounds = roundCount();
    const quint32 killSeed = seed();
    qInfo("%d rounds, kill moments from seed %u (%s=%u replays them)", rounds, killSeed, seedVariable, killSeed);
    QRandomGenerator killMoments(killSeed);
    qsizetype saves = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        // The random moment is counted from the end of the first save, so that however fast this machine
        // saves, the kill falls into a later save with a complete file of either list on disk.
        QByteArray output;
        while (!output.contains(savedLine)) {
            QVERIFY2(child.waitForReadyRead(), "The child never completed a save");
            output += child.readAllStandardOutput();
        }
        QThread::msleep(killMoments.bounded(5, 61));
        QVERIFY2(!child.waitForFinished(0), "The child stopped before it was killed");
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        output += child.readAllStandardOutput();
        saves += output.count(savedLine);

        const QByteArray onDisk = readBytes(path);
        QVERIFY2(onDisk == listA || onDisk == listB,
                 qPrintable(QStringLiteral("Round %1 (seed %2) left %3 bytes that are neither list")
                                .arg(round)
                                .arg(killSeed)
                                .arg(onDisk.size())));
    }

    // QSaveFile writes into an unnamed file and gives it a name "denovka.zyu.XXXXXX" only to rename it, so a
    // kill in that moment leaves a complete copy behind; nothing else may appear, and at most one a kill.
    QStringList leftovers = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QVERIFY(leftovers.removeOne(QStringLiteral("denovka.zyu")));
    qInfo("%lld saves completed in %d rounds; left beside the file: %s", qlonglong(saves), rounds,
          qPrintable(leftovers.join(u' ')));
    QVERIFY(leftovers.size() <= rounds);
    for (const QString &name : std::as_const(leftovers)) {
        QVERIFY2(name.startsWith(QStringLiteral("denovka.zyu.")), qPrintable(name));
        const QByteArray copy = readBytes(directory.filePath(name));
        QVERIFY2(copy == listA || copy == listB, qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
