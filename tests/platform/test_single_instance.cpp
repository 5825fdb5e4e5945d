/*
 * Runs a probe program as separate processes to check that one copy holds the lock for a name and
 * that later starts reach it. A test starts the lasting copy with startFirst(), waits for its
 * "running" line, then runs a short-lived one with runSecond() and reads its answer; the lasting
 * copy prints "told" for a notice it receives. init() gives each test its own runtime directory
 * and name, and cleanup() ends the processes in m_running before that directory is removed. The
 * last test also calls SingleInstance directly, to see its whole error text.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: a start takes milliseconds; this only keeps a broken build from hanging the run.
constexpr int waitMs = 5000;

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondStartTellsTheRunningCopy();
    void socketIsPrivateToTheUser();
    void aCopyStartsAgainAfterTheFirstEnds_data();
    void aCopyStartsAgainAfterTheFirstEnds();
    void otherNamesDoNotClash();
    void unusableLockDirectoryFallsBack_data();
    void unusableLockDirectoryFallsBack();
    void noUsableLockDirectoryIsReported();

private:
    std::unique_ptr<QProcess> startFirst(const QString &name, const QStringList &directories = {});
    bool waitForLine(QProcess &process, const QByteArray &line);
    QByteArray runSecond(const QString &name, int *exitCode, const QStringList &directories = {});
    QString lockFileIn(const QString &directory) const;

    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QString m_name;
    // Owns the lasting copies, so cleanup() can end them even when a failed check has left the
    // test early.
    std::vector<std::unique_ptr<QProcess>> m_running;
};

void TestSingleInstance::init()
{
    // QTemporaryDir creates its directory with mode 0700, as a runtime directory must be.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid());
    // A random name keeps the test apart from other runs and from an installed program. Id128
    // gives 32 hex digits without braces or dashes, so the name fits into a file name.
    m_name = QStringLiteral("DenovkaTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

void TestSingleInstance::cleanup()
{
    for (const auto &process : m_running) {
        // Each process must be gone before the runtime directory is deleted, since it keeps its
        // files there. For one that has already ended both calls do nothing.
        process->kill();
        process->waitForFinished(waitMs);
    }
    m_running.clear();
    m_runtimeDir.reset();
}

std::unique_ptr<QProcess> TestSingleInstance::startFirst(const QString &name, const QStringList &directories)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the child's environment changes. runSecond() sets the same directory, as both copies
    // must look in one place to find each other.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process->setProcessEnvironment(env);
    // Error output goes straight to the test's own, so standard output holds only the lines
    // waitForLine() compares.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(SINGLE_INSTANCE_PROBE),
                   QStringList{QStringLiteral("first"), name, QString::number(30000)} + directories);
    return process;
}

bool TestSingleInstance::waitForLine(QProcess &process, const QByteArray &line)
{
    // A line may arrive in pieces, so reading goes on until a whole one is there. The wait returns
    // false on a timeout or when the process ends, and the time starts anew with each piece.
    while (!process.canReadLine() && process.waitForReadyRead(waitMs)) { }
    // Takes one line and leaves later ones buffered for the next call. A line that differs is used
    // up too.
    return process.canReadLine() && process.readLine() == line + '\n';
}

QByteArray TestSingleInstance::runSecond(const QString &name, int *exitCode, const QStringList &directories)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SINGLE_INSTANCE_PROBE),
                  QStringList{QStringLiteral("second"), name, QStringLiteral("0")} + directories);
    // A probe that hangs is killed and gives -1 with an empty answer. One that crashes also gives
    // -1 but keeps what it printed. The tests expect 0 or 1, so -1 cannot pass for a proper exit.
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(waitMs);
        *exitCode = -1;
        return {};
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput().trimmed();
}

void TestSingleInstance::secondStartTellsTheRunningCopy()
{
    // The reference is to the process on the heap, so it stays valid when the vector grows.
    QProcess &first = *m_running.emplace_back(startFirst(m_name));
    // Without this wait the second start could come first and take the lock itself.
    QVERIFY(waitForLine(first, "running"));

    // The later start gives up after its one-second notification timeout, so "notified" means in time.
    for (int start = 0; start < 2; ++start) {
        int exitCode = -1;
        QCOMPARE(runSecond(m_name, &exitCode), QByteArray("notified"));
        QCOMPARE(exitCode, 0);
        // Reading "told" in both rounds shows that the copy goes on listening after the first
        // notice.
        QVERIFY(waitForLine(first, "told"));
    }
}

void TestSingleInstance::socketIsPrivateToTheUser()
{
    QProcess &first = *m_running.emplace_back(startFirst(m_name));
    QVERIFY(waitForLine(first, "running"));

    int sockets = 0;
    const QDir dir(m_runtimeDir->path());
    // QDir::System is needed for sockets to be listed; AllEntries alone leaves them out.
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info
        {
        };
        // lstat looks at the entry itself and does not follow a link.
        QCOMPARE(lstat(QFile::encodeName(dir.filePath(entry)).constData(), &info), 0);
        if (S_ISSOCK(info.st_mode)) {
            ++sockets;
            // The mask is 0077: mode 0600 gives 0, while 0660 would give 0060 and fail.
            QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), 0u);
        }
    }
    // With no socket found the loop would have checked nothing, so the count has to be exactly
    // one.
    QCOMPARE(sockets, 1);
}

void TestSingleInstance::aCopyStartsAgainAfterTheFirstEnds_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("quits") << false;
    // SIGKILL leaves the lock file and the socket behind.
    QTest::newRow("killed") << true;
}

void TestSingleInstance::aCopyStartsAgainAfterTheFirstEnds()
{
    QFETCH(bool, crash);
    {
        // Kept out of m_running because it ends within this block; on an early return the QProcess
        // destructor kills it.
        std::unique_ptr<QProcess> first = startFirst(m_name);
        QVERIFY(waitForLine(*first, "running"));
        if (crash) {
            first->kill();
        } else {
            // Closing its standard input makes the probe quit in the normal way.
            first->closeWriteChannel();
        }
        QVERIFY(first->waitForFinished(waitMs));
        QCOMPARE(first->exitStatus(), crash ? QProcess::CrashExit : QProcess::NormalExit);
        const QStringList left =
            QDir(m_runtimeDir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // A normal quit has to leave the directory empty, and a killed copy has to leave
        // something, or the "killed" row would not test the takeover below.
        QCOMPARE(left.isEmpty(), !crash);
    }

    QProcess &again = *m_running.emplace_back(startFirst(m_name));
    QVERIFY(waitForLine(again, "running"));
    int exitCode = -1;
    QCOMPARE(runSecond(m_name, &exitCode), QByteArray("notified"));
    QCOMPARE(exitCode, 0);
    QVERIFY(waitForLine(again, "told"));
}

void TestSingleInstance::otherNamesDoNotClash()
{
    QProcess &first = *m_running.emplace_back(startFirst(m_name));
    QVERIFY(waitForLine(first, "running"));
    int exitCode = -1;
    // "acquired" instead of "notified" means both names are held at the same time.
    QCOMPARE(runSecond(m_name + QStringLiteral("-other"), &exitCode), QByteArray("acquired"));
    QCOMPARE(exitCode, 0);
}

QString TestSingleInstance::lockFileIn(const QString &directory) const
{
    // Has to match the name SingleInstance builds: for user 1000 it is the directory, then the
    // name, "-1000" and ".lock".
    return directory + u'/' + m_name + u'-' + QString::number(getuid()) + QStringLiteral(".lock");
}

void TestSingleInstance::unusableLockDirectoryFallsBack_data()
{
    QTest::addColumn<QString>("obstacle");
    // Each makes the usual place unusable for anyone, root included.
    QTest::newRow("a regular file where the directory should be") << "file";
    // This row has no branch in the test: the usual directory is simply never made.
    QTest::newRow("no directory") << "missing";
    QTest::newRow("a link in the lock file's place") << "link";
    QTest::newRow("a FIFO in the lock file's place") << "fifo";
}

void TestSingleInstance::unusableLockDirectoryFallsBack()
{
    QFETCH(QString, obstacle);
    const QDir root(m_runtimeDir->path());
    const QString usual = root.filePath(QStringLiteral("usual"));
    const QString fallback = root.filePath(QStringLiteral("beside-the-data"));
    QVERIFY(root.mkdir(QStringLiteral("beside-the-data")));
    if (obstacle == "file") {
        QFile file(usual);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (obstacle == "link") {
        QVERIFY(root.mkdir(QStringLiteral("usual")));
        // The link's target does not exist, so creating the lock through the link would make
        // elsewhere.lock; the check below looks for that file.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere.lock")), lockFileIn(usual)));
    } else if (obstacle == "fifo") {
        QVERIFY(root.mkdir(QStringLiteral("usual")));
        // Opening a FIFO can block until its other end is opened; a copy stuck there would never
        // print "running".
        QCOMPARE(mkfifo(QFile::encodeName(lockFileIn(usual)).constData(), 0600), 0);
    }
    // Listed in order of preference. Both copies get the same list, so both end up at the same
    // fallback.
    const QStringList directories{usual, fallback};

    QProcess &first = *m_running.emplace_back(startFirst(m_name, directories));
    QVERIFY(waitForLine(first, "running"));
    QVERIFY(QFileInfo(lockFileIn(fallback)).isFile());
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("elsewhere.lock"))));

    int exitCode = -1;
    QCOMPARE(runSecond(m_name, &exitCode, directories), QByteArray("notified"));
    QCOMPARE(exitCode, 0);
    QVERIFY(waitForLine(first, "told"));
}

void TestSingleInstance::noUsableLockDirectoryIsReported()
{
    const QDir root(m_runtimeDir->path());
    QStringList directories;
    // Both places are regular files, so a lock path below either one fails with ENOTDIR.
    for (const QString &name : {QStringLiteral("usual"), QStringLiteral("beside-the-data")}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        directories.append(file.fileName());
    }

    denovka::SingleInstance instance(m_name, directories);
    QCOMPARE(instance.acquire(), denovka::SingleInstance::Acquisition::Failed);
    const QString notADirectory = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    // The text names each path tried with its reason, in the order of the list and joined by "; ".
    // The reason comes from strerror because its wording can depend on the locale.
    QCOMPARE(instance.failureText(),
             QStringLiteral("Nelze zajistit, že běží jen jedna instance programu Denovka: ") +
                 lockFileIn(directories[0]) + QStringLiteral(": ") + notADirectory + QStringLiteral("; ") +
                 lockFileIn(directories[1]) + QStringLiteral(": ") + notADirectory);
    QVERIFY(instance.lockPath().isEmpty());

    // A start that can make no lock ends instead of running beside another copy.
    int exitCode = -1;
    const QByteArray said = runSecond(m_name, &exitCode, directories);
    QVERIFY2(said.startsWith("failed: Nelze zajistit, že běží jen jedna instance programu Denovka: "),
             said.constData());
    // Exit code 1 is the probe's own report, unlike the -1 runSecond() gives for a crash or a
    // hang.
    QCOMPARE(exitCode, 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
