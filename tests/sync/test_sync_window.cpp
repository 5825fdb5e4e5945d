/*
 * Drives the sync window and the program's own SyncRunner in one process against a Radicale
 * server. The tests fill in fields and click buttons, then let the event loop run until a result
 * text, a signal or a stored event shows up. setTimings() makes the timer under test short and the
 * others long, so that a run starts only for the reason being tested. What happened is read in
 * three places: the events on the server, the program's data files, and the texts of the window
 * and the tray icon.
 */
#include "gui/app/tray_icon.h"
#include "gui/sync/sync_menu.h"
#include "gui/sync/sync_runner.h"
#include "radicale_server.h"
#include "support/event_loop.h"
#include "support/program_with_records.h"
#include "sync_window_driver.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace denovka;
using namespace denovka::test;
using namespace std::chrono_literals;

namespace {

// The single task accounts for the 1 sent in the expected results, and localChangeSentAfterAWhile
// copies it as a pattern for a second one.
const StoredRecords oneTask{{},
                            {},
                            {{QStringLiteral("Zubař"), QStringLiteral("Kartička"), QStringLiteral("24.12.2026"),
                              QStringLiteral("9:05:00"), QStringLiteral("0")}}};

// The program with the sync module beside its executable, as installed, and its sync window open.
struct SyncedProgram : SyncWindowDriver
{
    ProgramWithRecords program{oneTask};

    SyncedProgram()
    {
        // Only the sync module is needed here, because the program runs inside the test and no
        // executable is started. The link is made before the action opens the window.
        QFile::link(QStringLiteral(SYNC_MODULE), program.env.directory.filePath(QStringLiteral("denovka_sync.so")));
        program.action("calendarSync")->trigger();
        window = program.window().findChild<QWidget *>(QStringLiteral("syncWindow"));
    }

    // This is the runner that the window's buttons use, not a second one, so timings set on it
    // apply to the clicks.
    SyncRunner &runner() const { return program.windows->syncMenu->runner(); }

    bool synced() const
    {
        // Looks at the text now standing in the window, so it returns at once when an earlier sync
        // has already left such a result. A test that syncs twice has to wait for something else
        // first.
        return QTest::qWaitFor([this] { return result().startsWith(QStringLiteral("Synchronizováno")); }, syncWaitMs);
    }
};

QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty. The tests therefore look for something that
    // must be in the file before they rely on what is not in it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test has its own server and program, so apart from the environment set in initTestCase()
// they do not depend on each other.
class TestSyncWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findSaveAndSync();
    void wrongPasswordChangesNothing();
    void plainHttpElsewhereRefused();
    void phoneEventArrivesWithoutASecondRun();
    void openModalWindowHoldsTheResult();
    void localChangeSentAfterAWhile();
    void serverDownIsQuietAndRetried();
};

// No test may reach the user's own secret store: the session bus is one that does not exist.
void TestSyncWindow::initTestCase()
{
    // With this address the store cannot be reached, so the notice about the missing store has to
    // appear, which the end of findSaveAndSync checks.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/denovka-test-bus");
}

