/*
 * Installs the built program once into a temporary prefix, then checks the result from outside:
 * the files on disk, the menu entry, the sound module and the running program. initTestCase sets
 * the prefix and the program directory from which the other tests build their paths. Two tests
 * start the program and judge it by the files it writes in its own directory. QTest runs the slots
 * in the order declared, and the last test relies on that.
 */
#include "core/text/windows1250.h"
#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// A task whose moment lies long before any last run: the start-up pass marks it announced without
// showing anything, so the task file is written again only when the pass ran to its end.
const QByteArray oldTask = "Stary\r\nText\r\n1.1.2000\r\n10:00:00\r\n0\r\n";
// Differs from oldTask in the last field alone, 0 turned into 1.
const QByteArray oldTaskMarked = "Stary\r\nText\r\n1.1.2000\r\n10:00:00\r\n1\r\n";

// The program that an Exec= value of a menu entry starts, as desktop environments
// read it: the string escapes first, then one argument in double quotes; empty when the value is
// anything else.
QString execProgram(const QString &value)
{
    // The first pass turns a doubled backslash into a single one and keeps a lone one at the very
    // end. The file text a\\$b leaves here as a\$b, and the second pass makes a$b of it.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            unescaped += value[i];
        }
    }
    if (unescaped.size() < 2 || !unescaped.startsWith(u'"')) {
        return {};
    }
    QString argument;
    for (qsizetype i = 1; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == u'"') {
            // The closing quote must be the last character, so "/x/denovka" %U gives an empty
            // result. Inside the argument %% means one percent sign.
            return i == unescaped.size() - 1 ? argument.replace(QStringLiteral("%%"), QStringLiteral("%")) : QString();
        }
        // Within the quotes a backslash escapes just these four characters; before another one it
        // stays as text.
        if (c == u'\\' && i + 1 < unescaped.size() && QStringLiteral("\"`$\\").contains(unescaped[i + 1])) {
            argument += unescaped[++i];
        } else {
            argument += c;
        }
    }
    // Reached when the closing quote is absent.
    return {};
}

