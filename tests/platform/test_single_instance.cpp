#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <sys/stat.h>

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

private:
    std::unique_ptr<QProcess> startFirst(const QString &name);
    bool waitForLine(QProcess &process, const QByteArray &line);
    QByteArray runSecond(const QString &name, int *exitCode);

    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QString m_name;
    std::vector<std::unique_ptr<QProcess>> m_running;
};

void TestSingleInstance::init()
{
    // QTemporaryDir creates its directory with mode 0700, as a runtime directory must be.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid());
    m_name = QStringLiteral("DenovkaTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

void TestSingleInstance::cleanup()
{
    for (const auto &process : m_running) {
        process->kill();
        process->waitForFinished(waitMs);
    }
    m_running.clear();
    m_runtimeDir.reset();
}

std::unique_ptr<QProcess> TestSingleInstance::startFirst(const QString &name)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(SINGLE_INSTANCE_PROBE), {QStringLiteral("first"), name, QString::number(30000)});
    return process;
}

bool TestSingleInstance::waitForLine(QProcess &process, const QByteArray &line)
{
    while (!process.canReadLine() && process.waitForReadyRead(waitMs)) { }
    return process.canReadLine() && process.readLine() == line + '\n';
}

QByteArray TestSingleInstance::runSecond(const QString &name, int *exitCode)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SINGLE_INSTANCE_PROBE), {QStringLiteral("second"), name});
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
    QProcess &first = *m_running.emplace_back(startFirst(m_name));
    QVERIFY(waitForLine(first, "running"));

    // The later start gives up after its one-second notification timeout, so "notified" means in time.
    for (int start = 0; start < 2; ++start) {
        int exitCode = -1;
        QCOMPARE(runSecond(m_name, &exitCode), QByteArray("notified"));
        QCOMPARE(exitCode, 0);
        QVERIFY(waitForLine(first, "told"));
    }
}

void TestSingleInstance::socketIsPrivateToTheUser()
{
    QProcess &first = *m_running.emplace_back(startFirst(m_name));
    QVERIFY(waitForLine(first, "running"));

    int sockets = 0;
    const QDir dir(m_runtimeDir->path());
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info
        {
        };
        QCOMPARE(lstat(QFile::encodeName(dir.filePath(entry)).constData(), &info), 0);
        if (S_ISSOCK(info.st_mode)) {
            ++sockets;
            QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), 0u);
        }
    }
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
        std::unique_ptr<QProcess> first = startFirst(m_name);
        QVERIFY(waitForLine(*first, "running"));
        if (crash) {
            first->kill();
        } else {
            first->closeWriteChannel();
        }
        QVERIFY(first->waitForFinished(waitMs));
        QCOMPARE(first->exitStatus(), crash ? QProcess::CrashExit : QProcess::NormalExit);
        const QStringList left =
            QDir(m_runtimeDir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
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
    QCOMPARE(runSecond(m_name + QStringLiteral("-other"), &exitCode), QByteArray("acquired"));
    QCOMPARE(exitCode, 0);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
