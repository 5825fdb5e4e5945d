/*
 * Runs the main window against a temporary directory, a settable clock and a recording prompter,
 * and compares the data files byte for byte after starting, ticking, saving and closing.
 * Constructing the window loads the record files and reports the bad ones; show() then carries out
 * the rest of the start-up, including its first writes. A test therefore puts its input files in
 * place before it constructs the window. Closing writes once more, and how much it writes depends
 * on whether loading left saving on.
 */
#include "gui/app/main_window.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QCloseEvent>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::crlfLines;
using test::readBytes;
using test::writeBytes;

namespace {

// Names only, without the directory. A copy is called after its original plus ".damaged-" and the
// clock's date and time.
QStringList damagedCopies(const QTemporaryDir &directory)
{
    return QDir(directory.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
}

// sendEvent delivers before it returns, so whatever the window writes on closing is on disk when
// this returns.
void closeWindow(TForm1 &window)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
}

// What the last run, the evening before, left.
test::SettingsFileBuilder validSettings(const test::TestEnvironment &env)
{
    // Ten hours and one second before the 10:00:00 on 22.12.2026 at which the tests' clock stands
    // at start.
    return env.settingsFile(QDateTime(QDate(2026, 12, 21), QTime(23, 59, 59)));
}

// The writers bring up index 0 for anniversaries, 1 for tasks and 2 for plans. The widget is
// looked up by object name, so renaming it in the window means changing the string here and in the
// tests that set the index.
int currentTab(TForm1 &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex();
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, except that a slot ending in _data
// supplies the rows for the one it is named after. Every test builds its own environment, so none
// depends on the files of another. The environment is declared before the window, so that the
// window is destroyed first.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesTheFilesAndClosingWritesEveryKind();
    void closingWritesOnlyOnce();
    void settingsAreWrittenOnlyWhenTheyChange();
    void damagedRecordFileIsKeptAsideAndEndsTheProgram();
    void unreadableRecordFileIsNeverWrittenOver();
    void everyFileIsReportedInTheOrderOfTheFiles_data();
    void everyFileIsReportedInTheOrderOfTheFiles();
    void damagedSettingsFileClosesAndOnlyNotesAreWritten();
    void repairedPlansAreWrittenBackOnlyWhileSavingIsOn_data();
    void repairedPlansAreWrittenBackOnlyWhileSavingIsOn();
    void unparsableLastRunDateClosesAfterSavingEverything();
    void failedWriteIsReportedAndTheListKept();
    void writersBringTheirTabToTheFront();
    void secondStartIsAnswered();
};

void TestMainWindowFiles::firstStartCreatesTheFilesAndClosingWritesEveryKind()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();

    const QList<QByteArray> settings = crlfLines(readBytes(env.dataFile(".ini")));
    QCOMPARE(settings.size(), 27);
    QCOMPARE(settings[0], QByteArray("22.12.2026"));
    // The start second is scanned by the first tick: the last run recorded is the second before.
    QCOMPARE(settings[1], QByteArray("9:59:59"));
    QCOMPARE(settings[26], QFile::encodeName(env.directory.path() + "/czech.zyk"));
    QCOMPARE(readBytes(env.dataFile(".zyu")), QByteArray());
    QVERIFY(!QFile::exists(env.dataFile(".zyo")));

    window.records().appendTask(Upominka{"Zubař", "Objednat se", "23.12.2026", "9:05:00", "0"});
    window.records().setNotes(QStringList{"Nákup", "2", "chléb", ""}, {});
    // The tick is called by hand, so the result does not depend on real time: 10:00:00 plus 3600
    // seconds gives the 11:00:00 expected in the settings below.
    env.clock.advanceSeconds(3600);
    window.Timer1Timer();
    window.close();

