/*
 * Exercises RecordStore on real files in a temporary directory, and SettingsStore beside it, since
 * the settings writer obeys the store's no-save flag. The tests drive the store through its public
 * calls and judge it by the order of its lists, the change signals it sends, and the status and
 * bytes its writers leave behind. One test feeds a single body from a table of cases; the others
 * are scripts in which later steps depend on the list the earlier ones left, so moving or dropping
 * a step shifts the row numbers expected after it.
 */
#include "core/app/settings_store.h"
#include "core/records/record_order.h"
#include "core/records/record_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace denovka;
using namespace Qt::StringLiterals;

namespace {

// The fields are filled by position: name, text, day, time and done mark, the same order in which
// the task file holds them. The mark starts as "0", which lets a later "1" show that the store set
// it.
Upominka dailyTask(const QString &name, const QString &time)
{
    return Upominka{name, QString(), u"vzdy"_s, time, u"0"_s};
}

// Asks the store which rows are due at one minute of a fixed day, with seconds at zero like the
// times the tests give their tasks. The answer is row numbers, not names, so an expected list goes
// out of date as soon as a task moves.
QList<int> dueAt(const RecordStore &store, int hour, int minute)
{
    return store.dueTaskRows(DueMoment(QDateTime(QDate(2026, 12, 23), QTime(hour, minute)), SystemFormats::czech()));
}

// Opened without text mode, so the "\r\n" line ends come back untouched. A file that can't be
// opened gives the same empty array as an empty file, so a check by content should follow one that
// the write succeeded.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRecordStore final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyChangeReachesTheAlertLookup();
    void eachChangeIsAnnouncedOnceInOrder_data();
    void eachChangeIsAnnouncedOnceInOrder();
    void everyListAnnouncesItsOwnChanges();
    void heldOrderIsSortedOnceWhenTheLastHoldEnds();
    void changesAreUnsavedUntilWritten();
    void writesAfterEditsHoldEveryRecordAsWritten();
    void noSaveFlagStopsTheWriters();
    void unreadableFileKeepsEveryWriterOff();
    void settingsAreWrittenOnlyWhenTheyChange();

private:
    // Owns the directory on disk: replacing the pointer destroys the former QTemporaryDir, which
    // removes its files. The paths in m_files lead into it and are only good as long as this one
    // is held.
    std::unique_ptr<QTemporaryDir> m_dir;
    DataFiles m_files;
};

// Qt Test calls this before each test function and again before each row of a data-driven one, so
// no case finds the files of another. The directory has to exist first, because the paths in
// m_files are built from it.
void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_files = DataFiles::forExecutable(m_dir->filePath(u"denovka"_s));
}

void TestRecordStore::everyChangeReachesTheAlertLookup()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    store.setTasks({dailyTask(u"A"_s, u"9:00:00"_s), dailyTask(u"B"_s, u"8:00:00"_s)});
    // setTasks took the two as given; only B at row 1 is due at 8:00.
    QCOMPARE(dueAt(store, 8, 0), QList<int>{1});

    store.appendTask(dailyTask(u"C"_s, u"8:00:00"_s));
    QCOMPARE(dueAt(store, 8, 0), (QList<int>{1, 2}));
    // Renamed, the task moves to its place by name, and the lookup follows it there.
    store.replaceTask(1, dailyTask(u"D"_s, u"9:00:00"_s));
    QCOMPARE(store.tasks().at(2).name, u"D"_s);
    // The list is now A, C, D. C slid from row 2 to row 1 when B left, so the same answer as at
    // the start now means a different task.
    QCOMPARE(dueAt(store, 8, 0), QList<int>{1});
    store.changeTask(1, [](Upominka &task) { task.time = u"9:00:00"_s; });
    QCOMPARE(dueAt(store, 8, 0), QList<int>());
    // A had 9:00 from the start, D got it with its replacement and C by the edit in place, so the
    // three rows are due together and nothing is left at 8:00.
    QCOMPARE(dueAt(store, 9, 0), (QList<int>{0, 1, 2}));
    store.removeTask(0);
    // With A gone, C and D move up from rows 1 and 2 to 0 and 1. A lookup that kept the old
    // numbers would point past the end of the list.
    QCOMPARE(dueAt(store, 9, 0), (QList<int>{0, 1}));
    RecordLoad<Upominka> load;
    load.records = {dailyTask(u"D"_s, u"8:00:00"_s)};
    // The load is moved in and replaces the whole list: the former C and D at 9:00 are gone, and
    // the new D at 8:00 is row 0.
    store.nacist_up(std::move(load));
    QCOMPARE(dueAt(store, 8, 0), QList<int>{0});
    // Marking a task done keeps it where the lookup finds it.
    store.markTasksDone({0});
    QCOMPARE(store.tasks().at(0).retro_check, u"1"_s);
    QCOMPARE(dueAt(store, 8, 0), QList<int>{0});
}

