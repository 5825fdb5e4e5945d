/*
 * Starts the program's windows over settings, record files and links that are damaged, unreadable
 * or missing, and checks the messages, the files left on disk and whether the main window shows.
 * Each test that needs bad input puts it in place before it builds ApplicationWindows, and
 * showAtStart() then tells whether the program goes on. A fatal line in otherwise readable
 * settings still gives true there, and the window closes itself only later, so those tests wait
 * for it in the event loop. The start, centring and name-day cases at the end use good input.
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// Gives bare file names, which callers join with the environment's directory before reading.
// QDir::Files leaves directories out.
QStringList damagedCopies(const test::TestEnvironment &env)
{
    return QDir(env.directory.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
}

// A failure here marks the test as failed but returns only from this helper; the calling test runs
// on.
void writeTasks(const test::TestEnvironment &env, const TaskList &tasks)
{
    QString error;
    QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
}

} // namespace

// Starts with bad input from outside: the program either runs with every writer working, or ends
// without showing a window that would save nothing.
class TestBadStart : public QObject
{
    Q_OBJECT

private slots:
    void damagedSettingsEndTheProgramBeforeItShows_data();
    void damagedSettingsEndTheProgramBeforeItShows();
    void fatalSettingsLineKeepsTheFileAsFound();
    void fatalSettingsLineStillDeletesOldRecords();
    void unreadableRecordFileShowsNoMissedAlerts();
    void unusableSettingsFileGivesOneMessage();
    void recordFilesThatCannotBeCreatedEndTheProgram();
    void unresolvableLinkInPlaceOfADataFileIsKept_data();
    void unresolvableLinkInPlaceOfADataFileIsKept();
    void nameDayFileInADirectoryOutsideWindows1250();
    void mainWindowStartsCentred();
};

void TestBadStart::damagedSettingsEndTheProgramBeforeItShows_data()
{
    QTest::addColumn<QByteArray>("settings");
    // Serves only to build the bytes of the rows; the test itself starts in an environment of its
    // own.
    const test::TestEnvironment env;
    const test::SettingsFileBuilder valid = env.settingsFile(env.clock.now());
    QByteArray twentyEight = valid.bytes();
    // A valid file has 27 lines, so one more makes 28, and bytes(26) below leaves one out.
    twentyEight.append("navíc\r\n");
    QTest::newRow("26 lines") << valid.bytes(26);
    QTest::newRow("28 lines") << twentyEight;
    QTest::newRow("empty") << QByteArray();
    // 27 bytes, one for each line wanted, but a CR without its LF does not end a line here.
    QTest::newRow("CR only") << QByteArray(27, '\r');
}

void TestBadStart::damagedSettingsEndTheProgramBeforeItShows()
{
    QFETCH(QByteArray, settings);
    test::TestEnvironment env;
    writeBytes(env.dataFile(".ini"), settings);
    // One task takes five CRLF lines. The bytes are compared after the start, so even a rewrite
    // with the same meaning would show.
    const QByteArray tasks("A\r\ntext\r\nvzdy\r\n8:00:00\r\n0\r\n");
    writeBytes(env.dataFile(".zyu"), tasks);
    // A usable answer lies ready, so a name-day dialog opened by mistake would succeed quietly;
    // the check that nothing was asked catches it.
    env.filePicker.answer(env.directory.filePath(QStringLiteral("czech.zyk")));

    ApplicationWindows windows(env.services, env.executable());
    QVERIFY(!windows.mainWindow().showAtStart());
    QVERIFY(!windows.mainWindow().isVisible());

    // The damage message and nothing else: no name-day file dialog, no settings written.
    QCOMPARE(env.prompter.texts().size(), 1);
    QVERIFY(env.prompter.texts()[0].startsWith(
        QStringLiteral("Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.")));
    QVERIFY(env.filePicker.asked().isEmpty());
    // The damaged file is moved aside, not lost: its old name is free and exactly one copy holds
    // the same bytes.
    QVERIFY(!QFile::exists(env.dataFile(".ini")));
    QCOMPARE(damagedCopies(env).size(), 1);
    QCOMPARE(readBytes(env.directory.filePath(damagedCopies(env)[0])), settings);
    // Only the notes are written.
    QCOMPARE(readBytes(env.dataFile(".zyu")), tasks);
    QVERIFY(QFile::exists(env.dataFile(".zyo")));
}

void TestBadStart::fatalSettingsLineKeepsTheFileAsFound()
{
    test::TestEnvironment env;
    // Line 27 names a file that is gone, so the name-day loader asks for one and writes the settings.
    const QByteArray found = env.settingsFile(env.clock.now())
                                 .set(SettingsLine::last_run_time, QStringLiteral("pozdě"))
                                 .set(SettingsLine::name_day_file, env.directory.filePath(QStringLiteral("gone.zyk")))
                                 .bytes();
    writeBytes(env.dataFile(".ini"), found);
    // An existing file, so the name-day loader can finish its work and get as far as writing the
    // settings.
    env.filePicker.answer(env.directory.filePath(QStringLiteral("czech.zyk")));

    ApplicationWindows windows(env.services, env.executable());
    QCOMPARE(env.filePicker.asked().size(), 1);
    // True although the settings are fatal: the window closes by itself afterwards, hence
    // QTRY_VERIFY below, which runs the event loop while it waits.
    QVERIFY(windows.mainWindow().showAtStart());
    QCOMPARE(damagedCopies(env).size(), 1);
    QCOMPARE(readBytes(env.directory.filePath(damagedCopies(env)[0])), found);
    QTRY_VERIFY(!windows.mainWindow().isVisible());
}

void TestBadStart::fatalSettingsLineStillDeletesOldRecords()
{
    test::TestEnvironment env;
    env.settingsFile(env.clock.now())
        .set(SettingsLine::last_run_date, QStringLiteral("včera"))
        .set(SettingsLine::delete_ask, QStringLiteral("false"))
        .write(env.dataFile(".ini"));
    // The environment's clock has to lie between the two dates: 1.12.2026 is then past and
    // 1.12.2027 still to come, so only "Staré" may go.
    writeTasks(env, {{"Staré", "", "1.12.2026", "9:00:00", "1"}, {"Nové", "", "1.12.2027", "9:00:00", "0"}});

    ApplicationWindows windows(env.services, env.executable());
    QVERIFY(windows.mainWindow().showAtStart());
    QTRY_VERIFY(!windows.mainWindow().isVisible());
    // Read back from the disk after the window has closed, so the deletion must have reached the
    // file and not just the list in memory.
    const RecordLoad<Upominka> left = loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now());
    QCOMPARE(left.records.size(), 1);
    QCOMPARE(left.records[0].name, QStringLiteral("Nové"));
}

void TestBadStart::unreadableRecordFileShowsNoMissedAlerts()
{
    test::TestEnvironment env;
    // The last run lies a full day back, so the 9:00:00 task fell due in between and there would
    // be a missed alert to show.
    env.settingsFile(env.clock.now().addDays(-1)).write(env.dataFile(".ini"));
    writeTasks(env, {{"Zmeškaný", "", "vzdy", "9:00:00", "0"}});
    // A directory in the file's place cannot be read as a file by any user, whereas root would get
    // past missing permissions.
    QVERIFY(QDir().mkdir(env.dataFile(".zyp")));

    ApplicationWindows windows(env.services, env.executable());
    QVERIFY(!windows.mainWindow().showAtStart());
    QCOMPARE(env.prompter.texts().size(), 1);
    QVERIFY(env.prompter.texts()[0].startsWith(QStringLiteral("Soubor denovka.zyp nelze přečíst")));
    QVERIFY(!windows.mainWindow().isVisible());
}

void TestBadStart::unusableSettingsFileGivesOneMessage()
{
    test::TestEnvironment env;
    QVERIFY(QDir().mkdir(env.dataFile(".ini")));
    writeTasks(env, {{"A", "", "vzdy", "8:00:00", "0"}});

    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    // Unreadable settings do not end the program, unlike an unreadable record file; it runs on
    // built-in values, such as the "grass" skin below.
    QVERIFY(window.showAtStart());
    QCOMPARE(env.prompter.texts().size(), 1);
    QVERIFY(env.prompter.texts()[0].startsWith(QStringLiteral("Soubor denovka.ini nelze přečíst")));
    QVERIFY(env.filePicker.asked().isEmpty());
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::skin), QStringLiteral("grass"));

    // The records are written as ever; the settings are not tried again every minute.
    window.records().appendTask({"B", "", "vzdy", "9:00:00", "0"});
    window.writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    env.clock.advanceSeconds(59);
    // Neither this tick nor the closing may bring a second message about the settings; the count
    // below must still be one.
    window.Timer1Timer();
    window.close();
    QCOMPARE(env.prompter.texts().size(), 1);
    // "A" from before the start and "B" added in the run, so the tasks were saved despite the
    // unusable settings.
    QCOMPARE(loadTaskFile(env.dataFile(".zyu"), env.formats, env.clock.now()).records.size(), 2);
}

void TestBadStart::recordFilesThatCannotBeCreatedEndTheProgram()
{
    test::TestEnvironment env;
    // A data directory that is not there stops the creation for any user, root included.
    const QString executable = env.directory.filePath(QStringLiteral("missing/denovka"));

    ApplicationWindows windows(env.services, executable);
    QVERIFY(!windows.mainWindow().showAtStart());
    // One box per record file, in the order of loading; the settings are not read once the end is known.
    QStringList expected;
    for (const char *extension : {".zyu", ".zyp", ".zyv"}) {
        expected.append(QStringLiteral("Soubor denovka%1 nelze vytvořit: Soubor nebo adresář neexistuje\n"
                                       "Aplikace bude uzavřena.")
                            .arg(QLatin1String(extension)));
    }
    // Comparing the whole list also rules out a further box, such as one for the notes or the
    // settings.
    QCOMPARE(env.prompter.texts(), expected);
    QVERIFY(env.filePicker.asked().isEmpty());
    // The program must not create the missing directory on its own.
    QVERIFY(!QFile::exists(env.directory.filePath(QStringLiteral("missing"))));
}

void TestBadStart::unresolvableLinkInPlaceOfADataFileIsKept_data()
{
    QTest::addColumn<QString>("extension");
    // True makes a link that points to itself, false one that points to a name that does not
    // exist.
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("message");
    const QString ends = QStringLiteral("\nAplikace bude uzavřena.");
    const QString loop = QStringLiteral("Příliš mnoho úrovní symbolických odkazů");
    const QString nowhere = QStringLiteral("Soubor nebo adresář neexistuje");
    QTest::newRow("tasks, a loop") << ".zyu" << true << "Soubor denovka.zyu nelze přečíst: " + loop + ends;
    QTest::newRow("plans, a link to nothing")
        << ".zyp" << false << "Soubor denovka.zyp nelze přečíst: " + nowhere + ends;
    QTest::newRow("notes, a loop") << ".zyo" << true << "Soubor denovka.zyo nelze přečíst: " + loop + ends;
    // Without the closing sentence of the other rows, because the program runs on without its
    // settings.
    QTest::newRow("settings, a loop") << ".ini" << true << "Soubor denovka.ini nelze přečíst: " + loop;
}

// Like a FIFO in the file's place: reported, and nothing written over it.
void TestBadStart::unresolvableLinkInPlaceOfADataFileIsKept()
{
    QFETCH(QString, extension);
    QFETCH(bool, loop);
    QFETCH(QString, message);
    test::TestEnvironment env;
    // The settings row keeps the place free, since QFile::link fails where a file already exists.
    if (extension != ".ini") {
        env.settingsFile(env.clock.now()).write(env.dataFile(".ini"));
    }
    const QString file = env.dataFile(extension);
    const QString target = loop ? file : env.directory.filePath(QStringLiteral("nowhere"));
    QVERIFY(QFile::link(target, file));

    {
        // The inner block destroys the windows before the link is checked, so anything written on
        // the way out counts too.
        ApplicationWindows windows(env.services, env.executable());
        // Where the program runs on, a new record, a save and a closing give the writers every
        // chance to replace the link.
        if (windows.mainWindow().showAtStart()) {
            windows.mainWindow().records().appendTask({"A", "", "vzdy", "8:00:00", "0"});
            windows.mainWindow().writers().ulozit_up(FileWriters::TabAfterWrite::Show);
            windows.mainWindow().close();
        }
        QVERIFY(!env.prompter.texts().isEmpty());
        // Only the first message is fixed; later attempts to write may add others.
        QCOMPARE(env.prompter.texts()[0], message);
    }
    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    // exists() follows links. In the row with a link to nothing this shows that no file was
    // created through the link; a loop leads to no file either way.
    QVERIFY(!QFile::exists(target));
}

void TestBadStart::nameDayFileInADirectoryOutsideWindows1250()
{
    QTemporaryDir root;
    // Neither "ø" nor "日本" has a code in Windows-1250, so the full path could not be stored in
    // that encoding.
    const QString directory = root.filePath(QStringLiteral("kø_日本"));
    QVERIFY(QDir().mkdir(directory));
    test::TestEnvironment env;
    writeBytes(directory + QStringLiteral("/czech.zyk"), readBytes(env.directory.filePath("czech.zyk")));
    const QString executable = directory + QStringLiteral("/denovka");

    // The first start creates the settings and the second reads them back; both must arrive at the
    // same full path.
    for (int start = 0; start < 2; ++start) {
        ApplicationWindows windows(env.services, executable);
        QVERIFY(windows.mainWindow().showAtStart());
        QCOMPARE(windows.mainWindow().settings().getpole_lb3(SettingsLine::name_day_file),
                 directory + QStringLiteral("/czech.zyk"));
        windows.mainWindow().close();
    }
    QCOMPARE(env.prompter.texts().join('|'), QString());
    QCOMPARE(test::crlfLines(readBytes(executable + QStringLiteral(".ini"))).value(26), QByteArray("czech.zyk"));
}

void TestBadStart::mainWindowStartsCentred()
{
    test::TestEnvironment env;
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    QVERIFY(window.showAtStart());
    // The available area leaves out what the desktop reserves, such as a taskbar, so its centre
    // can differ from that of the whole screen.
    const QPoint centre = window.screen()->availableGeometry().center();
    // Measured without the window frame, with at most 4 pixels of |x| + |y| allowed; the message
    // prints the centre actually found.
    QVERIFY2(
        (window.geometry().center() - centre).manhattanLength() <= 4,
        qPrintable(QStringLiteral("%1,%2").arg(window.geometry().center().x()).arg(window.geometry().center().y())));
}

QTEST_MAIN(TestBadStart)
#include "test_bad_start.moc"
