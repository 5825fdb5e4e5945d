/*
 * Checks the desktop entry that starts the program at login: its text, the quoting of its command,
 * its file and the directory it belongs in. entryFor() builds the bytes, create() writes them to
 * entryPath(), read() returns the command of an entry in force or an empty string, and remove()
 * deletes the file. Tests that write point XdgAutorun at a temporary directory, so the user's own
 * entry stays untouched. Only the userDirectory() test changes the environment, and it restores it
 * before comparing.
 */
#include "platform/xdg_autorun.h"
#include "support/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

class TestXdgAutorun : public QObject
{
    Q_OBJECT

private slots:
    void entryStartsTheProgram();
    void execQuotesThePath_data();
    void execQuotesThePath();
    void pathWithALineBreakIsRefused();
    void createReadAndRemove();
    void entrySwitchedOffReadsAsNone_data();
    void entrySwitchedOffReadsAsNone();
    void failedWriteIsReported();
    void userDirectoryFollowsXdgConfigHome_data();
    void userDirectoryFollowsXdgConfigHome();
};

void TestXdgAutorun::entryStartsTheProgram()
{
    // The whole text is compared, so an added, missing or moved key fails here.
    QCOMPARE(XdgAutorun::entryFor(QStringLiteral("/home/eva/.local/lib/denovka/denovka")),
             QByteArray("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Denovka\n"
                        "Exec=\"/home/eva/.local/lib/denovka/denovka\"\n"
                        "Icon=denovka\n"
                        "Terminal=false\n"
                        "X-GNOME-Autostart-enabled=true\n"));
}

void TestXdgAutorun::execQuotesThePath_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QByteArray>("exec");

    // Two layers of escaping apply: quoting the argument turns a quote into \", and the string
    // value then doubles the backslash, which gives \\" in the file. Spaces need only the
    // surrounding quotes.
    QTest::newRow("spaces and a quote") << QString("/home/eva/Moje programy/\"Denovka\"/denovka")
                                        << QByteArray(R"(Exec="/home/eva/Moje programy/\\"Denovka\\"/denovka")");
    // One backslash becomes two by quoting and four by the string escape. A backquote and a dollar
    // get one that is then doubled, so $HOME stays plain text and is not expanded.
    QTest::newRow("backslash, backquote, dollar")
        << QString("/opt/a\\b/`c`/$HOME/denovka") << QByteArray(R"(Exec="/opt/a\\\\b/\\`c\\`/\\$HOME/denovka")");
    // A percent sign would start a field code.
    QTest::newRow("percent") << QString("/opt/100%/denovka") << QByteArray(R"(Exec="/opt/100%%/denovka")");
    // Letters outside ASCII are written as UTF-8, without escapes.
    QTest::newRow("Czech letters") << QString("/home/eva/Plocha/Deník/denovka")
                                   << QString("Exec=\"/home/eva/Plocha/Deník/denovka\"").toUtf8();
}

void TestXdgAutorun::execQuotesThePath()
{
    QFETCH(QString, executable);
    QFETCH(QByteArray, exec);

    const QList<QByteArray> lines = XdgAutorun::entryFor(executable).split('\n');
    QVERIFY(lines.contains(exec));
}

void TestXdgAutorun::pathWithALineBreakIsRefused()
{
    QTemporaryDir config;
    XdgAutorun autorun(config.filePath(QStringLiteral("autostart")));
    // A raw line break would end the Exec line and turn the rest into a key of its own, here one
    // beginning Hidden=true. entryFor() therefore gives nothing, and create() fails without
    // leaving a file.
    QVERIFY(XdgAutorun::entryFor(QStringLiteral("/tmp/a\nHidden=true/denovka")).isEmpty());
    QVERIFY(!autorun.create(QStringLiteral("/tmp/a\nHidden=true/denovka")));
    QVERIFY(!QFile::exists(autorun.entryPath()));
}