namespace {

// The names of the anniversaries, as the store keeps them.
QStringList anniversaryNames(const RecordStore &store)
{
    QStringList names;
    for (const RVyroci &anniversary : store.anniversaries()) {
        names.append(anniversary.name);
    }
    return names;
}

// Only the name varies, because the order is decided by name and the expected lists are compared
// by name alone.
RVyroci anniversaryNamed(const QString &name)
{
    return RVyroci{name, QString(), u"24.5.1980"_s, u"5"_s, u"0"_s};
}

using Change = RecordChange::Kind;

} // namespace

// Each case gives the names before, one command, the names after, and the single announcement
// expected. For an addition row and newRow both give the place where the record landed; for a
// replacement they give the old and the new place. A removal has newRow -1, and a change of the
// whole list has -1 in both.
void TestRecordStore::eachChangeIsAnnouncedOnceInOrder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("change"); // "append NAME", "replace ROW NAME", "remove ROW", "load", "set"
    QTest::addColumn<QStringList>("after");
    // The kind travels through the table as an int, and the test casts the announced kind the same
    // way before comparing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("newRow");

    const QStringList abc{u"Adam"_s, u"Cyril"_s, u"Eva"_s};
    // One row moves; the others stay where they were.
    QTest::newRow("append in the middle") << abc << u"append Bohdan"_s << QStringList{"Adam", "Bohdan", "Cyril", "Eva"}
                                          << int(Change::Appended) << 1 << 1;
    QTest::newRow("append at the end") << abc << u"append Zora"_s << QStringList{"Adam", "Cyril", "Eva", "Zora"}
                                       << int(Change::Appended) << 3 << 3;
    // Czech order: "ch" after "h"; case matters, small letters first.
    QTest::newRow("append by the locale") << QStringList{"Hana", "Irena"} << u"append Chrudoš"_s
                                          << QStringList{"Hana", "Chrudoš", "Irena"} << int(Change::Appended) << 1 << 1;
    // An equal name goes behind the one already there: the second Adam lands in row 1, not 0. The
    // names alone could not tell the two apart, so the announced row carries the proof.
    QTest::newRow("append an equal name behind")
        << QStringList{"Adam", "Eva"} << u"append Adam"_s << QStringList{"Adam", "Adam", "Eva"} << int(Change::Appended)
        << 1 << 1;
    // Among equal names a record stays behind those that stood before it and in front of the others.
    QTest::newRow("append behind a run of equal names")
        << QStringList{"Adam", "Eva", "Eva", "Zora"} << u"append Eva"_s
        << QStringList{"Adam", "Eva", "Eva", "Eva", "Zora"} << int(Change::Appended) << 3 << 3;
    QTest::newRow("replace within a run of equal names")
        << QStringList{"Eva", "Eva", "Eva"} << u"replace 1 Eva"_s << QStringList{"Eva", "Eva", "Eva"}
        << int(Change::Replaced) << 1 << 1;
    // Zora stood behind both Evas, so the record renamed to Eva stays behind them and keeps row 3.
    QTest::newRow("replace moving into a run of equal names")
        << QStringList{"Adam", "Eva", "Eva", "Zora"} << u"replace 3 Eva"_s << QStringList{"Adam", "Eva", "Eva", "Eva"}
        << int(Change::Replaced) << 3 << 3;
    // The opposite case: the record stood in row 0, in front of both Evas, and stays in front of
    // them. Bára moves up to row 0, which leaves row 1 for it.
    QTest::newRow("replace moving in front of a run of equal names")
        << QStringList{"Adam", "Bára", "Eva", "Eva"} << u"replace 0 Eva"_s << QStringList{"Bára", "Eva", "Eva", "Eva"}
        << int(Change::Replaced) << 0 << 1;
    QTest::newRow("replace in place") << abc << u"replace 1 Dan"_s << QStringList{"Adam", "Dan", "Eva"}
                                      << int(Change::Replaced) << 1 << 1;
    // newRow counts in the finished list. With Adam taken out, Cyril and Eva move up to rows 0 and
    // 1, so Zora ends in row 2, not 3.
    QTest::newRow("replace moving down") << abc << u"replace 0 Zora"_s << QStringList{"Cyril", "Eva", "Zora"}
                                         << int(Change::Replaced) << 0 << 2;
    QTest::newRow("replace moving up") << abc << u"replace 2 Bára"_s << QStringList{"Adam", "Bára", "Cyril"}
                                       << int(Change::Replaced) << 2 << 1;
    QTest::newRow("remove") << abc << u"remove 1"_s << QStringList{"Adam", "Eva"} << int(Change::Removed) << 1 << -1;
    // A list out of order (a file edited by hand) is sorted whole at its next addition.
    QTest::newRow("append to a list out of order")
        << QStringList{"Eva", "Adam"} << u"append Cyril"_s << QStringList{"Adam", "Cyril", "Eva"}
        << int(Change::Resorted) << -1 << -1;
    // A removal keeps any order, so a list out of order stays as it is.
    QTest::newRow("remove from a list out of order") << QStringList{"Eva", "Cyril", "Adam"} << u"remove 1"_s
                                                     << QStringList{"Eva", "Adam"} << int(Change::Removed) << 1 << -1;
    // Loading keeps the file's order.
    QTest::newRow("load") << abc << u"load"_s << QStringList{"Eva", "Adam"} << int(Change::Reloaded) << -1 << -1;
    // Setting a list behaves like loading one: Eva stays in front of Adam, and the change is
    // announced as a reload without rows.
    QTest::newRow("set") << abc << u"set"_s << QStringList{"Eva", "Adam"} << int(Change::Reloaded) << -1 << -1;
    // Several at once (an import): put in order once, announced once.
    QTest::newRow("append several") << abc << u"append-all Zora Bohdan"_s
                                    << QStringList{"Adam", "Bohdan", "Cyril", "Eva", "Zora"} << int(Change::Reloaded)
                                    << -1 << -1;
}

