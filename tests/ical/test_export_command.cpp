/*
 * Runs the real executable as a child process and judges it by what it leaves behind: exit code,
 * standard error, the target file and the program's directory. Each test builds a CopiedProgram,
 * writes record files beside the executable, lists the directory, calls exportTo and then compares
 * the listing and the bytes of the task file. One test exports good records and expects exit code
 * 0, the other a damaged task file and expects 1.
 */
#include "core/records/record_files.h"
#include "ical/ical_codec.h"
#include "support/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using namespace denovka::test;

namespace {

// The program and its module copied into a directory of their own, with records beside them.
struct CopiedProgram
{
    // The directory is deleted with this object, so paths from path() are good only while it
    // lives.
    QTemporaryDir directory;

    CopiedProgram()
    {
        QFile::copy(QStringLiteral(DENOVKA_EXECUTABLE), path(QStringLiteral("denovka")));
        QFile::copy(QStringLiteral(ICAL_MODULE), path(QStringLiteral("denovka_ical.so")));
    }

    QString path(const QString &name) const { return directory.filePath(name); }

    // Runs `denovka --export-ics target` with no display; returns the exit code.
    int exportTo(const QString &target, QByteArray *errors = nullptr) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these three gone, neither a desktop session nor a platform chosen for the test run
        // can help the program, so an export that needed a window would fail here.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(path(QStringLiteral("denovka")), {QStringLiteral("--export-ics"), target});
        // Also reached when the program could not be started. The tests expect 0 or 1, so -1 fails
        // either comparison.
        if (!process.waitForFinished(30000)) {
            return -1;
        }
        if (errors) {
            *errors = process.readAllStandardError();
        }
        return process.exitCode();
    }

    // Sorted by name, so two listings are equal when the same files exist. It shows names only;
    // changed contents need a comparison of bytes.
    QStringList files() const { return QDir(directory.path()).entryList(QDir::Files, QDir::Name); }
};

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void writesTheRecordsAndChangesNothing();
    void damagedFileWritesNothing();
};

void TestExportCommand::writesTheRecordsAndChangesNothing()
{
    CopiedProgram program;
    QString error;
    QVERIFY(saveTaskFile(program.path(QStringLiteral("denovka.zyu")),
                         {{QStringLiteral("Léky"), QStringLiteral("Ráno"), QStringLiteral("vzdy"),
                           QStringLiteral("7:00:00"), QStringLiteral("0")}},
                         &error));
    QVERIFY(savePlanFile(program.path(QStringLiteral("denovka.zyp")),
                         {{QStringLiteral("Dovolená"), QStringLiteral("Split"), QStringLiteral("1.7.2027"),
                           QStringLiteral("14.7.2027")}},
                         &error));
    const QByteArray tasks = readBytes(program.path(QStringLiteral("denovka.zyu")));
    // Taken after both saves, so the record files count as already there.
    const QStringList before = program.files();

    // The target lies in a second directory, so the exported file cannot upset the listing
    // compared below.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("denovka.ics"));
    QByteArray errors;
    QCOMPARE(program.exportTo(target, &errors), 0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    const CalendarRead read = IcalCodec().read(readBytes(target), QStringLiteral("Europe/Prague"));
    QVERIFY2(read.ok(), qPrintable(read.error));
    // One task and one plan give two events, tasks first.
    QCOMPARE(read.data.events.size(), 2);
    QCOMPARE(read.data.events.at(0).summary, QStringLiteral("Léky"));
    QCOMPARE(read.data.events.at(1).summary, QStringLiteral("Dovolená"));
    // The missing anniversary file is not created, and nothing else is.
    QCOMPARE(program.files(), before);
    QCOMPARE(readBytes(program.path(QStringLiteral("denovka.zyu"))), tasks);
}

void TestExportCommand::damagedFileWritesNothing()
{
    CopiedProgram program;
    // The fourth line holds "v poledne" where the good record above has a time such as "7:00:00".
    const QByteArray damaged = "Léky\r\nRáno\r\nvzdy\r\nv poledne\r\n0\r\n";
    QVERIFY(writeBytes(program.path(QStringLiteral("denovka.zyu")), damaged));
    const QStringList before = program.files();
    // The target is beside the program here, so the listing would also show a partly written file
    // left under another name.
    const QString target = program.path(QStringLiteral("out.ics"));
    QByteArray errors;
    QCOMPARE(program.exportTo(target, &errors), 1);
    QVERIFY2(QString::fromUtf8(errors).contains(QStringLiteral("je poškozený nebo nečitelný; nic nebylo zapsáno")),
             errors.constData());
    QVERIFY(!QFile::exists(target));
    QCOMPARE(program.files(), before);
    QCOMPARE(readBytes(program.path(QStringLiteral("denovka.zyu"))), damaged);
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "test_export_command.moc"