void TestSyncWindow::findSaveAndSync()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    SyncedProgram synced;
    // The pointer is tested first, as findChild() gives null when the window did not open.
    QVERIFY(synced.window && synced.window->isVisible());
    QVERIFY(synced.found(server));
    QCOMPARE(synced.child<QComboBox>("calendarCombo")->currentData().toString(), server.calendarUrl());
    QCOMPARE(synced.child<QLineEdit>("passwordEdit")->echoMode(), QLineEdit::Password);

    synced.child<QSpinBox>("intervalSpin")->setValue(15);
    synced.click("saveButton");
    // Read straight after the click, so saving has to write the set-up file before the click
    // returns.
    const QByteArray setup = fileBytes(synced.program.env.dataFile(QStringLiteral(".caldav")));
    QVERIFY(setup.contains(server.calendarUrl().toUtf8()));
    // The space after the colon is part of the match, so this depends on how the JSON is laid out:
    // 15 set in the spin box must appear as "intervalMinutes": 15.
    QVERIFY(setup.contains("\"intervalMinutes\": 15"));
    QVERIFY(!setup.contains(RadicaleServer::password().toUtf8()));

    synced.click("syncButton");
    QVERIFY2(synced.synced(), qPrintable(synced.result()));
    QCOMPARE(synced.result(),
             QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
    QVERIFY(server.storedEvents().contains("Zubař"));
    // Both files are checked once the sync has run, as the state file comes only with it and the
    // set-up file could have been rewritten.
    for (const QString &extension : {QStringLiteral(".caldav"), QStringLiteral(".caldav-state")}) {
        QVERIFY(!fileBytes(synced.program.env.dataFile(extension)).contains(RadicaleServer::password().toUtf8()));
    }
    // After a successful sync the hint is the bare program name. A failure adds its message, as
    // wrongPasswordChangesNothing shows.
    QCOMPARE(synced.program.window().tray().hint(), QStringLiteral("Denovka"));
    // The answer about the store comes through the event loop, so the label may appear later than
    // the sync's result.
    QVERIFY(QTest::qWaitFor([&] { return synced.child<QLabel>("secretStoreLabel")->isVisible(); }, syncWaitMs));
    QCOMPARE(synced.child<QLabel>("secretStoreLabel")->text(),
             QStringLiteral("Úložiště hesel není k dispozici, heslo se zadá při každé synchronizaci."));
}

void TestSyncWindow::wrongPasswordChangesNothing()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    SyncedProgram synced;
    QVERIFY(synced.found(server));
    // The calendar was found with the right password. Replacing it only now makes the sync itself
    // fail, not the search for the calendar.
    synced.type("passwordEdit", QStringLiteral("spatne"));
    const QByteArray tasks = fileBytes(synced.program.window().dataFiles().tasks);
    // Shows that the bytes kept for the comparison are not empty. Only the ASCII part of Zubař is
    // looked for, so the file's encoding of ř does not matter.
    QVERIFY(tasks.contains("Zuba"));
    synced.click("syncButton");
    const QString refused = QStringLiteral("Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo.");
    QVERIFY2(QTest::qWaitFor([&] { return synced.result() == refused; }, syncWaitMs), qPrintable(synced.result()));
    QVERIFY(server.storedEvents().isEmpty());
    // A refused login must leave no state file, since nothing has been agreed with the server.
    QVERIFY(!QFile::exists(synced.program.env.dataFile(QStringLiteral(".caldav-state"))));
    QCOMPARE(fileBytes(synced.program.window().dataFiles().tasks), tasks);
    QVERIFY(synced.program.window().tray().hint().endsWith(refused));
}

void TestSyncWindow::plainHttpElsewhereRefused()
{
    SyncedProgram synced;
    synced.type("serverEdit", QStringLiteral("http://kalendar.example.org/"));
    synced.type("userEdit", QStringLiteral("eva"));
    // The answer is set before the click because the message is asked while the click is being
    // handled.
    synced.program.env.prompter.answer(QMessageBox::Ok);
    synced.click("saveButton");
    QCOMPARE(synced.program.env.prompter.asked().size(), 1);
    QVERIFY(synced.program.env.prompter.asked().first().text.contains(QStringLiteral("https://")));
    // The set-up is refused as a whole: no file is written, so no later run could use the address.
    QVERIFY(!QFile::exists(synced.program.env.dataFile(QStringLiteral(".caldav"))));
}

void TestSyncWindow::phoneEventArrivesWithoutASecondRun()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    server.phone({QStringLiteral("add"), QStringLiteral("porada@phone"), QStringLiteral("Porada"),
                  QStringLiteral("20270105T090000")});
    SyncedProgram synced;
    // A change of the store's own would start a run at the next turn of the event loop.
    synced.runner().setTimings({.afterChange = 0ms, .minute = 60s, .firstRetry = 60s});
    QVERIFY(synced.found(server));
    synced.click("syncButton");
    QVERIFY2(synced.synced(), qPrintable(synced.result()));
    QCOMPARE(synced.result(),
             QStringLiteral("Synchronizováno: odesláno 1, přijato 1, smazáno zde 0, smazáno na serveru 0."));
    QStringList names;
    for (const Upominka &task : synced.program.window().records().tasks()) {
        names.append(task.name);
    }
    // Sorted because the test does not care where the received task was put in the list.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("Porada"), QStringLiteral("Zubař")}));
    QVERIFY(fileBytes(synced.program.window().dataFiles().tasks).contains("Porada"));
    // Gives a run that was waiting for the event loop its chance to start. Without this, the check
    // that the runner is idle would pass too early.
    drainPostedEvents();
    QVERIFY(!synced.runner().busy());
}