// Builds the list from the table, runs the one command, then compares the final order, the
// announcement, and the order a listener saw while being told. That last part matters to listeners
// that read the store from within the signal.
void TestRecordStore::eachChangeIsAnnouncedOnceInOrder()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, newRow);

    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    AnniversaryList list;
    for (const QString &name : std::as_const(before)) {
        list.append(anniversaryNamed(name));
    }
    // Set before the signals are connected, so the reload this causes is not counted as the
    // announcement under test.
    store.setAnniversaries(list);
    QList<RecordChange> announced;
    QList<QStringList> seen;
    connect(&store, &RecordStore::anniversariesChanged, this, [&](const RecordChange &done) {
        announced.append(done);
        // Announced after the change, with the list already in order.
        seen.append(anniversaryNames(store));
    });
    int others = 0;
    // The three signals can share one braced list only because they have the same type; a signal
    // with another signature would need its own connect. A change of anniversaries must leave this
    // counter at zero.
    for (auto signal : {&RecordStore::tasksChanged, &RecordStore::plansChanged, &RecordStore::notesChanged}) {
        connect(&store, signal, this, [&others] { ++others; });
    }

    // The command is split at spaces, so a name in the table can't contain one. Words that match
    // no branch below end in the last one, which handles "load" and "set".
    const QStringList words = change.split(u' ');
    if (words[0] == u"append") {
        store.appendAnniversary(anniversaryNamed(words[1]));
    } else if (words[0] == u"append-all") {
        AnniversaryList added;
        for (const QString &name : words.mid(1)) {
            added.append(anniversaryNamed(name));
        }
        store.appendAnniversaries(added);
    } else if (words[0] == u"replace") {
        store.replaceAnniversary(words[1].toInt(), anniversaryNamed(words[2]));
    } else if (words[0] == u"remove") {
        store.removeAnniversary(words[1].toInt());
    } else {
        // Deliberately out of order, so that a sort during loading or setting would show up as
        // Adam in front of Eva.
        AnniversaryList loaded{anniversaryNamed(u"Eva"_s), anniversaryNamed(u"Adam"_s)};
        if (words[0] == u"load") {
            RecordLoad<RVyroci> load;
            load.records = loaded;
            store.nacist_vyr(std::move(load));
        } else {
            store.setAnniversaries(loaded);
        }
    }

    QCOMPARE(anniversaryNames(store), after);
    // QCOMPARE leaves the test when it fails, so this check also guards the reads of element 0
    // that follow.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(int(announced[0].kind), kind);
    QCOMPARE(announced[0].row, row);
    QCOMPARE(announced[0].newRow, newRow);
    QCOMPARE(seen[0], after);
    QCOMPARE(others, 0);
}

