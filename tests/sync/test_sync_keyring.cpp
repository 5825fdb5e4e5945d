/*
 * Checks that the sync password goes into a secret store and comes back from it, and that it is
 * written to no file. The sync window saves the password; a second SyncRunner on the same
 * directory and a separate `denovka --sync` process stand for later runs that must find it. One
 * secret service serves the whole class, and its bus address is put into the environment before
 * the first program starts, so child processes inherit it. The last test locks or stops that
 * keyring for good, which makes the order of the tests matter.
 */
#include "gui/sync/sync_runner.h"
#include "radicale_server.h"
#include "secret_service.h"
#include "support/program_with_records.h"
#include "sync_window_driver.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace denovka;
using namespace denovka::test;

namespace {

// Only the third list, the tasks, has an entry, so a first sync with an empty calendar reports
// exactly 1 sent.
const StoredRecords oneTask{{},
                            {},
                            {{QStringLiteral("Zubař"), QStringLiteral("Kartička"), QStringLiteral("24.12.2026"),
                              QStringLiteral("9:05:00"), QStringLiteral("0")}}};

// Compared with the label word for word, so a change to the label's wording has to be made here as
// well.
const QString noStoreText = QStringLiteral("Úložiště hesel není k dispozici, heslo se zadá při každé synchronizaci.");

// The program as installed in its data directory, its sync module beside it, and its sync window open.
struct KeyringProgram : SyncWindowDriver
{
    // Built before the constructor's body runs, which needs the program's directory to exist as
    // the target of the copies.
    ProgramWithRecords program{oneTask};

    KeyringProgram()
    {
        // The executable is copied along with its modules because syncCommand() starts it from
        // this directory. The copies are in place before the action below opens the sync window.
        for (const QString &name :
             {QStringLiteral("denovka"), QStringLiteral("denovka_ical.so"), QStringLiteral("denovka_sync.so")}) {
            QFile::copy(QStringLiteral(DENOVKA_PROGRAM_DIR "/") + name, program.env.directory.filePath(name));
        }
        program.action("calendarSync")->trigger();
        // The window belongs to the program and is found by its object name, so the pointer is
        // good only while `program` lives.
        window = program.window().findChild<QWidget *>(QStringLiteral("syncWindow"));
    }

    // A widget counts as visible only while its window is shown too, so this needs the sync window
    // open.
    bool noStoreShown() const { return child<QLabel>("secretStoreLabel")->isVisible(); }

    // Exit code and output of `denovka --sync`, no password given: it comes from the store.
    std::pair<int, QString> syncCommand() const
    {
        QProcess command;
        // Takes in the bus address and the folders that initTestCase() has put into this process's
        // environment. Only the runtime directory is changed, to the program's own directory.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.env.directory.path());
        command.setProcessEnvironment(environment);
        command.start(program.env.executable(), {QStringLiteral("--sync")});
        // Closes the command's standard input, so a read from it ends at once instead of waiting
        // for a password.
        command.closeWriteChannel();
        command.waitForFinished(60000);
        // Standard output comes first and the error output after it, in one trimmed string, so a
        // test can compare the message without knowing which stream carried it.
        return {command.exitCode(),
                QString::fromUtf8(command.readAllStandardOutput() + command.readAllStandardError()).trimmed()};
    }
};

// The attributes under which the program's password for the server's user lies.
QStringList passwordAttributes(const RadicaleServer &server)
{
    // Names and values alternate: the attribute server has the value Denovka, and the attribute
    // user has the user's name, an @ and the server's address. They have to equal what the program
    // stores, or the lookup finds nothing.
    return {QStringLiteral("server"), QStringLiteral("Denovka"), QStringLiteral("user"),
            RadicaleServer::user() + u'@' + server.address()};
}

// The files below `directory` that hold `text`.
QStringList filesHolding(const QString &directory, const QString &text)
{
    QStringList holding;
    // Hidden files and all subdirectories are searched as well, since a password could end up in a
    // settings file there.
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8())) {
            holding.append(file.fileName());
        }
    }
    return holding;
}

} // namespace

class TestSyncKeyring final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedPasswordServesTheCommand();
    void laterRunFindsThePassword();
    void changedPasswordReplacesTheStoredOne();
    // Qt Test runs the slots in the order they are declared, so this pair has to stay last: it
    // leaves no usable keyring to a test after it.
    void unusableStoreAsksEachRun_data();
    void unusableStoreAsksEachRun();

private:
    // Shared by all tests and started once, so passwords stored by one test are still there in the
    // next.
    SecretService m_service;
    QTemporaryDir m_config;
};

// The program and every tool it starts meet this test's own keyring, on a bus of its own; what
// QSettings or a fallback would write goes into a folder of the test's, searched like the data.
void TestSyncKeyring::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.error()));
    // The address is known only once the service has started, and it must be set before a program
    // is created, as that program would otherwise look for another bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_service.busAddress().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_config.path().toUtf8());
}

void TestSyncKeyring::savedPasswordServesTheCommand()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    KeyringProgram keyring;
    QVERIFY(keyring.found(server));
    keyring.click("saveButton");
    // Saving returns before the password has reached the store, so the test waits for the secret
    // to appear. The comparison below then shows that it is the right one and the only one.
    QVERIFY(QTest::qWaitFor([&] { return !m_service.secrets(passwordAttributes(server)).isEmpty(); }, syncWaitMs));
    QCOMPARE(m_service.secrets(passwordAttributes(server)), QStringList{RadicaleServer::password()});
    QVERIFY(!keyring.noStoreShown());
    QCOMPARE(filesHolding(keyring.program.env.directory.path(), RadicaleServer::password()), QStringList());
    QCOMPARE(filesHolding(m_config.path(), RadicaleServer::password()), QStringList());

    const auto [status, output] = keyring.syncCommand();
    // The output is compared before the exit code, so a failing run shows its message.
    QCOMPARE(output, QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
    QCOMPARE(status, 0);
    QVERIFY(server.storedEvents().contains("Zubař"));
    // Searched again because the command has meanwhile run in this directory and may have written
    // files of its own.
    QCOMPARE(filesHolding(keyring.program.env.directory.path(), RadicaleServer::password()), QStringList());
}