void TestSyncWindow::openModalWindowHoldsTheResult()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    server.phone({QStringLiteral("add"), QStringLiteral("porada@phone"), QStringLiteral("Porada"),
                  QStringLiteral("20270105T090000")});
    SyncedProgram synced;
    QVERIFY(synced.found(server));
    // A dialog that edits a row of the lists, as the record dialogs and info passes do.
    QDialog dialog(&synced.program.window());
    // Application modality blocks the program's other windows, which is the state in which the
    // runner must not touch the records.
    dialog.setWindowModality(Qt::ApplicationModal);
    // The spy is connected before the sync starts, so the signal cannot be missed.
    QSignalSpy held(&synced.runner(), &SyncRunner::heldByModalWindow);
    synced.click("syncButton");
    dialog.show();
    QVERIFY(held.wait(syncWaitMs));
    // The phone's event is held back: the list still has its one task and the runner stays busy
    // until the dialog closes. After that there are 2.
    QCOMPARE(synced.program.window().records().tasks().size(), 1);
    QVERIFY(synced.runner().busy());
    dialog.close();
    QVERIFY2(synced.synced(), qPrintable(synced.result()));
    QCOMPARE(synced.program.window().records().tasks().size(), 2);
}

void TestSyncWindow::localChangeSentAfterAWhile()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    SyncedProgram synced;
    // Only the delay after a change is short, so the second sync can come neither from the minute
    // timer nor from a retry.
    synced.runner().setTimings({.afterChange = 50ms, .minute = 60s, .firstRetry = 60s});
    QVERIFY(synced.found(server));
    synced.click("syncButton");
    QVERIFY(synced.synced());

    Upominka added = oneTask.tasks.first();
    added.name = QStringLiteral("Porada");
    synced.program.window().records().appendTask(added);
    // The server is asked first because the result of the first sync is still in the window and
    // would satisfy synced() at once.
    QVERIFY(QTest::qWaitFor([&] { return server.storedEvents().contains("Porada"); }, syncWaitMs));
    QVERIFY(synced.synced());
    QCOMPARE(synced.result(),
             QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
}

void TestSyncWindow::serverDownIsQuietAndRetried()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    SyncedProgram synced;
    // Only the retry is quick, at 200 ms. The sync that succeeds at the end follows from it, as no
    // button is clicked again and no record changes.
    synced.runner().setTimings({.afterChange = 30s, .minute = 60s, .firstRetry = 200ms});
    QVERIFY(synced.found(server));
    // Stopped only now, as finding the calendar needs a running server.
    server.stop();
    synced.click("syncButton");
    QVERIFY2(QTest::qWaitFor([&] { return synced.result().contains(QStringLiteral("není dostupný")); }, syncWaitMs),
             qPrintable(synced.result()));
    // The failure shows in the window and in the tray hint but opens no message box, which would
    // interrupt the user at every failed retry.
    QVERIFY(synced.program.env.prompter.asked().isEmpty());
    QVERIFY(synced.program.window().tray().hint().contains(QStringLiteral("není dostupný")));
    QVERIFY(server.startAgain());
    // The window showed the failure until now, so a result beginning with Synchronizováno can only
    // come from a later run. The tray hint must lose its message as well.
    QVERIFY2(synced.synced(), qPrintable(synced.result()));
    QVERIFY(server.storedEvents().contains("Zubař"));
    QCOMPARE(synced.program.window().tray().hint(), QStringLiteral("Denovka"));
}

QTEST_MAIN(TestSyncWindow)
#include "test_sync_window.moc"