// Runs changes on tasks, plans and notes in one script and compares the complete log, so a
// missing, doubled or misdirected signal shows, and so does a wrong order.
void TestRecordStore::everyListAnnouncesItsOwnChanges()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    QList<QPair<QString, RecordChange>> announced;
    // Makes a listener that tags what it hears with the name of its list. The name is captured by
    // value, because the argument is gone once connect returns; the log is captured by reference,
    // so the four listeners write to the same one.
    const auto note = [&](const QString &list) {
        return [&announced, list](const RecordChange &change) { announced.append({list, change}); };
    };
    connect(&store, &RecordStore::tasksChanged, this, note(u"tasks"_s));
    connect(&store, &RecordStore::anniversariesChanged, this, note(u"anniversaries"_s));
    connect(&store, &RecordStore::plansChanged, this, note(u"plans"_s));
    connect(&store, &RecordStore::notesChanged, this, note(u"notes"_s));

    store.appendTask(dailyTask(u"B"_s, u"8:00:00"_s));
    store.appendTask(dailyTask(u"A"_s, u"8:00:00"_s));
    // A sorts in front of B, so its addition was announced at row 0 and row 1 is now B. One marked
    // task is announced with its row, two with -1 for both rows, and an empty selection not at
    // all. That is why ten calls lead to nine entries below.
    store.markTasksDone({1});
    store.markTasksDone({0, 1});
    store.markTasksDone({});
    store.changeTask(0, [](Upominka &task) { task.time = u"9:00:00"_s; });
    store.appendPlan(RPlan{u"Chata"_s, QString(), u"1.3.2027"_s, u"14.3.2027"_s});
    store.removePlan(0);
    store.setNotes({u"Nákup"_s, u"1"_s, u"chléb"_s}, {u"Nákup"_s});
    store.nacist_pozn({});

    const QList<QPair<QString, RecordChange>> expected{
        {u"tasks"_s, {Change::Appended, 0, 0}},   {u"tasks"_s, {Change::Appended, 0, 0}},
        {u"tasks"_s, {Change::Edited, 1, 1}},     {u"tasks"_s, {Change::Edited, -1, -1}},
        {u"tasks"_s, {Change::Edited, 0, 0}},     {u"plans"_s, {Change::Appended, 0, 0}},
        {u"plans"_s, {Change::Removed, 0, -1}},   {u"notes"_s, {Change::Reloaded, -1, -1}},
        {u"notes"_s, {Change::Reloaded, -1, -1}},
    };
    QCOMPARE(announced, expected);
    QCOMPARE(store.tasks().at(0).name, u"A"_s);
}