    // Text is stored with one byte per character, not as UTF-8: ř becomes F8. Every field ends in
    // CR LF, the last one too.
    QCOMPARE(readBytes(env.dataFile(".zyu")), QByteArray("Zuba\xf8\r\nObjednat se\r\n23.12.2026\r\n9:05:00\r\n0\r\n"));
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
    // and the b of "chléb" is one. The empty last note still gives a line end of its own.
    QCOMPARE(readBytes(env.dataFile(".zyo")),
             QByteArray("N\xe1kup\r\n2\r\nchl\xe9"
                        "b\r\n\r\n"));
    QCOMPARE(readBytes(env.dataFile(".zyv")), QByteArray());
    QCOMPARE(readBytes(env.dataFile(".zyp")), QByteArray());
    QCOMPARE(crlfLines(readBytes(env.dataFile(".ini")))[1], QByteArray("11:00:00"));
    QVERIFY(env.prompter.asked().isEmpty());
}

// A second close event must not write again, even when the records have changed since the first.
void TestMainWindowFiles::closingWritesOnlyOnce()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();
    closeWindow(window);
    const QByteArray written = readBytes(env.dataFile(".zyu"));

    // Without a new record the file would hold the same bytes whether or not the second close
    // wrote it.
    window.records().appendTask(Upominka{"Pozdě", "", "vzdy", "8:00:00", "1"});
    closeWindow(window);
    QCOMPARE(readBytes(env.dataFile(".zyu")), written);
}

void TestMainWindowFiles::settingsAreWrittenOnlyWhenTheyChange()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();
    const QString settings = env.dataFile(".ini");
    // A rewrite with equal contents cannot be seen in the bytes, but it would move the
    // modification time from 2000 to the present.
    const QDateTime marked(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    {
        // setFileTime needs an open file, and ReadWrite opens it without truncating as WriteOnly
        // would. The block closes it again before the writer is called.
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(marked, QFileDevice::FileModificationTime));
    }

    // The same last run again leaves the file as it is.
    window.writers().zapsat_cas();
    QCOMPARE(QFileInfo(settings).lastModified().toSecsSinceEpoch(), marked.toSecsSinceEpoch());

    env.clock.advanceSeconds(1);
    window.Timer1Timer();
    window.writers().zapsat_cas();
    QCOMPARE(crlfLines(readBytes(settings))[1], QByteArray("10:00:01"));

    // A file that went away is written again, changed or not; so is one that could not be written.
    QVERIFY(QFile::remove(settings));
    window.writers().ini_uloz();
    QCOMPARE(crlfLines(readBytes(settings)).size(), 27);
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkdir(settings));
    window.writers().ini_uloz();
    // The failure is reported from the event loop, which QTRY_COMPARE keeps running until the box
    // has been asked for.
    QTRY_COMPARE(env.prompter.asked().size(), 1);
    QVERIFY(QDir().rmdir(settings));
    window.writers().ini_uloz();
    QCOMPARE(crlfLines(readBytes(settings))[1], QByteArray("10:00:01"));
}

// One bad record costs the whole list: "dvanáct" is no time of day, so the valid first record is
// dropped as well and lives on only in the copy.
void TestMainWindowFiles::damagedRecordFileIsKeptAsideAndEndsTheProgram()
{
    test::TestEnvironment env;
    const QByteArray damaged("Good\r\ntext\r\nvzdy\r\n12:30:00\r\n0\r\nBad\r\ntext\r\nvzdy\r\ndvanáct\r\n0\r\n");
    writeBytes(env.dataFile(".zyu"), damaged);

    TForm1 window(env.services, env.executable());
    // Already set by the constructor; show() has not been called yet.
    QVERIFY(window.endRequested());
    QVERIFY(window.records().tasks().isEmpty());
    const QStringList copies = damagedCopies(env.directory);
    QCOMPARE(copies, QStringList{"denovka.zyu.damaged-20261222-100000"});
    QCOMPARE(readBytes(env.directory.filePath(copies[0])), damaged);
    QCOMPARE(env.prompter.texts(),
             QStringList{"Soubor denovka.zyu byl poškozen. Všechny záznamy budou smazány a aplikace uzavřena.\n"
                         "Poškozený soubor byl uschován jako denovka.zyu.damaged-20261222-100000."});

    // The rest of the start-up still runs and its write recreates the file.
    window.show();
    QCOMPARE(readBytes(env.dataFile(".zyu")), QByteArray());
}

