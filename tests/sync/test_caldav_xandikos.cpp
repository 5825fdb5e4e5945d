/*
 * Runs the CalDAV client, and in the last test the installed program, against a live Xandikos
 * server. Each Device stands for one installation with its own records, and the server's phone()
 * commands change the calendar without going through a Device. The tests mostly sync, change one
 * side, sync again, and compare the counts in the outcome's report with what the device and the
 * server then hold. A further sync with counts of zero shows that both sides have settled. The
 * expected lists and counts are exact, so they hold only for a calendar that was empty when the
 * test began.
 */
#include "core/records/record_files.h"
#include "program_directory.h"
#include "sync/caldav_sync.h"
#include "sync_device.h"
#include "xandikos_server.h"

#include <QFileInfo>
#include <QTest>

#include <algorithm>

using namespace denovka;
using namespace denovka::test;

// The sync against a second real server: Xandikos keeps each calendar in a git repository, names
// its principal /user/, quotes its ETags, answers a getctag (the tree's hash) and writes the
// events back in its own property order.
class TestCaldavXandikos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of a data-driven one, so
    // the rows of changeAfterASync do not see each other's events. When the check here fails, the
    // test function or row is skipped.
    void init()
    {
        m_server = std::make_unique<XandikosServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    }

    // Called even when a failed check has left the test early, so no server outlives its test.
    void cleanup() { m_server.reset(); }

    void discoveryFindsTheCalendar_data()
    {
        // The paths are appended to the server's address without a leading slash, so address() has
        // to end in one. The empty path leaves discovery to find the principal and the calendar
        // home from the root.
        QTest::addColumn<QString>("path");
        QTest::newRow("server root") << QString();
        QTest::newRow("principal") << QStringLiteral("user/");
        QTest::newRow("calendar home") << QStringLiteral("user/calendars/");
    }

    void discoveryFindsTheCalendar()
    {
        QFETCH(QString, path);
        SyncSetup setup;
        setup.server = m_server->address() + path;
        setup.user = XandikosServer::user();
        CaldavSync client;
        const auto found = client.discover(setup, XandikosServer::password());
        // discover() returns a variant. The alternative is checked first because std::get on the
        // wrong one would throw instead of failing the check.
        QVERIFY(std::holds_alternative<QList<CalendarInfo>>(found));
        const auto &calendars = std::get<QList<CalendarInfo>>(found);
        // The size check also guards the indexing below, as a failed QCOMPARE returns from the
        // test.
        QCOMPARE(calendars.size(), 1);
        QCOMPARE(calendars[0].url, m_server->calendarUrl());
        QCOMPARE(calendars[0].name, QStringLiteral("calendar"));
    }

    // Records of every kind go there, the phone's event comes here, and a second directory reads
    // them all back as the first has them.
    void firstSyncBothWays()
    {
        Device laptop;
        // One record of each of three kinds, so the sync has to report 3 sent. The phone's event
        // added below is the 1 received.
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
                        anniversary(QStringLiteral("Eva"), QStringLiteral("3.5")),
                        plan(QStringLiteral("Hory"), QStringLiteral("2.8.2027"), QStringLiteral("9.8.2027"))};
        // An empty string from phone() means that the command went through.
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("p1"), QStringLiteral("Kino"),
                                  QStringLiteral("20270701T190000")}),
                 QString());
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 3);
        QCOMPARE(outcome.report.received, 1);
        QCOMPARE(outcome.report.failed, 0);
        // The expected summaries are in alphabetical order, not in the order in which the events
        // reached the server.
        QCOMPARE(phoneSummaries(*m_server),
                 (QStringList{QStringLiteral("Eva"), QStringLiteral("Hory"), QStringLiteral("Kino"),
                              QStringLiteral("Lékař")}));

        // The desktop starts with no records, so all 4 events count as received: the laptop's 3
        // and the phone's 1.
        Device desktop;
        outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.received, 4);
        // The laptop had its own three records before Kino came, while the desktop read all four
        // in one sync, so the order of the two lists may differ. The lists are taken by value, and
        // sorting leaves the devices' own order alone.
        const auto byName = [](QList<SyncRecord> records) {
            std::ranges::sort(records, {}, [](const SyncRecord &record) { return record.name(); });
            return records;
        };
        QCOMPARE(byName(desktop.local), byName(laptop.local));

        // The server's own form of the events is read as what was sent: nothing goes back.
        for (Device *device : {&laptop, &desktop}) {
            outcome = device->sync(*m_server);
            QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
            // No count can be negative, so a sum of 0 means that both are 0.
            QCOMPARE(outcome.report.sent + outcome.report.received, 0);
            QVERIFY(!outcome.localChanged);
        }
    }

    // One change on one side (or on both) after a sync, then a sync: the laptop and the server
    // end with these, and a fresh directory reads the same.
    void changeAfterASync_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("removedHere");
        QTest::addColumn<int>("removedThere");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("summaries");
        // Expected names have the form name:text, as Device::names() gives them. This record is
        // untouched in the edit rows; in the delete rows it is the one removed, so it is missing
        // from their lists.
        const QString dentist = QStringLiteral("Zubař:v poledne");
        QTest::newRow("edit here") << QStringLiteral("edit here") << 1 << 0 << 0 << 0
                                   << QStringList{QStringLiteral("Lékař:odpoledne"), dentist}
                                   << QStringList{QStringLiteral("Lékař"), QStringLiteral("Zubař")};
        QTest::newRow("edit there") << QStringLiteral("edit there") << 0 << 1 << 0 << 0
                                    << QStringList{QStringLiteral("Kardiolog:ráno"), dentist}
                                    << QStringList{QStringLiteral("Kardiolog"), QStringLiteral("Zubař")};
        QTest::newRow("delete here") << QStringLiteral("delete here") << 0 << 0 << 0 << 1
                                     << QStringList{QStringLiteral("Lékař:ráno")}
                                     << QStringList{QStringLiteral("Lékař")};
        QTest::newRow("delete there") << QStringLiteral("delete there") << 0 << 0 << 1 << 0
                                      << QStringList{QStringLiteral("Lékař:ráno")}
                                      << QStringList{QStringLiteral("Lékař")};
        // Neither edit is lost. The server's version takes the place of the record (1 received,
        // Kardiolog:ráno), and the laptop's version lives on as a new record marked as a copy (1
        // sent, with the text odpoledne). Two records therefore become three, with one conflict
        // reported.
        QTest::newRow("edit on both") << QStringLiteral("edit on both") << 1 << 1 << 0 << 0
                                      << QStringList{QStringLiteral("Kardiolog:ráno"),
                                                     QStringLiteral("Lékař (kopie):odpoledne"), dentist}
                                      << QStringList{QStringLiteral("Kardiolog"), QStringLiteral("Lékař (kopie)"),
                                                     QStringLiteral("Zubař")};
    }

    void changeAfterASync()
    {
        QFETCH(QString, change);
        QFETCH(int, sent);
        QFETCH(int, received);
        QFETCH(int, removedHere);
        QFETCH(int, removedThere);
        QFETCH(QStringList, names);
        QFETCH(QStringList, summaries);
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
                        task(QStringLiteral("Zubař"), QStringLiteral("v poledne"))};
        // This first sync gives both sides a common state. Without it the later changes would look
        // like new records instead of edits and deletions.
        QVERIFY(laptop.sync(*m_server).error.isEmpty());

        // The row's change steers the four branches below. The row "edit on both" enters the first
        // two, so both sides change the same record between two syncs.
        if (change == u"edit here" || change == u"edit on both") {
            // Field 1 is the text, so the name stays Lékař and only ráno turns into odpoledne.
            laptop.local[0].fields[1] = QStringLiteral("odpoledne");
        }
        if (change == u"edit there" || change == u"edit on both") {
            // The phone finds the event by its summary and changes only that, which is why the
            // expected record keeps the text ráno.
            QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Lékař"), QStringLiteral("Kardiolog")}),
                     QString());
        }
        if (change == u"delete here") {
            // Zubař was put in second, so this relies on the first sync having left the list in
            // its order. The branch below deletes the same event from the phone's side.
            laptop.local.removeLast();
        }
        if (change == u"delete there") {
            QCOMPARE(m_server->phone({QStringLiteral("delete"), QStringLiteral("Zubař")}), QString());
        }

        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, sent);
        QCOMPARE(outcome.report.received, received);
        QCOMPARE(outcome.report.removedHere, removedHere);
        QCOMPARE(outcome.report.removedThere, removedThere);
        QCOMPARE(outcome.report.failed, 0);
        QCOMPARE(outcome.report.conflicts.size(), change == u"edit on both" ? 1 : 0);
        QCOMPARE(laptop.names(), names);
        QCOMPARE(phoneSummaries(*m_server), summaries);

        // The new directory has no sync state and takes everything from the server, so equal names
        // show that the server holds the same texts, not only the same summaries.
        Device desktop;
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        QCOMPARE(desktop.names(), names);
        // In the row "edit on both" this also shows that the conflict is over: no second copy is
        // made.
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.sent + outcome.report.received + outcome.report.removedHere +
                     outcome.report.removedThere,
                 0);
    }

    // More events than a multiget batch, all new to a second directory: read in one
    // calendar-query, as Xandikos looks up each href of a multiget through the whole calendar.
    void aCalendarLargerThanABatch()
    {
        Device laptop;
        for (int i = 0; i < 250; ++i) {
            laptop.local.append(task(QStringLiteral("Úkol %1").arg(i), QStringLiteral("text %1").arg(i)));
        }
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 250);
        Device desktop;
        // One record of its own makes the desktop's first sync go both ways: 250 received and 1
        // sent.
        desktop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.received, 250);
        QCOMPARE(outcome.report.sent, 1);
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.received, 1);
        // The two lists were filled in different orders, so this comparison counts on names()
        // giving an order that does not depend on that.
        QCOMPARE(laptop.names(), desktop.names());
    }

    // The phone's event edited here goes over the server's copy: what the phone added stays.
    void phoneEventKeepsWhatItAdded()
    {
        QCOMPARE(m_server->phone({QStringLiteral("add-rich"), QStringLiteral("r1"), QStringLiteral("Oslava"),
                                  QStringLiteral("20270620T083000")}),
                 QString());
        Device desktop;
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        // Nothing follows the colon because the record's text is empty.
        QCOMPARE(desktop.names(), QStringList{QStringLiteral("Oslava:")});
        // Field 3 is the time. The event was added for 08:30 on 20 June 2027, so only the hour
        // moves and the date stays.
        desktop.local[0].fields[3] = QStringLiteral("18:00:00");
        const SyncOutcome outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1);
        QCOMPARE(outcome.report.failed, 0);
        // Only the first six lines that the phone shows are compared. The start carries the new
        // time, while the location, the category and both alarms are as the phone had set them.
        QCOMPARE(m_server->phone({QStringLiteral("show"), QStringLiteral("r1")}).split(u'\n').mid(0, 6),
                 (QStringList{QStringLiteral("summary Oslava"), QStringLiteral("start 2027-06-20T18:00:00+02:00"),
                              QStringLiteral("location Hospoda U Lípy"), QStringLiteral("categories Rodina"),
                              QStringLiteral("alarm DISPLAY -PT15M"), QStringLiteral("alarm AUDIO -PT1H")}));
    }

    // `denovka --sync` with no calendar named finds it, syncs, and once nothing changes ends at
    // the calendar's getctag without writing a file; a phone's edit is then still found.
    void commandLineEndsAtTheTag()
    {
        ProgramDirectory laptop;
        // The program gets only the server's address, not the calendar's, so the first run below
        // has to discover the calendar by itself.
        QVERIFY(laptop.install(m_server->address()));
        const QString statePath = laptop.path(QStringLiteral("denovka.caldav-state"));
        QString error;
        QVERIFY(saveTaskFile(laptop.path(QStringLiteral("denovka.zyu")),
                             {{QStringLiteral("Lékař"), QStringLiteral("ráno"), QStringLiteral("20.6.2037"),
                               QStringLiteral("8:30:00"), QStringLiteral("0")}},
                             &error));
        const QString nothing =
            QStringLiteral("Synchronizováno: odesláno 0, přijato 0, smazáno zde 0, smazáno na serveru 0.");
        auto [code, out, errors] = laptop.sync(XandikosServer::password());
        QCOMPARE(code, 0);
        QCOMPARE(out, QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
        // The first run changed the calendar by sending the task. This one meets the calendar as
        // that run left it and has nothing to report.
        QCOMPARE(laptop.sync(XandikosServer::password()), std::make_tuple(0, nothing, QString()));
        QFile state(statePath);
        QVERIFY(state.open(QIODevice::ReadOnly));
        // The tag is expected in the first line of the state file, as readLine() stops at the
        // first line break.
        QVERIFY2(state.readLine().contains("ctag "), "Xandikos answers the getctag");
        state.close();

        // The time is taken after the second run, so only the third one is held to leaving the
        // file unwritten.
        const QDateTime written = QFileInfo(statePath).lastModified();
        QCOMPARE(laptop.sync(XandikosServer::password()), std::make_tuple(0, nothing, QString()));
        QCOMPARE(QFileInfo(statePath).lastModified(), written);

        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Lékař"), QStringLiteral("Zubař")}),
                 QString());
        // The rename gives the git tree another hash, so the tag no longer matches and the run has
        // to read the events. The single name left below shows that the task was changed in place,
        // not added beside the old one.
        std::tie(code, out, errors) = laptop.sync(XandikosServer::password());
        QCOMPARE(out, QStringLiteral("Synchronizováno: odesláno 0, přijato 1, smazáno zde 0, smazáno na serveru 0."));
        QCOMPARE(laptop.taskNames(), QStringList{QStringLiteral("Zubař")});
    }

private:
    // Holds the running server of the current test and is null between tests.
    std::unique_ptr<XandikosServer> m_server;
};

// Nothing here needs a window, so the test runs with a QCoreApplication, whose event loop is
// enough for the network replies.
QTEST_GUILESS_MAIN(TestCaldavXandikos)
#include "test_caldav_xandikos.moc"