// While an OrderHold lives, row numbers stay stable for a caller that walks the list and edits as
// it goes. Holds nest, and the sort waits for the outermost one to end.
void TestRecordStore::heldOrderIsSortedOnceWhenTheLastHoldEnds()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    store.setAnniversaries({anniversaryNamed(u"Adam"_s), anniversaryNamed(u"Cyril"_s), anniversaryNamed(u"Eva"_s)});
    store.setTasks({dailyTask(u"A"_s, u"8:00:00"_s), dailyTask(u"B"_s, u"9:00:00"_s)});
    QList<RecordChange> announced;
    connect(&store, &RecordStore::anniversariesChanged, this,
            [&](const RecordChange &change) { announced.append(change); });
    int taskChanges = 0;
    connect(&store, &RecordStore::tasksChanged, this, [&taskChanges] { ++taskChanges; });
    {
        // The hold works through its lifetime, so it needs a name and a block of its own: an
        // unnamed temporary would end at once and hold nothing.
        const RecordStore::OrderHold pass(store);
        {
            const RecordStore::OrderHold inner(store);
            // The rows of a pass stay where they were while it lasts.
            store.replaceAnniversary(0, anniversaryNamed(u"Zora"_s));
            store.removeAnniversary(2);
        }
        // The inner hold has ended, yet Zora still stands in front of Cyril, because the outer one
        // is alive. Row 2 was still Eva when it was removed, as the rename to Zora had moved
        // nothing.
        QCOMPARE(anniversaryNames(store), (QStringList{"Zora", "Cyril"}));
        store.appendAnniversary(anniversaryNamed(u"Bohdan"_s));
        QCOMPARE(anniversaryNames(store), (QStringList{"Zora", "Cyril", "Bohdan"}));
        // A removal only is no reason to sort.
        store.removeTask(0);
    }
    // The end of the outer hold sorts once. Listeners hear the three edits with the rows they had
    // during the hold, then a single Resorted without rows.
    QCOMPARE(anniversaryNames(store), (QStringList{"Bohdan", "Cyril", "Zora"}));
    const QList<RecordChange> expected{
        {Change::Replaced, 0, 0}, {Change::Removed, 2, -1}, {Change::Appended, 2, 2}, {Change::Resorted, -1, -1}};
    QCOMPARE(announced, expected);
    // The one task signal is the removal itself; the end of the hold adds no Resorted for a list
    // that only lost a row.
    QCOMPARE(taskChanges, 1);
    // Without a hold the store sorts by itself again.
    store.appendAnniversary(anniversaryNamed(u"Adam"_s));
    QCOMPARE(anniversaryNames(store).first(), u"Adam"_s);
}

void TestRecordStore::changesAreUnsavedUntilWritten()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    // Empty loads give the four lists a loaded state with no changes, and loading by itself must
    // not count as something to save.
    store.nacist_up({});
    store.nacist_vyr({});
    store.nacist_plan({});
    store.nacist_pozn({});
    store.setNoSave(false);
    QVERIFY(!store.tasksUnsaved() && !store.anniversariesUnsaved() && !store.plansUnsaved() && !store.notesUnsaved());

    store.appendTask(dailyTask(u"A"_s, u"8:00:00"_s));
    store.appendAnniversary(RVyroci{u"Jana"_s, QString(), u"24.5.1980"_s, u"5"_s, u"0"_s});
    store.appendPlan(RPlan{u"Chata"_s, QString(), u"1.3.2027"_s, u"14.3.2027"_s});
    store.setNotes({u"Nákup"_s, u"1"_s, u"chléb"_s}, {u"Nákup"_s});
    QVERIFY(store.tasksUnsaved() && store.anniversariesUnsaved() && store.plansUnsaved() && store.notesUnsaved());

    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Saved);
    QCOMPARE(store.ulozit_vyr().status, RecordSave::Status::Saved);
    QCOMPARE(store.ulozit_plan().status, RecordSave::Status::Saved);
    QCOMPARE(store.ulozit_pozn().status, RecordSave::Status::Saved);
    QVERIFY(!store.tasksUnsaved() && !store.anniversariesUnsaved() && !store.plansUnsaved() && !store.notesUnsaved());
    // A task takes five lines, each closed by "\r\n". The empty text still gets its line, so the
    // fields after it keep their places.
    QCOMPARE(readBytes(m_files.tasks), QByteArray("A\r\n\r\nvzdy\r\n8:00:00\r\n0\r\n"));
    // Nothing marked is nothing changed; a marked task waits for the file.
    store.markTasksDone({});
    QVERIFY(!store.tasksUnsaved());
    store.markTasksDone({0});
    QVERIFY(store.tasksUnsaved());
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Saved);
    QCOMPARE(readBytes(m_files.tasks), QByteArray("A\r\n\r\nvzdy\r\n8:00:00\r\n1\r\n"));

    // A failed write leaves the change unsaved, so the next alert tries again.
    store.changeTask(0, [](Upominka &task) { task.retro_check = u"1"_s; });
    // A directory under the file's own name makes the write fail. The edit just before it set the
    // mark to the "1" it already had, yet the list must still count as unsaved after the failure.
    QVERIFY(QFile::remove(m_files.tasks));
    QVERIFY(QDir().mkdir(m_files.tasks));
    const RecordSave failed = store.ulozit_up();
    QVERIFY(failed.failed());
    QCOMPARE(failed.path, m_files.tasks);
    QVERIFY(!failed.error.isEmpty());
    QVERIFY(store.tasksUnsaved());
}

