/*
 * Writes sync state and setup files into a temporary directory, reads them back through the
 * loaders and compares the results, and checks which server addresses are refused. State files are
 * tried in good, older, damaged and missing form; a damaged one has to be moved aside with its
 * bytes intact. The slots share no data, so their order does not matter. Qt Test runs a slot once
 * for each row set up by the slot of the same name ending in _data.
 */
#include "core/sync/sync_setup.h"
#include "core/sync/sync_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;

class TestSyncFiles : public QObject
{
    Q_OBJECT

private slots:
    void stateRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("denovka.caldav-state"));
        SyncState state;
        state.calendarUrl = QStringLiteral("https://example.org/cal/");
        // The quotes and the space inside the tag check that it survives the file's own quoting.
        state.calendarTag = QStringLiteral("ctag \"1\"");
        state.recordsDigest = "0a1b";
        state.unsynced = {{QStringLiteral("Porada"), QStringLiteral("opakování s COUNT")}};
        state.entries.append(
            {QStringLiteral("u1@denovka"),
             QStringLiteral("/cal/u1.ics"),
             QStringLiteral("\"7\""),
             {RecordKind::Plan,
              {QStringLiteral("Hory ě"), QString(), QStringLiteral("1.8.2027"), QStringLiteral("9.8.2027")}}});
        QString error;
        QVERIFY(saveSyncState(path, state, &error));
        // The time goes into the new name of a damaged file; this one loads, so the current time
        // will do.
        const SyncStateLoad load = loadSyncState(path, QDateTime::currentDateTime());
        QVERIFY(!load.damaged);
        QCOMPARE(load.state, state);

        // The head alone: all but the entries.
        SyncState head = state;
        // Comparing the whole state with just the entries cleared means the head must also bring
        // the digest and the unsynced list, not only the address and the tag.
        head.entries.clear();
        QCOMPARE(loadSyncStateHead(path).state, head);
    }

    // The one-object file of the first version keeps its entries; its sync-token is no tag.
    void firstVersionStillLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("denovka.caldav-state"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"version":1,"calendar":"https://example.org/cal/","syncToken":"t1","entries":[{"uid":"a",)"
                   R"("href":"/cal/a.ics","etag":"1","kind":"ukol","fields":["n"]}]})");
        // Closing flushes QFile's buffer; loadSyncState is given only the path and could otherwise
        // find the file short.
        file.close();
        const SyncStateLoad load = loadSyncState(path, QDateTime::currentDateTime());
        QVERIFY(!load.damaged);
        QCOMPARE(load.state.calendarUrl, QStringLiteral("https://example.org/cal/"));
        QVERIFY(load.state.calendarTag.isEmpty());
        QCOMPARE(load.state.entries.size(), 1);
        // The head reader gives back an empty state for a version 1 file, although the full load
        // above finds its address.
        QCOMPARE(loadSyncStateHead(path).state, SyncState());
    }

    void damagedStateIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("\x01\x02not json");
        QTest::newRow("cut short") << QByteArray(R"({"version":1,"entries":[{"uid":"a")");
        QTest::newRow("another version") << QByteArray(R"({"version":9,"entries":[]})");
        QTest::newRow("head without entries") << QByteArray(R"({"version":2,"calendar":"/c/"})");
        // An ordinary literal, as the line break between head and entries must be a real one; a
        // raw literal would keep the backslash and the n.
        QTest::newRow("entries cut short") << QByteArray("{\"version\":2}\n[{\"uid\":\"a\"");
        QTest::newRow("entry without fields")
            << QByteArray(R"({"version":1,"entries":[{"uid":"a","href":"/a","kind":"ukol"}]})");
        QTest::newRow("unknown kind") << QByteArray(
            R"({"version":1,"entries":[{"uid":"a","href":"/a","kind":"x","fields":["n"]}]})");
    }

    void damagedStateIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("denovka.caldav-state"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A fixed time makes the new name predictable: 15 June 2027, 12:30:05 becomes the suffix
        // 20270615-123005.
        const QDateTime now(QDate(2027, 6, 15), QTime(12, 30, 5));
        const SyncStateLoad load = loadSyncState(path, now);
        QVERIFY(load.damaged);
        QVERIFY(load.state.entries.isEmpty());
        QVERIFY(!QFile::exists(path));
        QFile kept(path + QStringLiteral(".damaged-20270615-123005"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }

    void missingStateIsEmpty()
    {
        QTemporaryDir dir;
        const SyncStateLoad load = loadSyncState(dir.filePath(QStringLiteral("none")), QDateTime::currentDateTime());
        // A missing file is no failure: not damaged, no error text, just the default state.
        QVERIFY(!load.damaged);
        QVERIFY(load.error.isEmpty());
        QCOMPARE(load.state, SyncState());
    }

    void setupRoundTripHoldsNoPassword()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("denovka.caldav"));
        // Filled by position, so the order must follow the members of SyncSetup; the flags
        // alternate so that two neighbours swapped on the way would show.
        SyncSetup setup{QStringLiteral("https://example.org/"),
                        QStringLiteral("eva"),
                        QStringLiteral("https://example.org/eva/cal/"),
                        true,
                        false,
                        true,
                        15};
        QString error;
        QVERIFY(saveSyncSetup(path, setup, &error));
        QCOMPARE(loadSyncSetup(path, &error), std::optional<SyncSetup>(setup));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().toLower().contains("password"));
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << QStringLiteral("https://cloud.example.org/remote.php/dav/") << true;
        QTest::newRow("http localhost") << QStringLiteral("http://localhost:5232/") << true;
        QTest::newRow("http 127.0.0.1") << QStringLiteral("http://127.0.0.1:5232/") << true;
        QTest::newRow("http ::1") << QStringLiteral("http://[::1]:5232/") << true;
        QTest::newRow("http elsewhere") << QStringLiteral("http://cloud.example.org/") << false;
        // The host has to match as a whole; a test for the prefix localhost would let this one
        // through.
        QTest::newRow("http localhost lookalike") << QStringLiteral("http://localhost.example.org/") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://localhost/") << false;
        QTest::newRow("no host") << QStringLiteral("https:///cal") << false;
        QTest::newRow("garbage") << QStringLiteral("::nonsense") << false;
    }

    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // A reason comes back for a refused address, so no value means allowed.
        QCOMPARE(!refusedAddressReason(address).has_value(), allowed);
    }
};

QTEST_GUILESS_MAIN(TestSyncFiles)
#include "test_sync_files.moc"
