/*
 * Runs planSync against a calendar server held in memory and checks what is left on both sides. A
 * typical test builds local records, an empty SyncState and a FakeServer, calls sync() to make
 * them agree, edits one side or both, and syncs again. sync() replaces the caller's local list and
 * state with those of the plan, so each call goes on from where the last one ended. Results are
 * compared as sorted name:text lines, which read alike for records and events.
 */
#include "core/sync/sync_plan.h"

#include <QTest>

using namespace denovka;

namespace {

// A fixed clock, so the tests do not depend on the day they run: the default task date, 20.6.2027,
// is five days ahead of it.
const RecordContext context{SystemFormats::czech(), QDateTime(QDate(2027, 6, 15), QTime(12, 0, 0)),
                            QStringLiteral("Europe/Prague")};
const QString calendarPath = QStringLiteral("/cal/");

// The tests edit the fields by number: 0 is the name, 1 the text. The date field also takes vzdy
// or a number such as 4.
SyncRecord task(const QString &name, const QString &text, const QString &when = QStringLiteral("20.6.2027"))
{
    return {RecordKind::Task, {name, text, when, QStringLiteral("8:30:00"), QStringLiteral("0")}};
}

SyncRecord anniversary(const QString &name, const QString &date)
{
    // The name fills the second field too, so the summary of such a record reads Eva:Eva; plan()
    // does the same.
    return {RecordKind::Anniversary, {name, name, date, QStringLiteral("0"), QStringLiteral("0")}};
}

SyncRecord plan(const QString &name, const QString &first, const QString &last)
{
    return {RecordKind::Plan, {name, name, first, last}};
}

// A calendar server in memory: each write gives a new tag, as a real one does.
struct FakeServer
{
    QHash<QString, ServerEvent> events;
    int nextTag = 1;

    QString put(const QString &href, CalendarEvent event)
    {
        // The counter only rises, so writing the same event again still changes its tag. The
        // insert below replaces an event already at this href.
        const QString tag = QStringLiteral("\"%1\"").arg(nextTag++);
        events.insert(href, {tag, std::move(event)});
        return tag;
    }

    QHash<QString, QString> tags() const
    {
        QHash<QString, QString> out;
        for (auto it = events.cbegin(); it != events.cend(); ++it) {
            out.insert(it.key(), it->etag);
        }
        return out;
    }

    QStringList summaries() const
    {
        QStringList out;
        for (const ServerEvent &event : events) {
            out.append(event.event.summary + u':' + event.event.description);
        }
        out.sort();
        return out;
    }

    // The first event of this summary, to edit as another client would.
    QString hrefOf(const QString &summary) const
    {
        for (auto it = events.cbegin(); it != events.cend(); ++it) {
            if (it->event.summary == summary) {
                return it.key();
            }
        }
        // An empty href means no such event. If several shared the summary, the hash order would
        // decide which is found, so callers ask for a name that is unique.
        return {};
    }
};

// One sync as the network part runs it: read what is new, plan, write what the server takes.
SyncPlan sync(QList<SyncRecord> &local, SyncState &state, FakeServer &server,
              QSet<RecordKind> kinds = {RecordKind::Task, RecordKind::Anniversary, RecordKind::Plan})
{
    const QHash<QString, QString> tags = server.tags();
    QHash<QString, ServerEvent> fetched;
    for (const QString &href : hrefsToFetch(state, tags)) {
        fetched.insert(href, server.events.value(href));
    }
    SyncPlan plan = planSync({state, local, tags, fetched, kinds, calendarPath, context});
    for (const Upload &upload : plan.uploads) {
        const bool present = server.events.contains(upload.href);
        // An empty ifMatch stands for a new event and is refused if the href is taken; otherwise
        // the event must still be there with that very tag, so a change made in between is not
        // overwritten.
        const bool allowed =
            upload.ifMatch.isEmpty() ? !present : present && server.events[upload.href].etag == upload.ifMatch;
        if (allowed) {
            // The new tag enters the state only for a write the server took. A refused one is not
            // recorded, so the next sync can plan it again.
            uploaded(plan.state, upload, server.put(upload.href, upload.event));
        }
    }
    for (const Removal &removal : plan.removals) {
        // For an href no longer there, value() gives a default event with an empty tag, which
        // matches no tag that put() gave.
        if (server.events.value(removal.href).etag == removal.etag) {
            server.events.remove(removal.href);
            removed(plan.state, removal);
        }
    }
    // Taken over after the writes, so that the state holds the tags they brought.
    local = plan.local;
    state = plan.state;
    return plan;
}

QStringList localSummaries(const QList<SyncRecord> &local)
{
    QStringList out;
    for (const SyncRecord &record : local) {
        out.append(record.name() + u':' + record.fields.value(1));
    }
    out.sort();
    return out;
}

CalendarEvent foreignEvent(const QString &summary, const QString &uid)
{
    CalendarEvent event;
    event.uid = uid;
    event.summary = summary;
    event.description = summary;
    event.startDate = QDate(2027, 7, 1);
    event.startTime = QTime(18, 0);
    event.alarmOffsets = {0};
    return event;
}

// Change writes a different text on each side, zde here and tam there; ChangeAlike writes tam on
// both.
enum class Edit { None, Change, ChangeAlike, Delete };

} // namespace