// Records keep their encoded bytes between writes: whatever was changed, moved or removed since,
// the file holds what writing the whole list anew writes.
void TestRecordStore::writesAfterEditsHoldEveryRecordAsWritten()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    store.setNoSave(false);
    // Chosen to strain the encoding: a text with a line break inside, and letters outside ASCII.
    // The list also starts out of order, with Chleba in front of Adam.
    store.setTasks({Upominka{u"Chleba"_s, u"koupit\r\nrohlíky"_s, u"vzdy"_s, u"8:00:00"_s, u"0"_s},
                    Upominka{u"Adam"_s, u"žluťoučký"_s, u"24.12.2026"_s, u"9:00:00"_s, u"0"_s}});
    const QString whole = m_dir->filePath(u"whole"_s);
    // Saves through the store, then writes the current list to a second file and compares the
    // bytes. The store's save comes first and must succeed, otherwise an old file would be
    // compared. The lambda returns nothing because the check macros leave it with a plain return.
    const auto writtenAsWhole = [&] {
        QVERIFY(!store.ulozit_up().failed());
        QVERIFY(saveTaskFile(whole, store.tasks(), nullptr));
        QCOMPARE(readBytes(m_files.tasks), readBytes(whole));
    };
    writtenAsWhole();
    store.appendTask(dailyTask(u"Bára"_s, u"7:00:00"_s));
    writtenAsWhole();
    // The addition of Bára sorted the list into Adam, Bára, Chleba. Replacing Adam with Zora makes
    // it Bára, Chleba, Zora, so the next two calls change the time of Chleba and mark Bára: a
    // move, an edit and a mark between two writes.
    store.replaceTask(0, Upominka{u"Zora"_s, u"přesunuta"_s, u"vzdy"_s, u"6:00:00"_s, u"0"_s});
    store.changeTask(1, [](Upominka &task) { task.time = u"10:00:00"_s; });
    store.markTasksDone({0});
    writtenAsWhole();
    // Renamed in place the list is out of order; the next addition sorts it whole.
    store.changeTask(0, [](Upominka &task) { task.name = u"Ýgor"_s; });
    store.appendTask(dailyTask(u"Cyril"_s, u"7:30:00"_s));
    writtenAsWhole();
    // Czech order puts "ch" after "h", so the list is Cyril, Chleba, Ýgor, Zora and row 1 is
    // Chleba. The removal is followed by an addition under a hold, and both reach the file in one
    // write.
    store.removeTask(1);
    {
        const RecordStore::OrderHold hold(store);
        store.appendTask(dailyTask(u"Alois"_s, u"5:00:00"_s));
    }
    writtenAsWhole();
    QStringList names;
    for (const Upominka &task : store.tasks()) {
        names.append(task.name);
    }
    QCOMPARE(names, (QStringList{"Alois", "Cyril", "Ýgor", "Zora"}));
}

void TestRecordStore::noSaveFlagStopsTheWriters()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    // A new store starts with saving off, and setNoSave(false) has to be called before the task
    // and plan writers touch the disk. Edits are accepted meanwhile and stay unsaved.
    QVERIFY(store.noSave());
    store.appendTask(dailyTask(u"A"_s, u"8:00:00"_s));
    store.appendPlan(RPlan{u"Chata"_s, QString(), u"1.3.2027"_s, u"14.3.2027"_s});
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Skipped);
    QCOMPARE(store.ulozit_plan().status, RecordSave::Status::Skipped);
    QVERIFY(!QFileInfo::exists(m_files.tasks));
    QVERIFY(!QFileInfo::exists(m_files.plans));
    QVERIFY(store.tasksUnsaved());

    SettingsStore settings(m_files, store);
    QCOMPARE(settings.zapsat_cas(Moment(QDate(2026, 12, 23), QTime(10, 0)), SystemFormats::czech()).status,
             SettingsSave::Status::Skipped);
    QVERIFY(!QFileInfo::exists(m_files.settings));

    // The notes are kept even then: closing after a damaged settings file writes them.
    store.setNotes({u"Nákup"_s, u"0"_s}, {u"Nákup"_s});
    QCOMPARE(store.ulozit_pozn().status, RecordSave::Status::Saved);

    store.setNoSave(false);
    // The task added at the start is still waiting, so lifting the flag is enough for it to be
    // written; no new edit is needed.
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Saved);
}