// Gives the text after the first line that begins with the key and an equals sign, whatever group
// it stands in, or an empty string. The key must open the line, so Exec doesn't match TryExec=x.
QString keyValue(const QByteArray &desktopFile, const QByteArray &key)
{
    for (const QByteArray &line : desktopFile.split('\n')) {
        if (line.startsWith(key + '=')) {
            return QString::fromUtf8(line.mid(key.size() + 1));
        }
    }
    return {};
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everythingLiesInPlace();
    void menuEntryStartsTheInstalledProgram();
    void soundModuleLoadsFromBesideTheProgram();
    void installedProgramStartsWithItsNameDayFile();
    // Has to stay last: it deletes the name day file that the tests above need.
    void missingNameDayFileStopsTheStart();

private:
    QString programFile(const QString &name) const { return m_programDirectory + u'/' + name; }
    // Starts the program through its command in bin, from another directory, as a user would.
    void start(QProcess &process);

    QTemporaryDir m_base;
    QTemporaryDir m_runtime;
    QString m_prefix;
    QString m_programDirectory;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_base.isValid());
    // Blanks, a Czech letter and a dollar sign must survive the install and the menu entry's quoting.
    m_prefix = m_base.filePath(QStringLiteral("můj $prefix"));
    m_programDirectory = m_prefix + QStringLiteral("/" DENOVKA_PROGRAM_DIR);
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(
        QStringLiteral(DENOVKA_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(DENOVKA_BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
    QVERIFY(install.waitForFinished(120000));
    // An exit code has a meaning only after a normal exit, so that is asked first. The merged
    // output serves as the failure text.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void TestInstall::everythingLiesInPlace()
{
    for (const char *name : {"denovka", "denovka_sound.so", "czech.zyk", "faq.html"}) {
        QVERIFY2(QFileInfo(programFile(QString::fromLatin1(name))).isFile(), name);
    }
    QVERIFY(QFileInfo(programFile(QStringLiteral("denovka"))).isExecutable());
    const QFileInfo command(m_prefix + QStringLiteral("/bin/denovka"));
    QVERIFY(command.isSymLink());
    // Both sides are resolved because the temporary directory may itself lie behind a link. A link
    // that leads nowhere resolves to an empty path and fails here.
    QCOMPARE(command.canonicalFilePath(), QFileInfo(programFile(QStringLiteral("denovka"))).canonicalFilePath());
    for (const char *icon : {"16x16/apps/denovka.png", "48x48/apps/denovka.png", "256x256/apps/denovka.png",
                             "scalable/apps/denovka.svg"}) {
        QVERIFY2(QFileInfo(m_prefix + QStringLiteral("/share/icons/hicolor/") + QString::fromLatin1(icon)).isFile(),
                 icon);
    }
}

void TestInstall::menuEntryStartsTheInstalledProgram()
{
    const QString entry = m_prefix + QStringLiteral("/share/applications/denovka.desktop");
    const QByteArray content = readBytes(entry);
    QVERIFY(content.startsWith("[Desktop Entry]\n"));
    QCOMPARE(execProgram(keyValue(content, "Exec")), programFile(QStringLiteral("denovka")));
    QCOMPARE(keyValue(content, "Icon"), QStringLiteral("denovka"));
    QCOMPARE(keyValue(content, "Type"), QStringLiteral("Application"));

    const QString validator = QStringLiteral(DENOVKA_DESKTOP_FILE_VALIDATE);
    QVERIFY2(!validator.isEmpty(),
             "desktop-file-validate was not found when the build was configured "
             "(scripts/install_packages.sh installs desktop-file-utils)");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
}

void TestInstall::soundModuleLoadsFromBesideTheProgram()
{
    // The program looks for it by this name in its own directory.
    QLibrary module(programFile(QStringLiteral("denovka_sound")));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    // QLibrary looks up the plain symbol name, so both functions must be exported with C linkage.
    // Neither is called here.
    QVERIFY(module.resolve("denovkaCreateMediaPlayback"));
    QVERIFY(module.resolve("denovkaCreateBeeper"));
}

void TestInstall::start(QProcess &process)
{
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Czech formats: the task's date reads as d.M.yyyy.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Differs from the program directory on purpose: a file written relative to the working
    // directory would turn up in m_base, where a test looks for a stray denovka.ini.
    process.setWorkingDirectory(m_base.path());
    process.start(m_prefix + QStringLiteral("/bin/denovka"), {});
    QVERIFY(process.waitForStarted());
}

void TestInstall::installedProgramStartsWithItsNameDayFile()
{
    QVERIFY(writeBytes(programFile(QStringLiteral("denovka.zyu")), oldTask));
    QProcess program;
    start(program);
    // The file is read anew on each try until the mark appears or 20 seconds pass.
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(programFile(QStringLiteral("denovka.zyu"))), oldTaskMarked, 20000);
    QCOMPARE(program.state(), QProcess::Running);

    const QList<QByteArray> settings = readBytes(programFile(QStringLiteral("denovka.ini"))).split('\n');
    QVERIFY(settings.size() >= 27);
    // The 27th line holds the path of the name day file. Splitting at the line feed leaves one
    // character of the CRLF ending, which chopped(1) drops. The prefix contains a Czech letter, so
    // the path matches only if it is decoded as Windows-1250.
    QCOMPARE(decodeWindows1250(settings[26].chopped(1)), programFile(QStringLiteral("czech.zyk")));
    QVERIFY(!QFileInfo::exists(m_base.filePath(QStringLiteral("denovka.ini"))));
    program.kill();
    // The process must be gone before the next test changes the same files.
    program.waitForFinished();
}

// The sign above is sound only if a start that stops at a question never writes the task file.
void TestInstall::missingNameDayFileStopsTheStart()
{
    QVERIFY(QFile::remove(programFile(QStringLiteral("czech.zyk"))));
    // Left by the test before, which therefore must have run. Unless it is removed, the wait below
    // would end at once and prove nothing about this start.
    QVERIFY(QFile::remove(programFile(QStringLiteral("denovka.ini"))));
    QVERIFY(writeBytes(programFile(QStringLiteral("denovka.zyu")), oldTask));
    QProcess program;
    start(program);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(programFile(QStringLiteral("denovka.ini"))), 20000);
    // That something doesn't happen can't be polled for, so the start-up pass gets three seconds
    // in which it could have written the task file.
    QTest::qWait(3000);
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(readBytes(programFile(QStringLiteral("denovka.zyu"))), oldTask);
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
