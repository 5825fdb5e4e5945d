/*
 * Starts the built program twice as real processes and checks that the second ends by itself with
 * code 0, leaves every file unchanged and does not stop the first. Both copies share one
 * executable path and one runtime directory, kept apart from any program the user has running. The
 * directory is compared before and after the second start by means of snapshot().
 */
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Name, size, modification time and content of every file, to prove that nothing was touched.
QStringList snapshot(const QString &directory)
{
    // Sorting by name gives two snapshots the same order, so the lists can be compared directly. A
    // file that cannot be opened contributes empty content.
    QStringList result;
    const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        result.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(info.fileName())
                          .arg(info.size())
                          .arg(info.lastModified().toMSecsSinceEpoch())
                          .arg(QString::fromLatin1(content.toHex())));
    }
    return result;
}

} // namespace

class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyHandsOverAndEndsWithoutTouchingData();
};

void TestSecondStart::secondCopyHandsOverAndEndsWithoutTouchingData()
{
    QTemporaryDir programDirectory;
    QTemporaryDir runtimeDirectory;
    QVERIFY(QFile::setPermissions(runtimeDirectory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString program = programDirectory.filePath(QStringLiteral("denovka"));
    // The program writes its files next to its executable, so running a copy confines them to the
    // temporary directory.
    QVERIFY(QFile::copy(QStringLiteral(DENOVKA_EXECUTABLE), program));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    // The first showing ends by recording the last-run moment.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".ini")), 20000);
    // Leaves time for writes still under way, which would otherwise look like changes made by the
    // second copy.
    QTest::qWait(300);
    const QStringList before = snapshot(programDirectory.path());

    QProcess second;
    second.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    second.start(program, {});
    QVERIFY(second.waitForFinished(10000));
    qInfo() << "second copy ended after" << elapsed.elapsed() << "ms";
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(snapshot(programDirectory.path()), before);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

// This process only launches others, so it needs no GUI application of its own.
QTEST_GUILESS_MAIN(TestSecondStart)
#include "test_second_start.moc"