void TestRecordStore::unreadableFileKeepsEveryWriterOff()
{
    RecordStore store(m_files, nameCollator(SystemFormats::czech()));
    // An error text in the load is what stands for a file that could not be read. The report then
    // says that the program ends, and the store fills in the path of the list concerned.
    RecordLoad<RPlan> unreadable;
    unreadable.error = u"Permission denied"_s;
    const RecordLoadReport report = store.nacist_plan(std::move(unreadable));
    QVERIFY(report.ends());
    QCOMPARE(report.path, m_files.plans);
    QVERIFY(store.nacist_up({}).warnings.isEmpty());

    store.setNoSave(false);
    // After such a load the flag can't be lifted: the call above has no effect. The block also
    // reaches further than the plain flag, as the notes, which are written under that one, are
    // skipped here, and an unreadable plans file stops the tasks too.
    QVERIFY(store.noSave());
    store.setNotes({u"Nákup"_s, u"0"_s}, {u"Nákup"_s});
    QCOMPARE(store.ulozit_pozn().status, RecordSave::Status::Skipped);
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Skipped);
    QVERIFY(!QFileInfo::exists(m_files.notes));
}

void TestRecordStore::settingsAreWrittenOnlyWhenTheyChange()
{
    RecordStore records(m_files, nameCollator(SystemFormats::czech()));
    // Without this the settings writer would answer Skipped, since it follows the flag of the
    // record store it is given.
    records.setNoSave(false);
    SettingsStore settings(m_files, records);
    const QDateTime now(QDate(2026, 12, 23), QTime(10, 0));
    const SystemFormats formats = SystemFormats::czech();
    // With no file in the fresh directory the read creates the settings and puts the given time
    // into them.
    QCOMPARE(settings.ini_nacti(now, formats).status, SettingsRead::Status::Created);
    QCOMPARE(settings.getpole_lb3(SettingsLine::last_run_time), u"10:00:00"_s);

    // The same moment leaves the lines as they are, so nothing is written. One second more turns
    // 10:00:00 into 10:00:01, and that is enough for a write.
    QCOMPARE(settings.zapsat_cas(Moment(now), formats).status, SettingsSave::Status::Unchanged);
    QCOMPARE(settings.zapsat_cas(Moment(now.addSecs(1)), formats).status, SettingsSave::Status::Saved);
    QVERIFY(readBytes(m_files.settings).startsWith("23.12.2026\r\n10:00:01\r\n"));
    settings.setPole_lb3(SettingsLine::clock_style, u"2"_s);
    QCOMPARE(settings.ini_uloz().status, SettingsSave::Status::Saved);

    // A file that went away is written again, changed or not; so is one whose write failed.
    QVERIFY(QFile::remove(m_files.settings));
    QCOMPARE(settings.ini_uloz().status, SettingsSave::Status::Saved);
    QVERIFY(QFile::remove(m_files.settings));
    QVERIFY(QDir().mkdir(m_files.settings));
    QVERIFY(settings.ini_uloz().failed());
    // The directory that blocked the write has to go before the retry. Nothing was edited since
    // the failure, so Saved here shows that a failed write is remembered.
    QVERIFY(QDir().rmdir(m_files.settings));
    QCOMPARE(settings.ini_uloz().status, SettingsSave::Status::Saved);

    // A file read back holds what was written.
    SettingsStore again(m_files, records);
    QCOMPARE(again.ini_nacti(now, formats).status, SettingsRead::Status::Read);
    QCOMPARE(again.lines(), settings.lines());
    // Reading sets the state later saves are compared with, so a second store has nothing to write
    // straight after it.
    QCOMPARE(again.ini_uloz().status, SettingsSave::Status::Unchanged);
}

// The tests need no window, so the main function creates a core application only. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "test_record_store.moc"