// The syncs of a later run, which start from the set-up file alone, take the stored password.
void TestSyncKeyring::laterRunFindsThePassword()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    KeyringProgram keyring;
    QVERIFY(keyring.found(server));
    keyring.click("saveButton");
    QVERIFY(QTest::qWaitFor([&] { return !m_service.secrets(passwordAttributes(server)).isEmpty(); }, syncWaitMs));

    TForm1 &main = keyring.program.window();
    SyncRunner later(nullptr, main.records(), main.writers(), keyring.program.env.clock, keyring.program.env.formats,
                     keyring.program.env.directory.path());
    // The lookup gets its answer only when the event loop runs, so no password can be there right
    // after construction. The wait below lets the loop run.
    QVERIFY(!later.hasPassword());
    QVERIFY(QTest::qWaitFor([&] { return later.hasPassword(); }, syncWaitMs));
    QVERIFY(!later.secretStoreMissing());
    // Called only after the password has arrived, as nobody types one for this runner.
    later.syncNow();
    QVERIFY2(
        QTest::qWaitFor([&] { return later.lastResult().startsWith(QStringLiteral("Synchronizováno")); }, syncWaitMs),
        qPrintable(later.lastResult()));
    QVERIFY(!later.lastFailed());
    QVERIFY(server.storedEvents().contains("Zubař"));
}

void TestSyncKeyring::changedPasswordReplacesTheStoredOne()
{
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    KeyringProgram keyring;
    QVERIFY(keyring.found(server));
    // Saving does not try the password, so the wrong one gets into the store. The command then
    // uses it and is refused with exit code 1, which shows that it really took the stored one.
    keyring.type("passwordEdit", QStringLiteral("stare-heslo"));
    keyring.click("saveButton");
    QVERIFY(QTest::qWaitFor([&] { return !m_service.secrets(passwordAttributes(server)).isEmpty(); }, syncWaitMs));
    const auto [refusedStatus, refused] = keyring.syncCommand();
    QCOMPARE(refused, QStringLiteral("Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo."));
    QCOMPARE(refusedStatus, 1);

    keyring.type("passwordEdit", RadicaleServer::password());
    keyring.click("saveButton");
    // Waiting for any secret would end at once, as the old one is still there. Equality with a
    // list of one also rules out that the new password was stored beside the old one.
    QVERIFY(QTest::qWaitFor(
        [&] { return m_service.secrets(passwordAttributes(server)) == QStringList{RadicaleServer::password()}; },
        syncWaitMs));
    const auto [status, output] = keyring.syncCommand();
    QCOMPARE(status, 0);
    QVERIFY2(output.startsWith(QStringLiteral("Synchronizováno")), qPrintable(output));
    QCOMPARE(filesHolding(keyring.program.env.directory.path(), QStringLiteral("stare-heslo")), QStringList());
}

void TestSyncKeyring::unusableStoreAsksEachRun_data()
{
    QTest::addColumn<bool>("locked");
    // Locked comes first because locking needs a running keyring, which the second row stops.
    QTest::newRow("locked") << true;
    QTest::newRow("gone") << false;
}

// Run last: the keyring stays locked or gone. The window says the store is missing, the password
// typed serves the run, and the command asks for it.
void TestSyncKeyring::unusableStoreAsksEachRun()
{
    QFETCH(bool, locked);
    if (locked) {
        QVERIFY(m_service.lock());
    } else {
        m_service.stopKeyring();
    }
    RadicaleServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    KeyringProgram keyring;
    QVERIFY(keyring.found(server));
    keyring.click("saveButton");
    QVERIFY(QTest::qWaitFor([&] { return keyring.noStoreShown(); }, syncWaitMs));
    QCOMPARE(keyring.child<QLabel>("secretStoreLabel")->text(), noStoreText);

    // The password is still in the window's field, so this sync works without the store.
    keyring.click("syncButton");
    QVERIFY2(
        QTest::qWaitFor([&] { return keyring.result().startsWith(QStringLiteral("Synchronizováno")); }, syncWaitMs),
        qPrintable(keyring.result()));
    QCOMPARE(filesHolding(keyring.program.env.directory.path(), RadicaleServer::password()), QStringList());
    QCOMPARE(filesHolding(m_config.path(), RadicaleServer::password()), QStringList());

    // The next run, which looks the password up, is told the same.
    TForm1 &main = keyring.program.window();
    SyncRunner later(nullptr, main.records(), main.writers(), keyring.program.env.clock, keyring.program.env.formats,
                     keyring.program.env.directory.path());
    // The missing store is waited for first. Only then has the lookup ended, and hasPassword()
    // being false means something.
    QVERIFY(QTest::qWaitFor([&] { return later.secretStoreMissing(); }, syncWaitMs));
    QVERIFY(!later.hasPassword());

    const auto [status, output] = keyring.syncCommand();
    // Exit code 2 stands for no password at hand, unlike the 1 of a refused login. With standard
    // input closed, the command ends instead of waiting for an answer.
    QCOMPARE(status, 2);
    QCOMPARE(output,
             QStringLiteral("Heslo k serveru není uloženo; zadejte je na standardní vstup s --password-stdin."));
}

// Uses a full application object, since the tests open real widgets.
QTEST_MAIN(TestSyncKeyring)
#include "test_sync_keyring.moc"