// The macro specialises a Qt template, so it stands outside the namespace above, and it comes
// before addColumn and QFETCH use Edit.
Q_DECLARE_METATYPE(Edit)

class TestSyncPlan : public QObject
{
    Q_OBJECT

private slots:
    // One record synced before, then edited on either side or both.
    void editsOnBothSides_data()
    {
        QTest::addColumn<Edit>("here");
        QTest::addColumn<Edit>("there");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("conflicts");

        const QStringList original{QStringLiteral("Lékař:ráno")};
        const QStringList mine{QStringLiteral("Lékař:zde")};
        const QStringList theirs{QStringLiteral("Lékař:tam")};
        QTest::newRow("nothing") << Edit::None << Edit::None << original << 0;
        QTest::newRow("changed here") << Edit::Change << Edit::None << mine << 0;
        QTest::newRow("changed there") << Edit::None << Edit::Change << theirs << 0;
        // The server's version keeps the name and the local one becomes the copy, here Lékař
        // (kopie), so neither text is lost.
        QTest::newRow("changed both: both kept")
            << Edit::Change << Edit::Change << QStringList{QStringLiteral("Lékař (kopie):zde"), theirs[0]} << 1;
        QTest::newRow("changed both alike") << Edit::ChangeAlike << Edit::ChangeAlike << theirs << 0;
        QTest::newRow("deleted here") << Edit::Delete << Edit::None << QStringList() << 0;
        QTest::newRow("deleted there") << Edit::None << Edit::Delete << QStringList() << 0;
        // An edit outweighs a deletion, whichever side it came from, and neither case counts as a
        // conflict.
        QTest::newRow("deleted here, changed there: kept") << Edit::Delete << Edit::Change << theirs << 0;
        QTest::newRow("changed here, deleted there: kept") << Edit::Change << Edit::Delete << mine << 0;
        QTest::newRow("deleted both") << Edit::Delete << Edit::Delete << QStringList() << 0;
    }

    void editsOnBothSides()
    {
        QFETCH(Edit, here);
        QFETCH(Edit, there);
        QFETCH(QStringList, expected);
        QFETCH(int, conflicts);

        QList<SyncRecord> local{
            task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
            plan(QStringLiteral("Dovolená"), QStringLiteral("1.7.2027"), QStringLiteral("14.7.2027"))};
        SyncState state;
        FakeServer server;
        // This sync fills the state. Without it the edits below would have no common earlier
        // version to be measured against.
        sync(local, state, server);
        QCOMPARE(server.events.size(), 2);

        if (here == Edit::Change || here == Edit::ChangeAlike) {
            local[0].fields[1] = here == Edit::Change ? QStringLiteral("zde") : QStringLiteral("tam");
        } else if (here == Edit::Delete) {
            local.removeFirst();
        }
        const QString href = server.hrefOf(QStringLiteral("Lékař"));
        if (there == Edit::Change || there == Edit::ChangeAlike) {
            // A copy of the event is edited and put back under the same href with a new tag; the
            // tag tells the next sync that something changed there.
            CalendarEvent event = server.events[href].event;
            event.description = QStringLiteral("tam");
            server.put(href, event);
        } else if (there == Edit::Delete) {
            server.events.remove(href);
        }

        const SyncPlan plan = sync(local, state, server);
        QCOMPARE(plan.report.conflicts.size(), conflicts);
        const QString planRecord = QStringLiteral("Dovolená:Dovolená");
        QStringList withPlan = expected + QStringList{planRecord};
        withPlan.sort();
        QCOMPARE(localSummaries(local), withPlan);
        QCOMPARE(server.summaries(), withPlan);

        // A second sync finds nothing to do on either side.
        const SyncPlan again = sync(local, state, server);
        // In the conflict row this also shows that the copy was uploaded and entered in the state,
        // or it would go out again here.
        QVERIFY(again.uploads.isEmpty());
        QVERIFY(again.removals.isEmpty());
        QVERIFY(!again.localChanged);
        QCOMPARE(localSummaries(local), withPlan);
    }

