/*
 * Runs the sync client, and the command-line program around it, against a real Radicale server,
 * with the server's phone helper standing in for another calendar client. Tests that use Device
 * keep records and state in memory between syncs; those that use ProgramDirectory keep them in
 * files and read the exit code, output and errors. A typical test changes one side, syncs, and
 * then compares the report, the local records and what the server holds. The order of syncs
 * matters: the first one after a device's own writes still lists the calendar, and only a later
 * one can end at its tag.
 */
#include "core/records/record_files.h"
#include "program_directory.h"
#include "radicale_server.h"
#include "sync/caldav_sync.h"
#include "sync_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace denovka;
using namespace denovka::test;

class TestCaldavSync : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no test sees
    // events left by another. If the server doesn't start, the failed check here keeps the test
    // itself from running.
    void init()
    {
        m_server = std::make_unique<RadicaleServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    }

    void cleanup() { m_server.reset(); }

    // Only the server's address and the login are given; the calendar's own address has to come
    // out of the discovery.
    void discoveryFindsTheCalendar()
    {
        SyncSetup setup;
        setup.server = m_server->address();
        setup.user = RadicaleServer::user();
        CaldavSync client;
        const auto found = client.discover(setup, RadicaleServer::password());
        // The result is a variant, and std::get would throw on the other alternative. QVERIFY
        // returns from the test on failure, so the next line runs only when there is a list.
        QVERIFY(std::holds_alternative<QList<CalendarInfo>>(found));
        const auto &calendars = std::get<QList<CalendarInfo>>(found);
        QCOMPARE(calendars.size(), 1);
        QCOMPARE(calendars[0].url, m_server->calendarUrl());
    }

    // Two data directories and a phone meet on one server and end with the same records.
    void twoDirectoriesAndAPhone()
    {
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
                        anniversary(QStringLiteral("Eva"), QStringLiteral("3.5")),
                        plan(QStringLiteral("Hory"), QStringLiteral("2.8.2027"), QStringLiteral("9.8.2027"))};
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("p1"), QStringLiteral("Kino"),
                                  QStringLiteral("20270701T190000")}),
                 QString());
        // The three local records go out and the phone's Kino comes in with the same sync, which
        // gives 3 sent and 1 received.
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 3);
        QCOMPARE(outcome.report.received, 1);
        QCOMPARE(phoneSummaries(*m_server),
                 (QStringList{QStringLiteral("Eva"), QStringLiteral("Hory"), QStringLiteral("Kino"),
                              QStringLiteral("Lékař")}));

        // Starts with no records and no state, so all it has after one sync came from the server.
        Device desktop;
        outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(desktop.names(), laptop.names());

        // Edits on every side: the laptop here, the phone there, the desktop deletes.
        laptop.local[0].fields[1] = QStringLiteral("odpoledne");
        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Kino"), QStringLiteral("Divadlo")}),
                 QString());
        // Only the local record goes; desktop.state still knows it from the last sync, and that is
        // what makes its absence a deletion rather than a record yet to be received.
        desktop.local.removeIf([](const SyncRecord &record) { return record.name() == u"Hory"; });
        // The laptop goes twice. Its first sync sends its edit and fetches the phone's rename, the
        // desktop's then fetches both and sends the deletion, and the laptop's second one learns
        // of that deletion.
        for (Device *device : {&laptop, &desktop, &laptop}) {
            outcome = device->sync(*m_server);
            QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
            QVERIFY(outcome.report.conflicts.isEmpty());
        }
        QCOMPARE(laptop.names(), desktop.names());
        // Divadlo has nothing after the colon because the phone's event was added with a summary
        // and a start but no text.
        QCOMPARE(
            laptop.names(),
            (QStringList{QStringLiteral("Divadlo:"), QStringLiteral("Eva:Eva"), QStringLiteral("Lékař:odpoledne")}));

        // The same record changed on both: both versions stay on both.
        laptop.local[0].fields[1] = QStringLiteral("zde");
        // Makes sure the desktop still holds the common version before it is edited, or the two
        // edits would not conflict. The row is a place in the sorted names, not in desktop.local,
        // so the loop below looks the record up by name.
        const qsizetype row = desktop.names().indexOf(QStringLiteral("Lékař:odpoledne"));
        QVERIFY(row >= 0);
        for (SyncRecord &record : desktop.local) {
            if (record.name() == u"Lékař") {
                record.fields[1] = QStringLiteral("tam");
            }
        }
        // The desktop goes first, so its "tam" is on the server when the laptop arrives with
        // "zde". The laptop finds the conflict: the server's version keeps the name and its own
        // becomes "Lékař (kopie)". The desktop has to sync again to receive that copy.
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.conflicts, QStringList{QStringLiteral("Lékař")});
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        QCOMPARE(laptop.names(), desktop.names());
        QVERIFY(laptop.names().contains(QStringLiteral("Lékař (kopie):zde")));
        QVERIFY(laptop.names().contains(QStringLiteral("Lékař:tam")));

        // Nothing changed: nothing sent, nothing received, nothing rewritten on the server.
        const QByteArray before = m_server->storedEvents();
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
        QVERIFY(!outcome.localChanged);
        // The report only counts records; comparing the stored events as well shows that their
        // text stayed the same.
        QCOMPARE(m_server->storedEvents(), before);
    }

    // Events whose repetition has no counterpart in a record must be reported as unsynced, and
    // neither imported, changed nor deleted, while ordinary records beside them still sync.
    void unrepresentableEventLeftAlone()
    {
        // Repeats every second week; the other event, below, repeats daily but only five times.
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("w2"), QStringLiteral("Sudé týdny"),
                                  QStringLiteral("20270701T190000"), QStringLiteral("FREQ=WEEKLY;INTERVAL=2")}),
                 QString());
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("c5"), QStringLiteral("Pětkrát"),
                                  QStringLiteral("20270701T190000"), QStringLiteral("FREQ=DAILY;COUNT=5")}),
                 QString());
        // Taken before the first sync, so it holds the phone's two events alone.
        const QByteArray before = m_server->storedEvents();
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.unsynced.size(), 2);
        QCOMPARE(laptop.names(), QStringList{QStringLiteral("Lékař:ráno")});
        // The server now holds Lékař as well, yet the result must equal the text from before it
        // was sent, so the argument has to keep that event out of the comparison.
        QCOMPARE(m_server->storedEvents(QStringLiteral("denovka")), before);
        QCOMPARE(phoneSummaries(*m_server),
                 (QStringList{QStringLiteral("Lékař"), QStringLiteral("Pětkrát"), QStringLiteral("Sudé týdny")}));

        // Once nothing changes the sync ends at the calendar's tag and still names both.
        QVERIFY(laptop.sync(*m_server).error.isEmpty());
        // The sync just before followed the laptop's own upload and so was not yet the one to end
        // at the tag; this one is. It fetches no events, so the two unsynced ones must be known
        // from the state.
        outcome = laptop.sync(*m_server);
        QVERIFY(outcome.stateUnchanged);
        QCOMPARE(outcome.report.unsynced.size(), 2);
    }

    // The phone's event edited here: only the edited field changes there, the rest is the phone's.
    void phoneEventKeepsWhatItAdded_data()
    {
        // The field column is an index into a task's fields: 0 is the name, 1 the text, 2 the date
        // and 3 the time. Summary and start are what the phone must show after the edit.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("start");
        const QString emoji = QStringLiteral("Oslava 🎉");
        // Moves the start from 8:30 to 18:00 on the same day; the offset is +02:00 because Prague
        // has summer time in June.
        QTest::newRow("time") << 3 << QStringLiteral("18:00:00") << emoji
                              << QStringLiteral("2027-06-20T18:00:00+02:00");
        QTest::newRow("text") << 1 << QStringLiteral("Přineste dort") << emoji
                              << QStringLiteral("2027-06-20T08:30:00+02:00");
        // The one row that edits the name, and so the one where the phone's summary may lose its
        // emoji.
        QTest::newRow("name") << 0 << QStringLiteral("Párty") << QStringLiteral("Párty")
                              << QStringLiteral("2027-06-20T08:30:00+02:00");
    }

    void phoneEventKeepsWhatItAdded()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, summary);
        QFETCH(QString, start);
        // This event carries a location, a category and two alarms, which the sync has to preserve
        // though the edit doesn't touch them.
        QCOMPARE(m_server->phone({QStringLiteral("add-rich"), QStringLiteral("r1"), QStringLiteral("Oslava 🎉"),
                                  QStringLiteral("20270620T083000")}),
                 QString());
        Device desktop;
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        // The record shows the emoji as "?". When only the time or the text is edited, the phone
        // must still read "Oslava 🎉", so the local form of the name must not be written back over
        // the original summary.
        QCOMPARE(desktop.names(), QStringList{QStringLiteral("Oslava ?:")});
        desktop.local[0].fields[field] = value;
        const SyncOutcome outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        // The edit has to count as one update of the existing event, not as a removal followed by
        // a new event.
        QCOMPARE(outcome.report.sent, 1);
        QCOMPARE(outcome.report.removedThere, 0);
        QCOMPARE(outcome.report.failed, 0);
        // The lines come in a fixed order: summary, start, location, category and the two alarms.
        // value() gives an empty string for a line that isn't there, so a short answer fails the
        // comparison instead of reading out of range.
        const QStringList shown = m_server->phone({QStringLiteral("show"), QStringLiteral("r1")}).split(u'\n');
        QCOMPARE(shown.value(0), QStringLiteral("summary ") + summary);
        QCOMPARE(shown.value(1), QStringLiteral("start ") + start);
        QCOMPARE(shown.mid(2, 4),
                 (QStringList{QStringLiteral("location Hospoda U Lípy"), QStringLiteral("categories Rodina"),
                              QStringLiteral("alarm DISPLAY -PT15M"), QStringLiteral("alarm AUDIO -PT1H")}));

        // What the phone sees is what Denovka sent: nothing comes back, and another device reads
        // the record as this one has it.
        const SyncOutcome again = desktop.sync(*m_server);
        QCOMPARE(again.report.sent + again.report.received, 0);
        Device laptop;
        QVERIFY(laptop.sync(*m_server).error.isEmpty());
        QCOMPARE(laptop.local.size(), 1);
        // After a rename the laptop must read exactly the typed name. In the other rows it is
        // compared with what the desktop holds after its two syncs.
        QCOMPARE(laptop.local[0].fields[field], field == 0 ? value : desktop.local[0].fields[field]);
    }

    // A record of Denovka's renamed here goes out under its new name, once.
    void renamedHereSendsTheNewName()
    {
        Device desktop;
        desktop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        QVERIFY(desktop.sync(*m_server).error.isEmpty());
        desktop.local[0].fields[0] = QStringLiteral("Zubař");
        const SyncOutcome outcome = desktop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1);
        // A single summary shows that the rename changed the event already there; an upload as a
        // new event would have left Lékař beside Zubař.
        QCOMPARE(phoneSummaries(*m_server), QStringList{QStringLiteral("Zubař")});
        Device laptop;
        QVERIFY(laptop.sync(*m_server).error.isEmpty());
        QCOMPARE(laptop.names(), QStringList{QStringLiteral("Zubař:ráno")});
    }

    void wrongPasswordChangesNothing()
    {
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        // With writable false, Device::syncWith copies neither records nor state back, so the
        // laptop stays as it was before the attempt.
        const SyncOutcome outcome = laptop.sync(*m_server, QStringLiteral("spatne"));
        QCOMPARE(outcome.error, QStringLiteral("Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo."));
        QVERIFY(!outcome.writable);
        // No entry may be kept for Lékař, or a later sync with the right password could take it
        // for already sent.
        QVERIFY(laptop.state.entries.isEmpty());
        QVERIFY(phoneSummaries(*m_server).isEmpty());
    }

    // A server gone before the writes: nothing is applied here and nothing lost; the next sync,
    // with the server back, completes.
    void serverDownThenBack()
    {
        Device laptop;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        // The first sync succeeds so that there is a state worth losing: Lékař is known as sent
        // when the server goes away.
        QVERIFY(laptop.sync(*m_server).error.isEmpty());
        laptop.local.append(task(QStringLiteral("Zubař"), QStringLiteral("v poledne")));
        // A copy of the whole state, compared after the failed sync to show that nothing in it
        // moved.
        const SyncState before = laptop.state;
        m_server->stop();
        const SyncOutcome down = laptop.sync(*m_server);
        QVERIFY(down.error.startsWith(QStringLiteral("Server 127.0.0.1 není dostupný")));
        QVERIFY(!down.writable);
        QCOMPARE(laptop.state, before);
        QVERIFY(m_server->startAgain());
        const SyncOutcome back = laptop.sync(*m_server);
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        // Only Zubař is sent. Lékař was uploaded before the stop and both the state and the
        // restarted server still have it, so sending it again would make the count 2.
        QCOMPARE(back.report.sent, 1);
        QCOMPARE(phoneSummaries(*m_server), (QStringList{QStringLiteral("Lékař"), QStringLiteral("Zubař")}));
    }

    // The server goes away after the listing and two writes: what was done is kept, nothing is
    // half-applied, and the next sync completes without doubling anything.
    void serverGoneInTheMiddleOfTheWrites()
    {
        Device laptop;
        for (int i = 0; i < 6; ++i) {
            laptop.local.append(task(QStringLiteral("Úkol %1").arg(i), QStringLiteral("text")));
        }
        QCOMPARE(m_server->phone({QStringLiteral("add"), QStringLiteral("p1"), QStringLiteral("Kino"),
                                  QStringLiteral("20270701T190000")}),
                 QString());
        // Listening on port 0 lets the system pick a free port. The probe is closed at once so
        // that the proxy can listen on the same number.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcess proxy;
        proxy.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(DENOVKA_PROXY_SCRIPT), QString::number(port),
                     QString::number(QUrl(m_server->address()).port()), QStringLiteral("5")});
        // The proxy is a separate process and needs time to come up; its first output is taken as
        // the sign that the sync may start.
        QVERIFY(proxy.waitForReadyRead(10000));

        SyncSetup setup;
        setup.server = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        setup.user = RadicaleServer::user();
        // Keeps the path of the calendar but puts it under the proxy's host and port, so that
        // requests for the calendar go through the proxy and not straight to the server.
        setup.calendar = QUrl(setup.server).resolved(QUrl(m_server->calendarUrl()).path()).toString();
        CaldavSync client;
        const SyncOutcome broken =
            client.sync({setup, RadicaleServer::password(), laptop.state, {}, laptop.local, syncContext});
        proxy.waitForFinished(10000);
        QVERIFY(broken.error.startsWith(QStringLiteral("Server 127.0.0.1 není dostupný")));
        // Unlike a refused login or a server that was down from the start, a sync broken off
        // halfway reports an error and still has results to keep.
        QVERIFY(broken.writable);
        // Two tasks sent and four failed make up the six local ones; the one received is the
        // phone's Kino.
        QCOMPARE(broken.report.sent, 2);
        QCOMPARE(broken.report.failed, 4);
        QCOMPARE(broken.report.received, 1);
        // Takes over records and state by hand, as Device::syncWith does after a writable outcome.
        // Without this the next sync would not know which writes had succeeded.
        laptop.local = broken.local;
        laptop.state = broken.state;
        // Two sent tasks and Kino. The four that failed have no entry, which is how the next sync
        // sees that they still have to go out.
        QCOMPARE(laptop.state.entries.size(), 3);

        // The state was kept under the calendar's address at the proxy, while the next sync goes
        // to the server directly. Both are the same calendar, so the address is changed to let the
        // three entries count there.
        laptop.state.calendarUrl = m_server->calendarUrl();
        const SyncOutcome done = laptop.sync(*m_server);
        QVERIFY2(done.error.isEmpty(), qPrintable(done.error));
        // Just the four that failed before: 6 - 2 = 4. A higher count would mean that a finished
        // write was repeated.
        QCOMPARE(done.report.sent, 4);
        QCOMPARE(done.report.received, 0);
        QStringList expected{QStringLiteral("Kino")};
        for (int i = 0; i < 6; ++i) {
            expected.append(QStringLiteral("Úkol %1").arg(i));
        }
        expected.sort();
        QCOMPARE(phoneSummaries(*m_server), expected);
        // The six tasks and Kino, each once.
        QCOMPARE(laptop.local.size(), 7);
    }

    // The rows share the clock time 8:30 and differ in how it must be written. The zones that are
    // UTC by another name take the "Z" form. London needs its zone's name, because in June it is
    // an hour ahead of UTC and 083000Z would mean 9:30 there.
    void timedTaskInEachZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("UTC") << QStringLiteral("UTC") << QByteArray("DTSTART:20270620T083000Z");
        QTest::newRow("Etc/UTC") << QStringLiteral("Etc/UTC") << QByteArray("DTSTART:20270620T083000Z");
        QTest::newRow("GMT") << QStringLiteral("GMT") << QByteArray("DTSTART:20270620T083000Z");
        QTest::newRow("London") << QStringLiteral("Europe/London")
                                << QByteArray("DTSTART;TZID=Europe/London:20270620T083000");
        QTest::newRow("Prague") << QStringLiteral("Europe/Prague")
                                << QByteArray("DTSTART;TZID=Europe/Prague:20270620T083000");
    }

    // A timed task reaches the server in a valid form in every zone, as an export writes it, and
    // comes to another directory in the same zone at its own time.
    void timedTaskInEachZone()
    {
        QFETCH(QString, zone);
        QFETCH(QByteArray, start);
        Device laptop;
        // Each Device has its own copy of syncContext, so the zone set here does not reach other
        // devices or tests.
        laptop.zoned.timeZoneId = zone;
        laptop.local = {task(QStringLiteral("Lékař"), QStringLiteral("ráno"))};
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1);
        const QByteArray stored = m_server->storedEvents();
        // The line ending belongs to the match: without it the Prague or London value would also
        // be found in a line that goes on with a "Z".
        QVERIFY2(stored.contains(start + "\r\n"), stored.constData());
        // Looks for a time that has both a zone name and the UTC mark, such as
        // DTSTART;TZID=UTC:20270620T083000Z. iCalendar doesn't allow TZID on a UTC time.
        QVERIFY(
            !QRegularExpression(QStringLiteral("TZID=[^:\r\n]*:[0-9T]*Z")).match(QString::fromUtf8(stored)).hasMatch());

        Device desktop;
        desktop.zoned.timeZoneId = zone;
        outcome = desktop.sync(*m_server);
        QCOMPARE(outcome.report.received, 1);
        // Compares whole records, not just names(), so a date or a time shifted on the way through
        // the server would show.
        QCOMPARE(desktop.local, laptop.local);
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
    }

    // The same round trip at a larger size: the counts must be exact in both directions, and a
    // repeated sync must find nothing to do.
    void thousandRecords()
    {
        Device laptop;
        for (int i = 0; i < 1000; ++i) {
            laptop.local.append(task(QStringLiteral("Úkol %1").arg(i), QStringLiteral("text %1").arg(i)));
        }
        SyncOutcome outcome = laptop.sync(*m_server);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.report.sent, 1000);
        Device desktop;
        outcome = desktop.sync(*m_server);
        QCOMPARE(outcome.report.received, 1000);
        // names() sorts, so the order in which the records arrive doesn't matter.
        QCOMPARE(desktop.names(), laptop.names());
        outcome = laptop.sync(*m_server);
        QCOMPARE(outcome.report.sent + outcome.report.received, 0);
    }

    // The command line: a wrong password changes nothing and says why; the right one syncs two
    // directories; a damaged state is kept aside and the next sync doubles nothing.
    void commandLine()
    {
        ProgramDirectory laptop;
        ProgramDirectory desktop;
        QVERIFY(laptop.install(m_server->address()));
        QVERIFY(desktop.install(m_server->address()));
        QString error;
        QVERIFY(saveTaskFile(laptop.path(QStringLiteral("denovka.zyu")),
                             {{QStringLiteral("Lékař"), QStringLiteral("ráno"), QStringLiteral("20.6.2037"),
                               QStringLiteral("8:30:00"), QStringLiteral("0")}},
                             &error));

        // The program's exit code, standard output and error text. The three names are assigned
        // again through std::tie after the later runs.
        auto [code, out, errors] = laptop.sync(QStringLiteral("spatne"));
        QCOMPARE(code, 1);
        QCOMPARE(errors, QStringLiteral("Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo."));
        // A refused login must not leave a state file behind, so the next run still starts as a
        // first sync.
        QVERIFY(!QFile::exists(laptop.path(QStringLiteral("denovka.caldav-state"))));
        QVERIFY(phoneSummaries(*m_server).isEmpty());

        std::tie(code, out, errors) = laptop.sync(RadicaleServer::password());
        QCOMPARE(code, 0);
        QCOMPARE(out, QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
        std::tie(code, out, errors) = desktop.sync(RadicaleServer::password());
        QCOMPARE(code, 0);
        // The desktop was installed without tasks, so Lékař can only have come from the server.
        QCOMPARE(desktop.taskNames(), QStringList{QStringLiteral("Lékař")});

        // No file of ours holds the password.
        for (const ProgramDirectory *directory : {&laptop, &desktop}) {
            for (const QString &name : QDir(directory->dir.path()).entryList(QDir::Files)) {
                QFile file(directory->path(name));
                // An unreadable file fails the test here; otherwise its empty content would pass
                // the password check below.
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains(RadicaleServer::password().toUtf8()), qPrintable(name));
            }
        }

        QFile state(desktop.path(QStringLiteral("denovka.caldav-state")));
        QVERIFY(state.open(QIODevice::WriteOnly | QIODevice::Truncate));
        state.write("{damaged");
        // Writes are buffered, so the file has to be closed before another process reads it.
        state.close();
        std::tie(code, out, errors) = desktop.sync(RadicaleServer::password());
        QCOMPARE(code, 0);
        // The error text has to name the file to which the damaged state was put aside, though the
        // run itself ends with code 0.
        QVERIFY(errors.contains(QStringLiteral("denovka.caldav-state.damaged-")));
        // With the state unreadable, both sides hold Lékař and nothing records that they belong
        // together. The sync must pair the two instead of copying each one to the other side.
        QCOMPARE(desktop.taskNames(), QStringList{QStringLiteral("Lékař")});
        QCOMPARE(phoneSummaries(*m_server), QStringList{QStringLiteral("Lékař")});
    }

    // A sync with nothing changed on either side rewrites nothing; a change on the server or in
    // the files after it is still found, each on its own.
    void unchangedSyncStillFindsChanges()
    {
        ProgramDirectory laptop;
        QVERIFY(laptop.install(m_server->address()));
        const QString tasks = laptop.path(QStringLiteral("denovka.zyu"));
        const QString statePath = laptop.path(QStringLiteral("denovka.caldav-state"));
        QString error;
        QVERIFY(saveTaskFile(tasks,
                             {{QStringLiteral("Lékař"), QStringLiteral("ráno"), QStringLiteral("20.6.2037"),
                               QStringLiteral("8:30:00"), QStringLiteral("0")}},
                             &error));
        const QString nothing =
            QStringLiteral("Synchronizováno: odesláno 0, přijato 0, smazáno zde 0, smazáno na serveru 0.");
        // Runs one sync and expects exit code 0, the line with four zeros and no error text. It
        // returns a bool, so each call below can sit in a QVERIFY of its own.
        const auto unchangedSync = [&] {
            const QFileInfo before(statePath);
            const auto [code, out, errors] = laptop.sync(RadicaleServer::password());
            return code == 0 && out == nothing && errors.isEmpty() &&
                QFileInfo(statePath).lastModified() == before.lastModified();
        };

        // Uploads Lékař and creates the state that the later runs build on.
        QCOMPARE(std::get<0>(laptop.sync(RadicaleServer::password())), 0);
        // After its own writes a sync lists the calendar once more before it trusts the tag.
        QCOMPARE(std::get<1>(laptop.sync(RadicaleServer::password())), nothing);
        QVERIFY(unchangedSync());

        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Lékař"), QStringLiteral("Zubař")}),
                 QString());
        auto [code, out, errors] = laptop.sync(RadicaleServer::password());
        QCOMPARE(out, QStringLiteral("Synchronizováno: odesláno 0, přijato 1, smazáno zde 0, smazáno na serveru 0."));
        QCOMPARE(laptop.taskNames(), QStringList{QStringLiteral("Zubař")});
        // The rename was made by the phone, not by this sync, so the next run can already be an
        // unchanged one; no extra pass is needed as after an upload.
        QVERIFY(unchangedSync());

        // Loads the file as the last sync left it, so the edit starts from the received name Zubař
        // and changes the text alone.
        QList<Upominka> edited = loadTaskFile(tasks, SystemFormats::czech(), QDateTime::currentDateTime()).records;
        QCOMPARE(edited.size(), 1);
        edited[0].text = QStringLiteral("odpoledne");
        QVERIFY(saveTaskFile(tasks, edited, &error));
        std::tie(code, out, errors) = laptop.sync(RadicaleServer::password());
        QCOMPARE(out, QStringLiteral("Synchronizováno: odesláno 1, přijato 0, smazáno zde 0, smazáno na serveru 0."));
        // The upload just before calls for one more listing, so this run must report nothing, and
        // the one after it is the first that can end at the tag.
        QCOMPARE(laptop.sync(RadicaleServer::password()), std::make_tuple(0, nothing, QString()));
        QVERIFY(unchangedSync());

        // A state file damaged behind an unchanged head is found as soon as anything changes.
        QFile state(statePath);
        QVERIFY(state.open(QIODevice::ReadWrite));
        // Reading the first line leaves the position right behind it. The file is then cut there
        // and broken text written in place of the rest, so the head stays byte for byte as it was.
        const QByteArray head = state.readLine();
        QVERIFY(state.resize(head.size()));
        state.write("[{damaged");
        state.close();
        // Succeeds despite the damaged rest, because with nothing changed on either side the head
        // is enough to decide.
        QVERIFY(unchangedSync());
        // A change on the server makes the sync need the entries behind the head, and only then
        // does the damage come to light.
        QCOMPARE(m_server->phone({QStringLiteral("rename"), QStringLiteral("Zubař"), QStringLiteral("Dentista")}),
                 QString());
        std::tie(code, out, errors) = laptop.sync(RadicaleServer::password());
        QCOMPARE(code, 0);
        QVERIFY(errors.contains(QStringLiteral("denovka.caldav-state.damaged-")));
        // Asks only that the new name has arrived; whether Zubař stays beside it after the loss of
        // the state is left open.
        QVERIFY(laptop.taskNames().contains(QStringLiteral("Dentista")));
    }

    void commandLineWithoutSetUp()
    {
        ProgramDirectory directory;
        QVERIFY(directory.install(m_server->address()));
        // install() writes the set-up file, so removing it must succeed. The rest of the directory
        // stays, which leaves the absent set-up as the only reason to fail.
        QVERIFY(QFile::remove(directory.path(QStringLiteral("denovka.caldav"))));
        const auto [code, out, errors] = directory.sync(RadicaleServer::password());
        // Code 2 sets an absent set-up apart from a sync that was tried and failed, which ends
        // with 1.
        QCOMPARE(code, 2);
        QVERIFY(errors.startsWith(QStringLiteral("Synchronizace s kalendářem není nastavena")));
    }

private:
    // Owns the server of the running test: init() fills it and cleanup() empties it, so it is set
    // for the whole of a test function.
    std::unique_ptr<RadicaleServer> m_server;
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCaldavSync)
#include "test_caldav_sync.moc"