void TestMainWindowFiles::unreadableRecordFileIsNeverWrittenOver()
{
    test::TestEnvironment env;
    // Something the loader cannot read stands where the notes are; whoever runs the test.
    QVERIFY(QDir().mkdir(env.dataFile(".zyo")));
    const QByteArray tasks("A\r\ntext\r\nvzdy\r\n8:00:00\r\n0\r\n");
    writeBytes(env.dataFile(".zyu"), tasks);

    TForm1 window(env.services, env.executable());
    QVERIFY(window.endRequested());
    QCOMPARE(env.prompter.asked().size(), 1);
    // The text between this beginning and the ending checked below is the reason for the failure,
    // which is left open.
    QVERIFY2(env.prompter.texts()[0].startsWith("Soubor denovka.zyo nelze přečíst: "),
             qPrintable(env.prompter.texts()[0]));
    QVERIFY(env.prompter.texts()[0].endsWith("\nAplikace bude uzavřena."));
    window.show();
    // The tasks were readable, so an unchanged list could be written without a trace. Emptied, it
    // would show in the file if the writers did not hold back.
    window.records().setTasks({});
    window.writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    window.writers().ulozit_pozn();
    QCOMPARE(readBytes(env.dataFile(".zyu")), tasks);
    QVERIFY(QFileInfo(env.dataFile(".zyo")).isDir());
    QCOMPARE(env.prompter.asked().size(), 1);
}

void TestMainWindowFiles::everyFileIsReportedInTheOrderOfTheFiles_data()
{
    QTest::addColumn<int>("goodAnniversaries");
    // A large anniversary file is read on a thread of its own, a small one where it is taken.
    QTest::newRow("small anniversary file") << 1;
    // A good record takes 25 bytes, so 4000 of them put 100,000 bytes in front of the bad one. The
    // reports must keep their order however long that reading takes.
    QTest::newRow("large anniversary file") << 4000;
}

void TestMainWindowFiles::everyFileIsReportedInTheOrderOfTheFiles()
{
    QFETCH(int, goodAnniversaries);
    test::TestEnvironment env;
    writeBytes(env.dataFile(".zyu"), "Bad\r\ntext\r\nvzdy\r\ndvanáct\r\n0\r\n");
    writeBytes(env.dataFile(".zyp"), "Plan\r\ntext\r\nzítra\r\n24.12.2026\r\n");
    QByteArray anniversaries = QByteArray("Good\r\ntext\r\n24.12\r\n3\r\n0\r\n").repeated(goodAnniversaries);
    anniversaries += "Bad\r\ntext\r\nVánoce\r\n3\r\n0\r\n";
    writeBytes(env.dataFile(".zyv"), anniversaries);
    QVERIFY(QDir().mkdir(env.dataFile(".zyo")));

    TForm1 window(env.services, env.executable());
    QVERIFY(window.endRequested());
    const QStringList texts = env.prompter.texts();
    QCOMPARE(texts.size(), 4);
    // A single arg() call fills both places of %1.
    const QString damaged =
        QStringLiteral("Soubor denovka.%1 byl poškozen. Všechny záznamy budou smazány a aplikace uzavřena.\n"
                       "Poškozený soubor byl uschován jako denovka.%1.damaged-20261222-100000.");
    QCOMPARE(texts[0], damaged.arg("zyu"));
    QCOMPARE(texts[1], damaged.arg("zyp"));
    QCOMPARE(texts[2], damaged.arg("zyv"));
    QVERIFY2(texts[3].startsWith("Soubor denovka.zyo nelze přečíst: "), qPrintable(texts[3]));
    QCOMPARE(readBytes(env.directory.filePath("denovka.zyv.damaged-20261222-100000")), anniversaries);
}