    // Every kind survives its round trip unchanged, so a sync with nothing changed does nothing.
    void nothingChangedDoesNothing()
    {
        // The tasks differ in the form of their date field. The two anniversaries share the name
        // Eva and differ in the date, so matching by name alone would mix them up.
        QList<SyncRecord> local{task(QStringLiteral("Jednou"), QStringLiteral("a")),
                                task(QStringLiteral("Denně"), QStringLiteral("b"), QStringLiteral("vzdy")),
                                task(QStringLiteral("Pátky"), QStringLiteral("c"), QStringLiteral("4")),
                                anniversary(QStringLiteral("Eva"), QStringLiteral("3.5")),
                                anniversary(QStringLiteral("Eva"), QStringLiteral("9.9")),
                                plan(QStringLiteral("Hory"), QStringLiteral("2.8.2027"), QStringLiteral("9.8.2027"))};
        const QList<SyncRecord> before = local;
        SyncState state;
        FakeServer server;
        const SyncPlan first = sync(local, state, server);
        QCOMPARE(first.uploads.size(), before.size());
        QCOMPARE(local, before);

        // Another client rewrites every event in its own form: same meaning, new tags.
        for (auto it = server.events.begin(); it != server.events.end(); ++it) {
            // Only the tag changes, so the event looks new until its content is compared; received
            // must stay 0 all the same.
            it->etag += u'x';
        }
        const SyncPlan second = sync(local, state, server);
        QVERIFY(!second.localChanged);
        QVERIFY(second.uploads.isEmpty());
        QCOMPARE(second.report.received, 0);
        QCOMPARE(local, before);
    }

    void firstSyncBothWays()
    {
        QList<SyncRecord> local{task(QStringLiteral("Zde"), QStringLiteral("zde"))};
        SyncState state;
        FakeServer server;
        server.put(QStringLiteral("/cal/phone.ics"), foreignEvent(QStringLiteral("Telefon"), QStringLiteral("p1")));
        const SyncPlan plan = sync(local, state, server);
        QCOMPARE(plan.report.received, 1);
        QCOMPARE(localSummaries(local), (QStringList{QStringLiteral("Telefon:Telefon"), QStringLiteral("Zde:zde")}));
        QCOMPARE(server.summaries(), localSummaries(local));
        QCOMPARE(state.entries.size(), 2);
    }

    // A lost state matches the records again by identity and meaning: nothing is doubled.
    void lostStateDoublesNothing_data()
    {
        QTest::addColumn<bool>("editedHere");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same on both sides")
            << false << QStringList{QStringLiteral("A:a"), QStringLiteral("Telefon:Telefon")};
        // Without the state nothing tells which side is older, so the local edit becomes a copy
        // and the server's A:a comes back beside it.
        QTest::newRow("edited here since: both kept")
            << true
            << QStringList{QStringLiteral("A (kopie):nové"), QStringLiteral("A:a"), QStringLiteral("Telefon:Telefon")};
    }

    void lostStateDoublesNothing()
    {
        QFETCH(bool, editedHere);
        QFETCH(QStringList, expected);
        QList<SyncRecord> local{task(QStringLiteral("A"), QStringLiteral("a"))};
        SyncState state;
        FakeServer server;
        server.put(QStringLiteral("/cal/phone.ics"), foreignEvent(QStringLiteral("Telefon"), QStringLiteral("p1")));
        sync(local, state, server);
        if (editedHere) {
            local[0].fields[1] = QStringLiteral("nové");
        }
        state = SyncState();
        const SyncPlan plan = sync(local, state, server);
        QCOMPARE(plan.report.conflicts.size(), editedHere ? 1 : 0);
        QCOMPARE(localSummaries(local), expected);
        QCOMPARE(server.summaries(), expected);
    }