void TestXdgAutorun::createReadAndRemove()
{
    QTemporaryDir config;
    // The autostart directory does not exist yet on a fresh account.
    XdgAutorun autorun(config.filePath(QStringLiteral("autostart")));
    // The file name does not depend on the executable, so a later create() replaces the entry
    // instead of adding a second.
    QCOMPARE(autorun.entryPath(), config.filePath(QStringLiteral("autostart/Denovka_ZY.desktop")));
    QCOMPARE(autorun.read(), QString());

    QVERIFY(autorun.create(QStringLiteral("/opt/Denovka 2/denovka")));
    QCOMPARE(readBytes(autorun.entryPath()), XdgAutorun::entryFor(QStringLiteral("/opt/Denovka 2/denovka")));
    // read() returns the Exec value as it stands in the file, with its quotes, and not the bare
    // path.
    QCOMPARE(autorun.read(), QString(R"("/opt/Denovka 2/denovka")"));
    // Only the entry itself is there: the write went through a temporary file.
    QCOMPARE(QDir(config.filePath(QStringLiteral("autostart"))).entryList(QDir::Files),
             QStringList{"Denovka_ZY.desktop"});

    QVERIFY(autorun.create(QStringLiteral("/opt/denovka")));
    QCOMPARE(autorun.read(), QString(R"("/opt/denovka")"));

    autorun.remove();
    QCOMPARE(autorun.read(), QString());
    QVERIFY(!QFile::exists(autorun.entryPath()));
    // Removing an entry that is already gone has to be harmless.
    autorun.remove();
}

void TestXdgAutorun::entrySwitchedOffReadsAsNone_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("read");

    // A comment before the group and spaces around the equals sign are accepted, and the command
    // comes back without them.
    QTest::newRow("an entry of another tool")
        << QByteArray("# made by hand\n[Desktop Entry]\nExec = /opt/denovka\n") << "/opt/denovka";
    QTest::newRow("switched off in GNOME")
        << QByteArray("[Desktop Entry]\nExec=/opt/denovka\nX-GNOME-Autostart-enabled=false\n") << "";
    // The flag stands before the command here and after it in the GNOME row, so the result must
    // not depend on the order of keys.
    QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nHidden=true\nExec=/opt/denovka\n") << "";
    QTest::newRow("no command") << QByteArray("[Desktop Entry]\nExec=\nName=Denovka\n") << "";
    // This Exec belongs to the action's group, so the entry itself has no command.
    QTest::newRow("command in another group")
        << QByteArray("[Desktop Entry]\nName=Denovka\n[Desktop Action New]\nExec=/opt/denovka\n") << "";
    QTest::newRow("no group") << QByteArray("Exec=/opt/denovka\n") << "";
}

void TestXdgAutorun::entrySwitchedOffReadsAsNone()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, read);

    QTemporaryDir config;
    XdgAutorun autorun(config.path());
    writeBytes(autorun.entryPath(), entry);
    // A null QString equals an empty one, so "" in the table matches either.
    QCOMPARE(autorun.read(), read);
}

void TestXdgAutorun::failedWriteIsReported()
{
    QTemporaryDir config;
    XdgAutorun autorun(config.path());
    // A directory where the entry belongs makes the write fail for anyone, root too.
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("Denovka_ZY.desktop")));
    QVERIFY(!autorun.create(QStringLiteral("/opt/denovka")));
    // A temporary file left by the failed write would be listed here; the directory in the way is
    // not, as only files are asked for.
    QCOMPARE(QDir(config.path()).entryList(QDir::Files), QStringList());

    // An autostart "directory" that is a file.
    QTemporaryDir other;
    writeBytes(other.filePath(QStringLiteral("autostart")), "not a directory");
    // The directory cannot be made because a file already has its name.
    QVERIFY(!XdgAutorun(other.filePath(QStringLiteral("autostart"))).create(QStringLiteral("/opt/denovka")));
}

void TestXdgAutorun::userDirectoryFollowsXdgConfigHome_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("directory");

    const QString fallback = QDir::homePath() + QStringLiteral("/.config/autostart");
    QTest::newRow("absolute") << true << "/srv/eva/config"
                              << "/srv/eva/config/autostart";
    // The empty configHome is not used in this row, since the variable is removed rather than set.
    QTest::newRow("unset") << false << "" << fallback;
    QTest::newRow("empty") << true << "" << fallback;
    QTest::newRow("relative, ignored") << true << "config" << fallback;
}

void TestXdgAutorun::userDirectoryFollowsXdgConfigHome()
{
    QFETCH(bool, set);
    QFETCH(QString, configHome);
    QFETCH(QString, directory);

    // qgetenv gives an empty result both for an unset variable and for an empty one, so whether it
    // was set is kept separately.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (set) {
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    // The result is stored and compared only after the variable is restored: a failing QCOMPARE
    // returns at once and would leave the changed value to later tests.
    const QString found = XdgAutorun::userDirectory();
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    QCOMPARE(found, directory);
}

QTEST_GUILESS_MAIN(TestXdgAutorun)
#include "test_xdg_autorun.moc"