// A settings file that is one line short turns saving off: it is moved aside and not recreated,
// and the tasks stay untouched. The notes are the exception and are still written on closing.
void TestMainWindowFiles::damagedSettingsFileClosesAndOnlyNotesAreWritten()
{
    test::TestEnvironment env;
    const QByteArray damaged = validSettings(env).bytes(settingsLineCount - 1);
    writeBytes(env.dataFile(".ini"), damaged);
    // LF line ends would become CR LF on any rewrite.
    const QByteArray tasks("A\ntext\nvzdy\n8:00:00\n0\n");
    writeBytes(env.dataFile(".zyu"), tasks);

    TForm1 window(env.services, env.executable());
    window.show();
    QVERIFY(window.records().noSave());
    QCOMPARE(env.prompter.texts(),
             QStringList{"Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.\n"
                         "Poškozený soubor byl uschován jako denovka.ini.damaged-20261222-100000."});
    QCOMPARE(readBytes(env.directory.filePath("denovka.ini.damaged-20261222-100000")), damaged);

    // The window closes itself from the event loop, after show() has returned. The files are
    // looked at only then, since closing is what writes the notes.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(readBytes(env.dataFile(".zyu")), tasks);
    QVERIFY(!QFile::exists(env.dataFile(".ini")));
    QVERIFY(QFile::exists(env.dataFile(".zyo")));

    // With saving off, a writer asked to show its tab does not do so either: index 3 stays in
    // front instead of 1.
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
    window.writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    QCOMPARE(currentTab(window), 3);
    QCOMPARE(readBytes(env.dataFile(".zyu")), tasks);
}

void TestMainWindowFiles::repairedPlansAreWrittenBackOnlyWhileSavingIsOn_data()
{
    QTest::addColumn<bool>("settingsDamaged");
    QTest::addColumn<bool>("notesUnreadable");
    QTest::newRow("saving on") << false << false;
    QTest::newRow("damaged settings file") << true << false;
    QTest::newRow("unreadable notes file") << false << true;
}

// A plan whose first date, 30.12., is later than its last, 24.12., is loaded with 30.12. for both.
// The warning appears in every row, but the file is replaced, and its old bytes kept, only while
// saving is on.
void TestMainWindowFiles::repairedPlansAreWrittenBackOnlyWhileSavingIsOn()
{
    QFETCH(bool, settingsDamaged);
    QFETCH(bool, notesUnreadable);
    test::TestEnvironment env;
    writeBytes(env.dataFile(".ini"),
               validSettings(env).bytes(settingsDamaged ? settingsLineCount - 1 : settingsLineCount));
    if (notesUnreadable) {
        QVERIFY(QDir().mkdir(env.dataFile(".zyo")));
    }
    const QByteArray reversed("Chata\r\nv\xFDlet\r\n30.12.2026\r\n24.12.2026\r\n");
    writeBytes(env.dataFile(".zyp"), reversed);
    const QString kept = env.dataFile(".zyp.damaged-20261222-100000");
    const QString warning = "V plánu Chata jsou špatně nastavena data (první datum je pozdější než první). První datum "
                            "bude uvedeno i jako poslední.";

    {
        TForm1 window(env.services, env.executable());
        window.show();
        QVERIFY(env.prompter.texts().contains(warning));
        // No copy is made here, because the original stays in its place with the reversed dates.
        if (settingsDamaged || notesUnreadable) {
            QVERIFY(window.records().noSave());
            QCOMPARE(readBytes(env.dataFile(".zyp")), reversed);
            QVERIFY(!QFileInfo::exists(kept));
            return;
        }
        QVERIFY(
            env.prompter.texts().contains("Poškozený soubor byl uschován jako denovka.zyp.damaged-20261222-100000."));
        QCOMPARE(readBytes(kept), reversed);
        QCOMPARE(readBytes(env.dataFile(".zyp")), QByteArray("Chata\r\nv\xFDlet\r\n30.12.2026\r\n30.12.2026\r\n"));
        QVERIFY(!window.records().plansUnsaved());
        // Writing back the repair does not bring the plans tab, index 2, to the front.
        QCOMPARE(currentTab(window), 0);
    }
    // The next start finds nothing to repair.
    env.prompter.clear();
    TForm1 window(env.services, env.executable());
    window.show();
    QVERIFY(!env.prompter.texts().contains(warning));
}