    void unrepresentableEventLeftAlone_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<QString>("problem");
        // Each row has one obstacle: the first an interval of 2, the second a bounded rule, the
        // third a noted problem on an otherwise plain weekly rule.
        QTest::newRow("every second week") << 2 << false << QString();
        QTest::newRow("COUNT") << 1 << true << QString();
        QTest::newRow("EXDATE") << 1 << false << QStringLiteral("vynechaná data");
    }

    void unrepresentableEventLeftAlone()
    {
        QFETCH(int, interval);
        QFETCH(bool, bounded);
        QFETCH(QString, problem);
        CalendarEvent event = foreignEvent(QStringLiteral("Sudé týdny"), QStringLiteral("w2"));
        Recurrence weekly;
        weekly.frequency = Recurrence::Frequency::Weekly;
        weekly.interval = interval;
        weekly.bounded = bounded;
        weekly.byDay = {4};
        event.recurrence = weekly;
        if (!problem.isEmpty()) {
            event.problems = {problem};
        }
        QList<SyncRecord> local;
        SyncState state;
        FakeServer server;
        server.put(QStringLiteral("/cal/w2.ics"), event);
        // Kept to show at the end that the event was not rewritten, as put() would give it another
        // tag.
        const QString tag = server.events.cbegin()->etag;
        const SyncPlan plan = sync(local, state, server);
        QVERIFY(local.isEmpty());
        QCOMPARE(plan.report.unsynced.size(), 1);
        QCOMPARE(plan.report.unsynced[0].summary, QStringLiteral("Sudé týdny"));
        QVERIFY(plan.uploads.isEmpty());
        QVERIFY(plan.removals.isEmpty());
        QCOMPARE(server.events.cbegin()->etag, tag);
    }

    // A server that refuses a write leaves the state as it was; the next sync sends it again.
    void refusedWriteIsSentAgain()
    {
        QList<SyncRecord> local{task(QStringLiteral("A"), QStringLiteral("a"))};
        SyncState state;
        FakeServer server;
        QHash<QString, ServerEvent> none;
        const QHash<QString, QString> noTags;
        // Called directly, without sync(), so the planned upload is not carried out: the same as a
        // server that takes nothing.
        const SyncPlan failed = planSync({state,
                                          local,
                                          noTags,
                                          none,
                                          {RecordKind::Task, RecordKind::Anniversary, RecordKind::Plan},
                                          calendarPath,
                                          context});
        QCOMPARE(failed.uploads.size(), 1);
        state = failed.state;
        // planSync itself must not enter an upload as done; that is left to uploaded() once the
        // write went through.
        QVERIFY(state.entries.isEmpty());
        const SyncPlan plan = sync(local, state, server);
        QCOMPARE(plan.uploads.size(), 1);
        QCOMPARE(server.summaries(), QStringList{QStringLiteral("A:a")});
    }

    // A rename here updates the event it was; a record changed in more than its name, or a
    // second record of the new name, is a record of its own.
    void renamedRecordUpdatesItsEvent()
    {
        QList<SyncRecord> local{task(QStringLiteral("Lékař"), QStringLiteral("ráno")),
                                task(QStringLiteral("Kino"), QStringLiteral("večer"))};
        SyncState state;
        FakeServer server;
        sync(local, state, server);
        const QString href = server.hrefOf(QStringLiteral("Lékař"));
        local[0].fields[0] = QStringLiteral("Zubař");
        const SyncPlan renamed = sync(local, state, server);
        QVERIFY(renamed.removals.isEmpty());
        QCOMPARE(renamed.uploads.size(), 1);
        // The rename goes to the old href under its tag, as an overwrite and not as a removal plus
        // a new event. The synced member carries the event as it last stood, still named Lékař.
        QCOMPARE(renamed.uploads[0].href, href);
        QVERIFY(!renamed.uploads[0].ifMatch.isEmpty());
        QVERIFY(renamed.uploads[0].synced);
        QCOMPARE(renamed.uploads[0].synced->summary, QStringLiteral("Lékař"));
        QCOMPARE(server.summaries(), (QStringList{QStringLiteral("Kino:večer"), QStringLiteral("Zubař:ráno")}));
        QVERIFY(sync(local, state, server).uploads.isEmpty());

        // Name and text both change, so the record no longer counts as Kino renamed: one removal,
        // and one new event without a tag to match.
        local[1].fields[0] = QStringLiteral("Divadlo");
        local[1].fields[1] = QStringLiteral("odpoledne");
        const SyncPlan replaced = sync(local, state, server);
        QCOMPARE(replaced.removals.size(), 1);
        QCOMPARE(replaced.uploads.size(), 1);
        QVERIFY(replaced.uploads[0].ifMatch.isEmpty());
        QCOMPARE(server.summaries(), (QStringList{QStringLiteral("Divadlo:odpoledne"), QStringLiteral("Zubař:ráno")}));
    }

    void kindsNotSyncedAreLeftAlone()
    {
        QList<SyncRecord> local{task(QStringLiteral("A"), QStringLiteral("a")),
                                anniversary(QStringLiteral("Eva"), QStringLiteral("3.5"))};
        SyncState state;
        FakeServer server;
        // Only anniversaries take part, so the task is neither sent nor dropped from the local
        // list.
        sync(local, state, server, {RecordKind::Anniversary});
        QCOMPARE(server.summaries(), QStringList{QStringLiteral("Eva:Eva")});
        QCOMPARE(local.size(), 2);
    }

    void copyNameFitsTheDialogs()
    {
        const SyncRecord copy = conflictCopy(task(QStringLiteral("Velmi dlouhý název úkolu"), QString()));
        // The name has 24 characters and the suffix with its space 8, so the name is cut to 17 to
        // keep the whole at 25.
        QCOMPARE(copy.name(), QStringLiteral("Velmi dlouhý náze (kopie)"));
        QVERIFY(copy.name().size() <= 25);
    }
};

QTEST_GUILESS_MAIN(TestSyncPlan)
#include "test_sync_plan.moc"
