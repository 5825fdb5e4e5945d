/*
 * Runs the probe program as separate processes and judges the single-instance lock by the lines
 * they print: running, told, notified, not notified or failed. The copy that gets the lock file
 * runs and writes the path of its socket into it; later starts read that path to reach it. Each
 * test has fresh runtime and data directories and a random name, and cleanup ends the processes
 * before it removes the directories. A start's place is decided by its arguments and its
 * environment, which the helpers put together. The last test also calls the class directly, within
 * the test process.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generous: a start takes milliseconds; this only keeps a broken build from hanging the run.
constexpr int waitMs = 10000;
// Begins with the word the probe puts before the failure text. The lock path, a colon and the
// system's reason follow it.
const QString lockFailure = QStringLiteral("failed: Nelze zajistit, že běží jen jedna instance programu Denovka: ");

// Gives empty bytes both for an empty file and for one that can't be opened. A lock file that
// names no socket holds a line feed and so differs from both.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isSocket(const QString &path)
{
    struct stat info
    {
    };
    // lstat doesn't follow links, so a link that points to a socket doesn't count as one.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each test function, and around each row of one with
    // data.
    void init();
    void cleanup();

    void secondStartTellsTheRunningCopy();
    void socketIsPrivateToTheUser();
    void aCopyStartsAgainAfterTheFirstEnds_data();
    void aCopyStartsAgainAfterTheFirstEnds();
    void otherDataFilesAreAnotherInstance();
    void startsInOtherEnvironmentsShareOneLock_data();
    void startsInOtherEnvironmentsShareOneLock();
    void aPausedRunningCopySurvivesALateAnswer();
    void socketPathTooLong_data();
    void socketPathTooLong();
    void parallelStartsOfAnotherUserRunOneCopy();
    void noLockIsReported_data();
    void noLockIsReported();

private:
    // The environment of a start: the test's runtime directory unless given another; an empty one unsets it.
    QProcessEnvironment environment(const std::optional<QString> &runtimeDirectory = std::nullopt) const;
    // The process belongs to m_processes. The reference stays good when more are added, since the
    // vector holds pointers, and ends with cleanup.
    QProcess &start(const QStringList &arguments, const QProcessEnvironment &environment,
                    const QString &program = QStringLiteral(SINGLE_INSTANCE_PROBE));
    QProcess &startFirst(const QString &lockPath = {});
    // A start that is expected to end by itself; its first line and exit code.
    QByteArray runLater(int *exitCode, const QString &lockPath = {}, const QProcessEnvironment &environment = {},
                        int answerMs = waitMs);
    // Takes one line from the process and compares it, so the calls must follow the order in which
    // the lines are printed.
    static bool waitForLine(QProcess &process, const QByteArray &line);
    static QStringList entries(const QString &directory);

    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    std::unique_ptr<QTemporaryDir> m_dataDir;
    QString m_name;
    QString m_lockPath;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestSingleInstance::init()
{
    // QTemporaryDir creates its directory with mode 0700, as a runtime directory must be.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    m_dataDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid() && m_dataDir->isValid());
    // The random part, 32 hex digits, keeps test runs at the same time from meeting under one
    // name.
    m_name = QStringLiteral("DenovkaTest-") + QUuid::createUuid().toString(QUuid::Id128);
    m_lockPath = m_dataDir->filePath(QStringLiteral("denovka.lock"));
}

void TestSingleInstance::cleanup()
{
    // The copies go first because they use both directories. kill() sends SIGKILL, which also ends
    // a copy that a failed test left stopped, and what such copies leave behind goes with the
    // directories.
    for (const auto &process : m_processes) {
        process->kill();
        process->waitForFinished(waitMs);
    }
    m_processes.clear();
    m_runtimeDir.reset();
    m_dataDir.reset();
}

QProcessEnvironment TestSingleInstance::environment(const std::optional<QString> &runtimeDirectory) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only a missing value falls back to the test's directory. An empty string counts as given and
    // removes the variable below.
    const QString directory = runtimeDirectory.value_or(m_runtimeDir->path());
    if (directory.isEmpty()) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory);
    }
    return env;
}

QProcess &TestSingleInstance::start(const QStringList &arguments, const QProcessEnvironment &environment,
                                    const QString &program)
{
    QProcess &process = *m_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment);
    // The probe's errors go straight to the test's own error output, while its standard output is
    // kept for the line checks.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process;
}

QProcess &TestSingleInstance::startFirst(const QString &lockPath)
{
    // The first copy ends by itself after 30 seconds, so it can't linger if the test dies, yet it
    // outlasts one wait of waitMs.
    return start({m_name, QString::number(30000), lockPath.isEmpty() ? m_lockPath : lockPath}, environment());
}

QByteArray TestSingleInstance::runLater(int *exitCode, const QString &lockPath, const QProcessEnvironment &env,
                                        int answerMs)
{
    // answerMs is the time the probe waits for the running copy's answer. An empty environment
    // stands for the usual one.
    QProcess &process = start({m_name, QString::number(answerMs), lockPath.isEmpty() ? m_lockPath : lockPath},
                              env.isEmpty() ? environment() : env);
    *exitCode = -1;
    // A start that hangs, crashes or never begins gives empty text and leaves the exit code at -1,
    // which no test expects.
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    *exitCode = process.exitCode();
    return process.readAllStandardOutput().trimmed();
}

bool TestSingleInstance::waitForLine(QProcess &process, const QByteArray &line)
{
    // Output may come in pieces, so this goes on until a whole line is there. waitMs limits each
    // wait, not their sum, and the loop also stops when the process ends.
    while (!process.canReadLine() && process.waitForReadyRead(waitMs)) { }
    return process.canReadLine() && process.readLine() == line + '\n';
}

QStringList TestSingleInstance::entries(const QString &directory)
{
    // Qt counts sockets and FIFOs as system entries; without QDir::System a socket left behind
    // would go unseen.
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

void TestSingleInstance::secondStartTellsTheRunningCopy()
{
    QProcess &first = startFirst();
    QVERIFY(waitForLine(first, "running"));
    // Twice, to show that the running copy goes on listening after its first answer.
    for (int later = 0; later < 2; ++later) {
        int exitCode = -1;
        QCOMPARE(runLater(&exitCode), QByteArray("notified"));
        QCOMPARE(exitCode, 0);
        QVERIFY(waitForLine(first, "told"));
    }
}

void TestSingleInstance::socketIsPrivateToTheUser()
{
    QProcess &first = startFirst();
    QVERIFY(waitForLine(first, "running"));

    const QStringList sockets = entries(m_runtimeDir->path());
    // The socket must be the only thing put into the runtime directory; the lock file stays with
    // the data.
    QCOMPARE(sockets.size(), 1);
    const QString socket = m_runtimeDir->filePath(sockets[0]);
    QVERIFY(isSocket(socket));
    QVERIFY(QFileInfo(socket).fileName().startsWith(m_name + u'-'));
    struct stat info
    {
    };
    QCOMPARE(lstat(QFile::encodeName(socket).constData(), &info), 0);
    // Group and others get no rights at all: mode 0700 masked with 0077 gives 0, while 0755 would
    // give 0055.
    QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), 0u);
    // The lock file names the socket, for starts whose runtime directory is another.
    QCOMPARE(fileBytes(m_lockPath), QFile::encodeName(socket) + '\n');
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
    QProcess &first = startFirst();
    QVERIFY(waitForLine(first, "running"));
    if (crash) {
        first.kill();
    } else {
        // The probe sees the end of its standard input and quits in the normal way, which lets it
        // clean up.
        first.closeWriteChannel();
    }
    QVERIFY(first.waitForFinished(waitMs));
    QCOMPARE(first.exitStatus(), crash ? QProcess::CrashExit : QProcess::NormalExit);
    // A normal end takes the socket and the lock file away, a killed copy leaves both.
    QCOMPARE(entries(m_runtimeDir->path()).isEmpty(), !crash);
    QCOMPARE(QFile::exists(m_lockPath), crash);

    // After a kill this start meets the old lock file and socket and must take over all the same:
    // a lock file that merely exists doesn't count as held.
    QProcess &again = startFirst();
    QVERIFY(waitForLine(again, "running"));
    int exitCode = -1;
    QCOMPARE(runLater(&exitCode), QByteArray("notified"));
    QCOMPARE(exitCode, 0);
    QVERIFY(waitForLine(again, "told"));
}

void TestSingleInstance::otherDataFilesAreAnotherInstance()
{
    QProcess &first = startFirst();
    QVERIFY(waitForLine(first, "running"));
    // A renamed executable has data files of its own; another directory too.
    QProcess &renamed = startFirst(m_dataDir->filePath(QStringLiteral("other.lock")));
    QVERIFY(waitForLine(renamed, "running"));
    const QTemporaryDir elsewhere;
    QProcess &moved = startFirst(elsewhere.filePath(QStringLiteral("denovka.lock")));
    QVERIFY(waitForLine(moved, "running"));
    // The three copies share one name and one runtime directory, so three entries mean that the
    // socket's name also depends on the lock path.
    QCOMPARE(entries(m_runtimeDir->path()).size(), 3);
}

void TestSingleInstance::startsInOtherEnvironmentsShareOneLock_data()
{
    QTest::addColumn<QString>("runtimeDirectory");
    // Only a marker: the test puts the path of a new temporary directory in its place.
    QTest::newRow("another runtime directory") << "other";
    QTest::newRow("no runtime directory") << "";
    // Not the user's own: the socket would be open to others, so it goes beside the data.
    QTest::newRow("a runtime directory open to all") << "/tmp";
}

void TestSingleInstance::startsInOtherEnvironmentsShareOneLock()
{
    QFETCH(QString, runtimeDirectory);
    const QTemporaryDir other;
    if (runtimeDirectory == "other") {
        runtimeDirectory = other.path();
    }
    // Either order: the first copy in the odd environment, or the later start.
    for (const bool oddFirst : {false, true}) {
        const QProcessEnvironment usual = environment();
        const QProcessEnvironment odd = environment(runtimeDirectory);
        QProcess &first = start({m_name, QString::number(30000), m_lockPath}, oddFirst ? odd : usual);
        QVERIFY(waitForLine(first, "running"));
        int exitCode = -1;
        // Both starts get the same lock path, and that alone makes them one instance. The later
        // one finds the socket through the lock file, not through its own runtime directory.
        QCOMPARE(runLater(&exitCode, m_lockPath, oddFirst ? usual : odd), QByteArray("notified"));
        QCOMPARE(exitCode, 0);
        QVERIFY(waitForLine(first, "told"));
        // Without a private runtime directory of its own the running copy listens beside the data.
        const QString socket = QFile::decodeName(fileBytes(m_lockPath).trimmed());
        // The usual first copy listens in the test's runtime directory. An odd first copy uses the
        // other directory if it was given one; with the variable unset or set to /tmp it falls
        // back to the data directory.
        const QString socketDirectory = !oddFirst ? m_runtimeDir->path()
            : runtimeDirectory == other.path()    ? other.path()
                                                  : m_dataDir->path();
        QCOMPARE(QFileInfo(socket).absolutePath(), socketDirectory);
        // The first copy must give up the lock before the second round starts its own.
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(waitMs));
    }
}

void TestSingleInstance::aPausedRunningCopySurvivesALateAnswer()
{
    QProcess &first = startFirst();
    QVERIFY(waitForLine(first, "running"));
    // A stopped process keeps its lock and its socket, so the later start finds the lock held but
    // gets no answer.
    QCOMPARE(kill(pid_t(first.processId()), SIGSTOP), 0);
    // The later start gives up while the running copy cannot answer.
    int exitCode = -1;
    const QByteArray said = runLater(&exitCode, {}, {}, 300);
    // Resumed before the results are compared, so that a failed comparison doesn't leave it
    // stopped.
    QCOMPARE(kill(pid_t(first.processId()), SIGCONT), 0);
    QCOMPARE(said, QByteArray("not notified"));
    QCOMPARE(exitCode, 0);

    // Resumed, it answers a start that is gone and shows itself all the same.
    QVERIFY(waitForLine(first, "told"));
    QCOMPARE(runLater(&exitCode), QByteArray("notified"));
    QVERIFY(waitForLine(first, "told"));
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(waitMs));
    // Writing to a socket whose other end is gone can raise SIGPIPE, which would end the copy and
    // show here as a crash exit.
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
}

void TestSingleInstance::socketPathTooLong_data()
{
    QTest::addColumn<bool>("dataDirectoryTooLong");
    // A Unix socket address holds a path of about a hundred bytes, so in a directory of 200 bytes
    // no socket can be bound by its full path.
    QTest::newRow("runtime directory of 200 bytes") << false;
    QTest::newRow("data directory of 200 bytes too") << true;
}

void TestSingleInstance::socketPathTooLong()
{
    QFETCH(bool, dataDirectoryTooLong);
    const auto longDirectory = [](const QTemporaryDir &base) {
        // Fills the path up to exactly 200 characters: a base of 20 gets a slash and 179 letters.
        // Only the owner has access, as a runtime directory requires, and a failed mkdir gives an
        // empty string that the size check catches.
        const QString path = base.path() + u'/' + QString(200 - base.path().size() - 1, u'd');
        return QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ? path
                                                                                                            : QString();
    };
    const QString runtimeDirectory = longDirectory(*m_runtimeDir);
    QCOMPARE(runtimeDirectory.size(), 200);
    if (dataDirectoryTooLong) {
        const QString dataDirectory = longDirectory(*m_dataDir);
        QCOMPARE(dataDirectory.size(), 200);
        // init sets the usual path again before the next row.
        m_lockPath = dataDirectory + QStringLiteral("/denovka.lock");
    }
    const QProcessEnvironment env = environment(runtimeDirectory);
    QProcess &first = start({m_name, QString::number(30000), m_lockPath}, env);
    // A copy that can't listen anywhere still runs, because the lock alone decides that.
    QVERIFY(waitForLine(first, "running"));

    int exitCode = -1;
    const QByteArray announced = fileBytes(m_lockPath);
    if (dataDirectoryTooLong) {
        // No socket anywhere: a later start knows at once that it must tell the user itself.
        QCOMPARE(announced, QByteArray("\n"));
        QCOMPARE(runLater(&exitCode, m_lockPath, env), QByteArray("not notified"));
    } else {
        QVERIFY(isSocket(QFile::decodeName(announced.trimmed())));
        // The runtime directory was too long, so the copy went on to the next place, beside the
        // lock file.
        QCOMPARE(QFileInfo(QFile::decodeName(announced.trimmed())).absolutePath(), m_dataDir->path());
        QCOMPARE(runLater(&exitCode, m_lockPath, env), QByteArray("notified"));
        QVERIFY(waitForLine(first, "told"));
    }
    QCOMPARE(exitCode, 0);
    // The later start must not have ended the running copy, whichever answer it got.
    QCOMPARE(first.state(), QProcess::Running);
}

void TestSingleInstance::parallelStartsOfAnotherUserRunOneCopy()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Only root may switch to another user, so an ordinary test run skips this case.
    if (getuid() != 0 || setpriv.isEmpty()) {
        QSKIP("needs root and setpriv to start the copies as another user");
    }
    // The user "nobody" reaches the probe and writes the data directory; it has no runtime directory.
    const QTemporaryDir programDir;
    // The build directory may be closed to the other user, so the probe is copied to a place that
    // can be opened to everyone.
    const QString probe = programDir.filePath(QStringLiteral("probe"));
    QVERIFY(QFile::copy(QStringLiteral(SINGLE_INSTANCE_PROBE), probe));
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(programDir.path(), open));
    // The program directory has mode 0755, which is enough to run the probe. The data directory
    // gets 0777, since the copies must create the lock file and the socket in it.
    QVERIFY(QFile::setPermissions(m_dataDir->path(), open | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    // An empty string is a given value here, so XDG_RUNTIME_DIR is removed and the socket goes
    // beside the lock file.
    const QProcessEnvironment env = environment(QString());

    constexpr int starts = 20;
    std::vector<QProcess *> copies;
    for (int i = 0; i < starts; ++i) {
        // setpriv changes the user and then becomes the probe within the same process, so the
        // output read below is the probe's own. None of the starts is waited for here, which lets
        // them compete for the lock.
        copies.push_back(&start({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups"), probe, m_name, QString::number(30000), m_lockPath},
                                env, setpriv));
    }
    QProcess *running = nullptr;
    int notified = 0;
    for (QProcess *copy : copies) {
        // waitForLine wouldn't do, since two different lines are acceptable here and which copy
        // prints which is open.
        while (!copy->canReadLine() && copy->waitForReadyRead(waitMs)) { }
        const QByteArray line = copy->readLine().trimmed();
        if (line == "running") {
            QVERIFY2(!running, "two copies run");
            running = copy;
        } else {
            // A start that lost the race must also have reached the winner; "not notified" fails
            // the test.
            QCOMPARE(line, QByteArray("notified"));
            ++notified;
        }
    }
    QVERIFY(running);
    // Of 20 starts one runs and 19 report to it, so 19 "told" lines must follow from the running
    // copy.
    QCOMPARE(notified, starts - 1);
    for (int told = 0; told < notified; ++told) {
        QVERIFY(waitForLine(*running, "told"));
    }
    // Shows that the copies really ran as the other user, not as root.
    QCOMPARE(QFileInfo(m_lockPath).ownerId(), 65534u);
}

void TestSingleInstance::noLockIsReported_data()
{
    QTest::addColumn<QString>("obstacle");
    // The system's own error text in Czech, except for the FIFO, where the text says that it is
    // not a regular file.
    QTest::addColumn<QString>("reason");
    // Each keeps anyone, root included, from locking.
    QTest::newRow("no data directory") << "missing"
                                       << "Soubor nebo adresář neexistuje";
    QTest::newRow("a file in the data directory's place") << "file"
                                                          << "Část cesty není adresář";
    QTest::newRow("a directory in the lock file's place") << "directory"
                                                          << "Je to adresář";
    QTest::newRow("a link in the lock file's place") << "link"
                                                     << "Příliš mnoho úrovní symbolických odkazů";
    QTest::newRow("a FIFO in the lock file's place") << "fifo"
                                                     << "Není to obyčejný soubor";
}

void TestSingleInstance::noLockIsReported()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    // Only the link row points here. Nothing is ever created at this path by the test, so a file
    // found there later would have been made through the link.
    const QString target = m_dataDir->filePath(QStringLiteral("elsewhere"));
    if (obstacle == "missing") {
        m_lockPath = m_dataDir->filePath(QStringLiteral("missing/denovka.lock"));
    } else if (obstacle == "file") {
        QFile file(m_dataDir->filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The path leads through a plain file, which can't contain anything.
        m_lockPath = file.fileName() + QStringLiteral("/denovka.lock");
    } else if (obstacle == "directory") {
        QVERIFY(QDir().mkdir(m_lockPath));
    } else if (obstacle == "link") {
        QVERIFY(QFile::link(target, m_lockPath));
    } else {
        // Opening a FIFO for one direction can block until the other end is opened, so this row
        // also shows that acquire comes back.
        QCOMPARE(mkfifo(QFile::encodeName(m_lockPath).constData(), 0600), 0);
    }

    denovka::SingleInstance instance(m_name, m_lockPath, {m_runtimeDir->path()});
    // First within this process, where the result and the text can be read directly; the same
    // obstacle then meets a real start below.
    QCOMPARE(instance.acquire(), denovka::SingleInstance::Acquisition::Failed);
    QCOMPARE(QStringLiteral("failed: ") + instance.failureText(),
             lockFailure + m_lockPath + QStringLiteral(": ") + reason);
    // The link must be refused, not followed: a lock file created at its target would fail this.
    QVERIFY(!QFile::exists(target));

    // A start that can make no lock ends instead of running beside another copy.
    int exitCode = -1;
    QCOMPARE(QString::fromUtf8(runLater(&exitCode, m_lockPath)),
             lockFailure + m_lockPath + QStringLiteral(": ") + reason);
    QCOMPARE(exitCode, 1);
    // Neither of the two failed attempts may leave a socket behind.
    QVERIFY(entries(m_runtimeDir->path()).isEmpty());
}

// The tests need Qt's core application for processes and timers, but no display.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