// Unlike a file that is too short, one with all its lines but an unreadable date leaves saving on.
// The program still closes, yet it writes everything on the way, and the new settings file carries
// today's date.
void TestMainWindowFiles::unparsableLastRunDateClosesAfterSavingEverything()
{
    test::TestEnvironment env;
    const QByteArray damaged = validSettings(env).set(SettingsLine::last_run_date, "včera").bytes();
    writeBytes(env.dataFile(".ini"), damaged);

    TForm1 window(env.services, env.executable());
    window.show();
    QVERIFY(!window.records().noSave());
    QCOMPARE(env.prompter.texts(),
             QStringList{"Soubor denovka.ini je poškozen. Aby byla chyba odstraněna, bude program uzavřen.\n"
                         "Poškozený soubor byl uschován jako denovka.ini.damaged-20261222-100000."});
    QCOMPARE(readBytes(env.directory.filePath("denovka.ini.damaged-20261222-100000")), damaged);

    QTRY_VERIFY(!window.isVisible());
    const QList<QByteArray> rewritten = crlfLines(readBytes(env.dataFile(".ini")));
    QCOMPARE(rewritten.size(), 27);
    QCOMPARE(rewritten[0], QByteArray("22.12.2026"));
    QVERIFY(QFile::exists(env.dataFile(".zyo")));
}

void TestMainWindowFiles::failedWriteIsReportedAndTheListKept()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();
    window.records().appendTask(Upominka{"A", "", "vzdy", "8:00:00", "0"});
    // A directory in the file's place makes every write fail, whoever runs the test.
    QVERIFY(QFile::remove(env.dataFile(".zyu")));
    QVERIFY(QDir().mkdir(env.dataFile(".zyu")));

    // Drops anything asked during the start, so that the one box counted below belongs to this
    // write.
    env.prompter.clear();
    window.writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    // The box comes from the event loop, after whatever the write was part of.
    QVERIFY(env.prompter.asked().isEmpty());
    QTRY_COMPARE(env.prompter.asked().size(), 1);
    QVERIFY2(env.prompter.asked()[0].text.startsWith("Soubor denovka.zyu nelze uložit: "),
             qPrintable(env.prompter.asked()[0].text));
    QCOMPARE(env.prompter.asked()[0].icon, QMessageBox::Warning);
    // The record that could not be saved is still in memory, so a later write can store it.
    QCOMPARE(window.records().tasks().size(), 1);
}

// Each writer is called while another tab is in front, so the index compared shows a real switch.
// The notes writer takes no such argument and is checked with its own tab already in front.
void TestMainWindowFiles::writersBringTheirTabToTheFront()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();
    window.writers().ulozit_plan(FileWriters::TabAfterWrite::Show);
    QCOMPARE(currentTab(window), 2);
    window.writers().ulozit_up(FileWriters::TabAfterWrite::Show);
    QCOMPARE(currentTab(window), 1);
    window.writers().ulozit_vyr(FileWriters::TabAfterWrite::Show);
    QCOMPARE(currentTab(window), 0);
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
    window.writers().ulozit_pozn();
    QCOMPARE(currentTab(window), 3);
    // A write that does not ask for its tab leaves the one in front, and still writes.
    window.records().setTasks({Upominka{"Porada", "Zasedačka", "vzdy", "8:00:00", "0"}});
    for (const auto write : {&FileWriters::ulozit_up, &FileWriters::ulozit_vyr, &FileWriters::ulozit_plan}) {
        (window.writers().*write)(FileWriters::TabAfterWrite::Keep);
        QCOMPARE(currentTab(window), 3);
    }
    QVERIFY(test::readBytes(env.dataFile(".zyu")).contains("Porada"));
}

// A further start is answered by the running window: it comes back from being minimized and
// explains itself. The box is asked for within the call, so no waiting is needed here.
void TestMainWindowFiles::secondStartIsAnswered()
{
    test::TestEnvironment env;
    TForm1 window(env.services, env.executable());
    window.show();
    window.showMinimized();
    window.answerSecondStart();

    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QCOMPARE(env.prompter.asked().size(), 1);
    const Prompt &prompt = env.prompter.asked()[0];
    QCOMPARE(prompt.caption, QString("Program již běží"));
    QCOMPARE(prompt.text,
             QString("Jedna instance programu Denovka je již spuštěna, a proto není možné spustit "
                     "další instanci. \nNyní jste přepnuti do původní instance programu."));
    QCOMPARE(prompt.icon, QMessageBox::Information);
    QCOMPARE(prompt.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestMainWindowFiles)
#include "test_main_window_files.moc"
