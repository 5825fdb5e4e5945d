/*
 * Drives RecordStore and SettingsStore with real files in a temporary directory, which init()
 * replaces before each test function so that no test meets another's files. The record store keeps
 * the lists in memory, answers which task rows are due, remembers what is unsaved and writes on
 * request. SettingsStore is given a RecordStore and obeys its no-save flag, so that flag decides
 * for both whether a write happens. Dates and formats are fixed, which keeps the results
 * independent of the clock and the system language.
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

// Fields are filled by position, in the order in which the task file holds its lines. The last one
// is retro_check: "0" here, "1" once markTasksDone() has taken the row.
Upominka dailyTask(const QString &name, const QString &time)
{
    return Upominka{name, QString(), u"vzdy"_s, time, u"0"_s};
}

// Gives zero-based rows of the task list. The date does not matter for these tasks, as "vzdy"
// falls on every day; hour and minute decide.
QList<int> dueAt(const RecordStore &store, int hour, int minute)
{
    return store.dueTaskRows(DueMoment(QDateTime(QDate(2026, 12, 23), QTime(hour, minute)), SystemFormats::czech()));
}

// Opened without QIODevice::Text, so "\r\n" reaches the comparison unchanged on each platform. A
// file that does not open reads as empty, which is why absence is tested with QFileInfo::exists()
// instead.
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
    void changesAreUnsavedUntilWritten();
    void noSaveFlagStopsTheWriters();
    void unreadableFileKeepsEveryWriterOff();
    void settingsAreWrittenOnlyWhenTheyChange();

private:
    // Owns the directory: assigning a new one destroys the old object, which removes its directory
    // and contents. The paths in m_files are valid only as long as this object lives.
    std::unique_ptr<QTemporaryDir> m_dir;
    DataFiles m_files;
};

void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_files = DataFiles::forExecutable(m_dir->filePath(u"denovka"_s));
}

// Each way of changing the list is followed by a query, so a lookup left stale by one of them
// shows at the next comparison.
void TestRecordStore::everyChangeReachesTheAlertLookup()
{
    RecordStore store(m_files);
    store.setTasks({dailyTask(u"B"_s, u"8:00:00"_s), dailyTask(u"A"_s, u"9:00:00"_s)});
    QCOMPARE(dueAt(store, 8, 0), QList<int>{0});

    store.appendTask(dailyTask(u"C"_s, u"8:00:00"_s));
    QCOMPARE(dueAt(store, 8, 0), (QList<int>{0, 2}));
    // B leaves 8:00 and only C, appended as row 2, is still there.
    store.replaceTask(0, dailyTask(u"B"_s, u"9:00:00"_s));
    QCOMPARE(dueAt(store, 8, 0), QList<int>{2});
    // The callback edits the record inside the store, so the lookup has to be renewed after it
    // returns. All three rows are then at 9:00.
    store.changeTask(2, [](Upominka &task) { task.time = u"9:00:00"_s; });
    QCOMPARE(dueAt(store, 8, 0), QList<int>());
    QCOMPARE(dueAt(store, 9, 0), (QList<int>{0, 1, 2}));
    // The order B, A, C becomes A, B, C. Removing row 0 then takes A away, and B and C move down
    // to rows 0 and 1.
    store.sortTasks(nameCollator(SystemFormats::czech()));
    QCOMPARE(store.tasks().at(0).name, u"A"_s);
    store.removeTask(0);
    QCOMPARE(dueAt(store, 9, 0), (QList<int>{0, 1}));
    // A load replaces the whole list: D becomes row 0 and the 9:00 tasks are gone.
    RecordLoad<Upominka> load;
    load.records = {dailyTask(u"D"_s, u"8:00:00"_s)};
    store.nacist_up(std::move(load));
    QCOMPARE(dueAt(store, 8, 0), QList<int>{0});
    // Marking a task done keeps it where the lookup finds it.
    store.markTasksDone({0});
    QCOMPARE(store.tasks().at(0).retro_check, u"1"_s);
    QCOMPARE(dueAt(store, 8, 0), QList<int>{0});
}

void TestRecordStore::changesAreUnsavedUntilWritten()
{
    RecordStore store(m_files);
    // An empty load without an error counts as a successful one and leaves its list saved.
    store.nacist_up({});
    store.nacist_vyr({});
    store.nacist_plan({});
    store.nacist_pozn({});
    // A new store starts with the flag set, and the saves below would come back as Skipped.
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
    // One line for each field, ended by CRLF; the empty second field keeps its place as an empty
    // line. Marking the task later changes just the last line, from 0 to 1.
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
    // A directory standing at the file's path makes the write fail even for a user whom file
    // permissions would not stop. The file must go first, or mkdir() fails.
    QVERIFY(QFile::remove(m_files.tasks));
    QVERIFY(QDir().mkdir(m_files.tasks));
    const RecordSave failed = store.ulozit_up();
    QVERIFY(failed.failed());
    QCOMPARE(failed.path, m_files.tasks);
    QVERIFY(!failed.error.isEmpty());
    QVERIFY(store.tasksUnsaved());
}

// The flag holds back tasks, plans and settings but not notes. A skipped write leaves the change
// unsaved, so it goes out once the flag is cleared.
void TestRecordStore::noSaveFlagStopsTheWriters()
{
    RecordStore store(m_files);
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
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Saved);
}

// A load error is stronger than the no-save flag: setNoSave(false) no longer clears it, and the
// notes, which the flag alone lets through, are skipped too. A later good load of another list
// does not lift it.
void TestRecordStore::unreadableFileKeepsEveryWriterOff()
{
    RecordStore store(m_files);
    RecordLoad<RPlan> unreadable;
    unreadable.error = u"Permission denied"_s;
    const RecordLoadReport report = store.nacist_plan(std::move(unreadable));
    QVERIFY(report.ends());
    QCOMPARE(report.path, m_files.plans);
    QVERIFY(store.nacist_up({}).warnings.isEmpty());

    store.setNoSave(false);
    QVERIFY(store.noSave());
    store.setNotes({u"Nákup"_s, u"0"_s}, {u"Nákup"_s});
    QCOMPARE(store.ulozit_pozn().status, RecordSave::Status::Skipped);
    QCOMPARE(store.ulozit_up().status, RecordSave::Status::Skipped);
    QVERIFY(!QFileInfo::exists(m_files.notes));
}

void TestRecordStore::settingsAreWrittenOnlyWhenTheyChange()
{
    RecordStore records(m_files);
    records.setNoSave(false);
    SettingsStore settings(m_files, records);
    const QDateTime now(QDate(2026, 12, 23), QTime(10, 0));
    const SystemFormats formats = SystemFormats::czech();
    // No file exists yet, so reading creates one and takes the last run time from now.
    QCOMPARE(settings.ini_nacti(now, formats).status, SettingsRead::Status::Created);
    QCOMPARE(settings.getpole_lb3(SettingsLine::last_run_time), u"10:00:00"_s);

    // The same moment gives the same text, so nothing is written; one second later the second line
    // differs and the file is saved.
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
    // No line changes between this failure and the retry below, so Saved there shows that a failed
    // write is remembered.
    QVERIFY(settings.ini_uloz().failed());
    QVERIFY(QDir().rmdir(m_files.settings));
    QCOMPARE(settings.ini_uloz().status, SettingsSave::Status::Saved);

    // A file read back holds what was written.
    SettingsStore again(m_files, records);
    QCOMPARE(again.ini_nacti(now, formats).status, SettingsRead::Status::Read);
    QCOMPARE(again.lines(), settings.lines());
    QCOMPARE(again.ini_uloz().status, SettingsSave::Status::Unchanged);
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "test_record_store.moc"
