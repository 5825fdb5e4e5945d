/*
 * Checks the loaders and savers of the four record files, tasks, anniversaries, plans and notes,
 * down to the bytes on disk. Each test starts with an empty temporary directory, puts bytes or an
 * obstacle at the file's path and then loads or saves there. RecordKind selects the file name,
 * loader, saver and sample, and Outcome brings the different load results into one shape, so that
 * one test body serves several formats. The fixed time now goes into the name under which a
 * damaged file is kept, which makes that name predictable.
 */
#include "core/records/record_files.h"
#include "support/fifo_in_place.h"
#include "support/file_size_limit.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

using namespace denovka;
using namespace Qt::StringLiterals;
using test::readBytes;
using test::writeBytes;

// The macro below has to stand outside any namespace and lets the enum travel through QFETCH
// columns. A new kind needs its own case in fileName, load, sampleFields and saveSample; without
// one it drops out of the switch and is treated as Notes.
enum class RecordKind { Tasks, Anniversaries, Plans, Notes };
Q_DECLARE_METATYPE(RecordKind)

namespace {

const QDateTime now(QDate(2026, 12, 22), QTime(10, 0, 0));
// The time now as the loader writes it into the name of a kept file, 22 December 2026 at 10:00:00;
// change the two together.
const QString keptSuffix = QStringLiteral(".damaged-20261222-100000");

QString fileName(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Tasks:
        return QStringLiteral("denovka.zyu");
    case RecordKind::Anniversaries:
        return QStringLiteral("denovka.zyv");
    case RecordKind::Plans:
        return QStringLiteral("denovka.zyp");
    case RecordKind::Notes:
        break;
    }
    return QStringLiteral("denovka.zyo");
}

// The three overloads give the fields in the order of their lines in the file, so a failed
// comparison points at the line.
QStringList fieldsOf(const Upominka &task)
{
    return {task.name, task.text, task.when, task.time, task.retro_check};
}

QStringList fieldsOf(const RVyroci &anniversary)
{
    return {anniversary.name, anniversary.text, anniversary.date, anniversary.days_ahead, anniversary.usage};
}

QStringList fieldsOf(const RPlan &plan)
{
    return {plan.name, plan.text, plan.first_day, plan.last_day};
}

// Has to follow the overloads for single records. The call in the loop finds them by ordinary
// lookup at this point; the lookup by argument type at instantiation does not search this unnamed
// namespace.
template<class Record>
QStringList fieldsOf(const QList<Record> &records)
{
    QStringList fields;
    for (const Record &record : records) {
        fields += fieldsOf(record);
    }
    return fields;
}

// What any loader found, in one shape: `fields` are all fields (or note lines) in order,
// `count` the records (or note titles).
struct Outcome
{
    QStringList fields;
    int count = 0;
    bool damaged = false;
    QString message;
    QStringList warnings;
    QString error;
};

// The values stand in the order of Outcome's members. The repaired flag of a load is not carried
// over, so the test for repaired plans calls loadPlanFile itself.
template<class Record>
Outcome outcomeOf(const RecordLoad<Record> &load)
{
    // Braces refuse a narrowing from qsizetype, hence the int().
    return {fieldsOf(load.records), int(load.records.size()), load.damaged, load.message, load.warnings, load.error};
}

Outcome load(RecordKind kind, const QString &path)
{
    const SystemFormats formats = SystemFormats::czech();
    switch (kind) {
    case RecordKind::Tasks:
        return outcomeOf(loadTaskFile(path, formats, now));
    case RecordKind::Anniversaries:
        return outcomeOf(loadAnniversaryFile(path, formats, now));
    case RecordKind::Plans:
        return outcomeOf(loadPlanFile(path, formats, now));
    case RecordKind::Notes:
        break;
    }
    const NotesLoad notes = loadNotesFile(path, now);
    // The count is that of titles, since one note spans several lines. Notes bring no warnings, so
    // that member stays empty.
    return {notes.lines, int(notes.titles.size()), notes.damaged, notes.message, {}, notes.error};
}

// The samples are already in the form a load gives back, plain integers and no line breaks, so
// saving and loading must return them unchanged.
const TaskList sampleTasks{
    {u"Zubař"_s, u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s, u"vzdy"_s, u"9:05:00"_s, u"0"_s},
    {u"Auto"_s, u"STK a přezutí"_s, u"24.12.2026"_s, u"12:30:00"_s, u"1"_s},
};
const AnniversaryList sampleAnniversaries{{u"Šárka"_s, u"Narozeniny – dort"_s, u"24.12"_s, u"7"_s, u"0"_s}};
const PlanList samplePlans{{u"Dovolená"_s, u"ŽLUŤOUČKÝ KŮŇ ĎÁBELSKÉ ÓDY"_s, u"1.7.2026"_s, u"14.7.2026"_s}};
const QStringList sampleNotes{u"Nákup"_s, u"3"_s, u"Čočka"_s, u"Řepa"_s, QString()};

QStringList sampleFields(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Tasks:
        return fieldsOf(sampleTasks);
    case RecordKind::Anniversaries:
        return fieldsOf(sampleAnniversaries);
    case RecordKind::Plans:
        return fieldsOf(samplePlans);
    case RecordKind::Notes:
        break;
    }
    return sampleNotes;
}

bool saveSample(RecordKind kind, const QString &path, QString *error)
{
    switch (kind) {
    case RecordKind::Tasks:
        return saveTaskFile(path, sampleTasks, error);
    case RecordKind::Anniversaries:
        return saveAnniversaryFile(path, sampleAnniversaries, error);
    case RecordKind::Plans:
        return savePlanFile(path, samplePlans, error);
    case RecordKind::Notes:
        break;
    }
    return saveNotesFile(path, sampleNotes, error);
}

void addEveryKind()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("tasks") << RecordKind::Tasks;
    QTest::newRow("anniversaries") << RecordKind::Anniversaries;
    QTest::newRow("plans") << RecordKind::Plans;
    QTest::newRow("notes") << RecordKind::Notes;
}

} // namespace

class TestRecordFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not once per function, so files left by
    // one row cannot reach the next.
    void init();
    void cleanup();

    void loadChecksEveryRecord_data();
    void loadChecksEveryRecord();
    void tasksLoadInFileOrder();
    void planWithLastDayBeforeFirstIsRepaired();
    void notesKeepLinesAndTitlesInFileOrder();
    void integerFieldsAreHeldInThePlainForm();
    void missingFile_data();
    void missingFile();
    void missingFileThatCannotBeCreated_data();
    void missingFileThatCannotBeCreated();
    void unreadableFile_data();
    void unreadableFile();
    void damagedFileThatCannotBeMovedAside();

    void savedAsWindows1250WithCrLf_data();
    void savedAsWindows1250WithCrLf();
    void lineBreaksInsideFieldsBecomeSpaces_data();
    void lineBreaksInsideFieldsBecomeSpaces();
    void saveIntoMissingDirectoryFails_data();
    void saveIntoMissingDirectoryFails();
    void saveOverADirectoryFails_data();
    void saveOverADirectoryFails();

private:
    // Usable between init and cleanup, while m_dir is set.
    QString pathOf(RecordKind kind) const { return m_dir->filePath(fileName(kind)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecordFiles::cleanup()
{
    m_dir.reset();
}

void TestRecordFiles::loadChecksEveryRecord_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count"); // -1: the file is damaged

    const auto task = RecordKind::Tasks;
    // A task is five lines: name, text, when, time and missed-alert check. The bytes are
    // Windows-1250, where \xF8 is ř.
    QTest::newRow("task: valid time and missed-alert check")
        << task << QByteArray("Zuba\xF8\r\nText\r\nvzdy\r\n12:30:00\r\n0\r\n") << 1;
    QTest::newRow("task: letters in the time")
        << task << QByteArray("Zuba\xF8\r\nText\r\nvzdy\r\npoledne\r\n0\r\n") << -1;
    QTest::newRow("task: time without seconds") << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30\r\n0\r\n") << 1;
    QTest::newRow("task: when is not checked") << task << QByteArray("A\r\nB\r\nkdykoli\r\n12:30:00\r\n1\r\n") << 1;
    QTest::newRow("task: check is not an integer") << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\nano\r\n") << -1;
    QTest::newRow("task: check with blanks and sign")
        << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\n +1 \r\n") << 1;
    QTest::newRow("task: check with a digit and a letter")
        << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\n1a\r\n") << -1;
    QTest::newRow("task: check with a leading zero") << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\n00\r\n") << 1;
    // 99999999999 is above 2147483647, the largest 32-bit int, and counts as damage instead of
    // being wrapped.
    QTest::newRow("task: check beyond int")
        << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\n99999999999\r\n") << -1;
    QTest::newRow("task: check empty") << task << QByteArray("A\r\nB\r\nvzdy\r\n12:30:00\r\n\r\n") << -1;
    QTest::newRow("task: two records") << task
                                       << QByteArray(
                                              "A\r\nB\r\nvzdy\r\n8:00:00\r\n0\r\nC\r\nD\r\n2\r\n9:00:00\r\n1\r\n")
                                       << 2;
    // The second record has four of its five lines. The first one is whole, yet it is not kept
    // either: a file loads completely or not at all.
    QTest::newRow("task: last record lacks its final line drops all")
        << task << QByteArray("A\r\nB\r\nvzdy\r\n8:00:00\r\n0\r\nC\r\nD\r\n2\r\n9:00:00\r\n") << -1;
    // Six lines are no multiple of five, so even an empty extra line is damage.
    QTest::newRow("task: blank line after the last record")
        << task << QByteArray("A\r\nB\r\nvzdy\r\n8:00:00\r\n0\r\n\r\n") << -1;
    QTest::newRow("task: no line end after the last line") << task << QByteArray("A\r\nB\r\nvzdy\r\n8:00:00\r\n0") << 1;
    QTest::newRow("task: LF line ends") << task << QByteArray("A\nB\nvzdy\n8:00:00\n0\n") << 1;
    QTest::newRow("task: empty file") << task << QByteArray() << 0;

    const auto anniversary = RecordKind::Anniversaries;
    QTest::newRow("anniversary: day and month") << anniversary << QByteArray("A\r\nB\r\n24.12\r\n7\r\n0\r\n") << 1;
    QTest::newRow("anniversary: full date") << anniversary << QByteArray("A\r\nB\r\n24.12.2026\r\n0\r\n1\r\n") << 1;
    // Taken although 2026, the year of now, has no 29 February, because the text names no year.
    QTest::newRow("anniversary: 29.2 in a common year")
        << anniversary << QByteArray("A\r\nB\r\n29.2\r\n7\r\n0\r\n") << 1;
    QTest::newRow("anniversary: 2/29 in a common year")
        << anniversary << QByteArray("A\r\nB\r\n2/29\r\n7\r\n0\r\n") << 1;
    // With 29.2 the x in the count passes, while the same kind of text beside 24.12 is damage in a
    // later row.
    QTest::newRow("anniversary: 29.2 excuses a bad count too")
        << anniversary << QByteArray("A\r\nB\r\n29.2\r\nx\r\n0\r\n") << 1;
    QTest::newRow("anniversary: 30.2") << anniversary << QByteArray("A\r\nB\r\n30.2\r\n7\r\n0\r\n") << -1;
    // With a year given the day must exist in that year, so the exception for 29.2 does not apply.
    QTest::newRow("anniversary: 29.2.2026 does not exist")
        << anniversary << QByteArray("A\r\nB\r\n29.2.2026\r\n7\r\n1\r\n") << -1;
    // The literal is split because a hex escape takes every hex digit that follows: \xFDden would
    // read d and e as part of it.
    QTest::newRow("anniversary: days ahead not an integer") << anniversary
                                                            << QByteArray("A\r\nB\r\n24.12\r\nt\xFD"
                                                                          "den\r\n0\r\n")
                                                            << -1;
    QTest::newRow("anniversary: days ahead with a leading zero and blanks")
        << anniversary << QByteArray("A\r\nB\r\n24.12\r\n 07 \r\n+1\r\n") << 1;
    QTest::newRow("anniversary: usage with a decimal point")
        << anniversary << QByteArray("A\r\nB\r\n24.12\r\n7\r\n1.0\r\n") << -1;
    QTest::newRow("anniversary: usage missing at the end")
        << anniversary << QByteArray("A\r\nB\r\n24.12\r\n7\r\n") << -1;
    QTest::newRow("anniversary: empty file") << anniversary << QByteArray() << 0;

    const auto plan = RecordKind::Plans;
    QTest::newRow("plan: valid interval") << plan << QByteArray("A\r\nB\r\n1.7.2026\r\n14.7.2026\r\n") << 1;
    // A plan is four lines: name, text, first day and last day; the two days may be equal.
    QTest::newRow("plan: one-day interval") << plan << QByteArray("A\r\nB\r\n1.7.2026\r\n1.7.2026\r\n") << 1;
    QTest::newRow("plan: first day not a date") << plan << QByteArray("A\r\nB\r\nzítra\r\n14.7.2026\r\n") << -1;
    QTest::newRow("plan: last day missing at the end") << plan << QByteArray("A\r\nB\r\n1.7.2026\r\n") << -1;
    QTest::newRow("plan: LF line ends") << plan << QByteArray("A\nB\n1.7.2026\n14.7.2026\n") << 1;
    QTest::newRow("plan: empty file") << plan << QByteArray() << 0;

    // A note is its title, a count and as many lines as the count says, the last of them empty: 3
    // means two text lines and the closing line.
    const auto notes = RecordKind::Notes;
    QTest::newRow("notes: one note with two text lines") << notes
                                                         << QByteArray("N\xE1kup\r\n3\r\nChl\xE9"
                                                                       "b\r\nM\xE1slo\r\n\r\n")
                                                         << 1;
    // The count asks for 5 lines and 3 follow.
    QTest::newRow("notes: count beyond the file") << notes
                                                  << QByteArray("N\xE1kup\r\n5\r\nChl\xE9"
                                                                "b\r\nM\xE1slo\r\n\r\n")
                                                  << -1;
    // One missing line at the very end of the file is forgiven, taken as the closing empty one.
    // The next row lacks two and is damage.
    QTest::newRow("notes: last block lacks its empty line")
        << notes << QByteArray("A\r\n1\r\n\r\nB\r\n2\r\nx\r\n") << 2;
    QTest::newRow("notes: declared text line missing") << notes << QByteArray("A\r\n2\r\n") << -1;
    QTest::newRow("notes: note without text") << notes << QByteArray("A\r\n1\r\n\r\n") << 1;
    // A count of 0 is a block of the title and the count alone: the next line starts the next note.
    QTest::newRow("notes: count 0") << notes << QByteArray("A\r\n0\r\nB\r\n1\r\n\r\n") << 2;
    QTest::newRow("notes: count 0 at the end") << notes << QByteArray("A\r\n0\r\n") << 1;
    QTest::newRow("notes: count with a leading zero and blanks") << notes << QByteArray("A\r\n 02\r\nx\r\n\r\n") << 1;
    // 4294967298 is 2 to the power 32 plus 2. Cut to 32 bits it would be 2, which fits this block,
    // so a wrapped count would load without a complaint.
    QTest::newRow("notes: count beyond int") << notes << QByteArray("A\r\n4294967298\r\nx\r\n\r\n") << -1;
    QTest::newRow("notes: negative count") << notes << QByteArray("A\r\n-1\r\n1\r\n\r\n") << -1;
    QTest::newRow("notes: count not an integer") << notes << QByteArray("A\r\ndva\r\nx\r\n\r\n") << -1;
    QTest::newRow("notes: title without count") << notes << QByteArray("A\r\n1\r\n\r\nB\r\n") << -1;
    QTest::newRow("notes: LF line ends") << notes << QByteArray("A\n2\nx\n\n") << 1;
    QTest::newRow("notes: empty file") << notes << QByteArray() << 0;
}

void TestRecordFiles::loadChecksEveryRecord()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const QString path = pathOf(kind);
    writeBytes(path, bytes);

    const Outcome outcome = load(kind, path);

    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
    // A count of -1 is turned into damaged and zero records, any other into a whole load.
    QCOMPARE(outcome.damaged, count < 0);
    QCOMPARE(outcome.count, qMax(count, 0));
    if (count >= 0) {
        QCOMPARE(outcome.message, QString());
        // A load that succeeds leaves the bytes as they were, even where it holds a field in
        // another form, such as 00 as 0.
        QCOMPARE(readBytes(path), bytes);
        return;
    }
    // A damaged file gives no fields, not even of whole records before the fault, and is moved
    // away: the old path is free and the kept copy has the same bytes.
    QVERIFY(outcome.fields.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readBytes(path + keptSuffix), bytes);
    QCOMPARE(outcome.message,
             u"Soubor "_s + fileName(kind) + u" byl poškozen. Všechny záznamy budou smazány a aplikace uzavřena.\n"_s +
                 u"Poškozený soubor byl uschován jako "_s + fileName(kind) + keptSuffix + u"."_s);
}

void TestRecordFiles::tasksLoadInFileOrder()
{
    const QString path = pathOf(RecordKind::Tasks);
    // The names are not in alphabetical order, so a loader that sorted by name would put Auto
    // first and fail here.
    writeBytes(path, "Zuba\xF8\r\nPlomba\r\n24.12.2026\r\n12:30:00\r\n0\r\nAuto\r\nSTK\r\n11\r\n8:00:00\r\n1\r\n");

    const RecordLoad<Upominka> load = loadTaskFile(path, SystemFormats::czech(), now);

    QCOMPARE(fieldsOf(load.records),
             QStringList({u"Zubař"_s, u"Plomba"_s, u"24.12.2026"_s, u"12:30:00"_s, u"0"_s, u"Auto"_s, u"STK"_s, u"11"_s,
                          u"8:00:00"_s, u"1"_s}));
}

void TestRecordFiles::planWithLastDayBeforeFirstIsRepaired()
{
    const QString path = pathOf(RecordKind::Plans);
    // The first plan ends on 10.7, ten days before it starts on 20.7; the second is sound and has
    // an empty text, which must survive.
    const QByteArray bytes("Chata\r\nv\xFDlet\r\n20.7.2026\r\n10.7.2026\r\nHory\r\n\r\n1.8.2026\r\n9.8.2026\r\n");
    writeBytes(path, bytes);

    const RecordLoad<RPlan> load = loadPlanFile(path, SystemFormats::czech(), now);

    // Reversed days are a repair, not damage: the load goes on with a warning and both records.
    QCOMPARE(load.damaged, false);
    QCOMPARE(load.error, QString());
    QCOMPARE(load.warnings,
             QStringList(u"V plánu Chata jsou špatně nastavena data (první datum je pozdější než první). První datum "
                         u"bude uvedeno i jako poslední."_s));
    QCOMPARE(fieldsOf(load.records),
             QStringList({u"Chata"_s, u"výlet"_s, u"20.7.2026"_s, u"20.7.2026"_s, u"Hory"_s, QString(), u"1.8.2026"_s,
                          u"9.8.2026"_s}));
    // Reading writes nothing: the program writes the plans back once it knows it may.
    QVERIFY(load.repaired);
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(!QFileInfo::exists(path + keptSuffix));
    QString error;
    // Saving the repaired records puts 20.7.2026 into both lines, so the next load finds nothing
    // to repair.
    QVERIFY(savePlanFile(path, load.records, &error));
    QVERIFY(!loadPlanFile(path, SystemFormats::czech(), now).repaired);
}

void TestRecordFiles::notesKeepLinesAndTitlesInFileOrder()
{
    const QString path = pathOf(RecordKind::Notes);
    // Auto declares one line and the file ends before it. The literal is split before epa because
    // e is a hex digit and would join the escape.
    writeBytes(path,
               "Zelenina\r\n3\r\n\xC8o\xE8ka\r\n\xD8"
               "epa\r\n\r\nAuto\r\n1\r\n");

    const NotesLoad load = loadNotesFile(path, now);

    QCOMPARE(load.titles, QStringList({u"Zelenina"_s, u"Auto"_s}));
    // The last block gets the empty line it lacks in the file.
    QCOMPARE(load.lines,
             QStringList({u"Zelenina"_s, u"3"_s, u"Čočka"_s, u"Řepa"_s, QString(), u"Auto"_s, u"1"_s, QString()}));
}

void TestRecordFiles::integerFieldsAreHeldInThePlainForm()
{
    const QString tasks = pathOf(RecordKind::Tasks);
    // The values " 0" and "+01" are valid integers and come out as 0 and 1, in the records and
    // then in the saved bytes.
    writeBytes(tasks, "A\r\nB\r\nvzdy\r\n8:00:00\r\n 0\r\nC\r\nD\r\n11\r\n9:00:00\r\n+01\r\n");
    const RecordLoad<Upominka> taskLoad = loadTaskFile(tasks, SystemFormats::czech(), now);
    QCOMPARE(
        fieldsOf(taskLoad.records),
        QStringList({u"A"_s, u"B"_s, u"vzdy"_s, u"8:00:00"_s, u"0"_s, u"C"_s, u"D"_s, u"11"_s, u"9:00:00"_s, u"1"_s}));
    QString error;
    QVERIFY(saveTaskFile(tasks, taskLoad.records, &error));
    QCOMPARE(readBytes(tasks), QByteArray("A\r\nB\r\nvzdy\r\n8:00:00\r\n0\r\nC\r\nD\r\n11\r\n9:00:00\r\n1\r\n"));

    const QString anniversaries = pathOf(RecordKind::Anniversaries);
    // The count x stays as it is, since 29.2 excuses it and there is no integer to rewrite; -0
    // becomes 0.
    writeBytes(anniversaries, "A\r\nB\r\n24.12\r\n07\r\n1 \r\nC\r\nD\r\n29.2\r\nx\r\n-0\r\n");
    QCOMPARE(fieldsOf(loadAnniversaryFile(anniversaries, SystemFormats::czech(), now).records),
             QStringList({u"A"_s, u"B"_s, u"24.12"_s, u"7"_s, u"1"_s, u"C"_s, u"D"_s, u"29.2"_s, u"x"_s, u"0"_s}));

    const QString notes = pathOf(RecordKind::Notes);
    // The first note has count 0 and no closing line. It loads with count 1 and an empty line, and
    // Konec gets its missing one, so nine lines in the file become eleven in memory.
    writeBytes(notes,
               "Pr\xE1zdn\xE1\r\n0\r\nN\xE1kup\r\n03\r\nChl\xE9"
               "b\r\nM\xE1slo\r\n\r\nKonec\r\n1\r\n");
    const NotesLoad notesLoad = loadNotesFile(notes, now);
    QCOMPARE(notesLoad.titles, QStringList({u"Prázdná"_s, u"Nákup"_s, u"Konec"_s}));
    QCOMPARE(notesLoad.lines,
             QStringList({u"Prázdná"_s, u"1"_s, QString(), u"Nákup"_s, u"3"_s, u"Chléb"_s, u"Máslo"_s, QString(),
                          u"Konec"_s, u"1"_s, QString()}));
    QVERIFY(saveNotesFile(notes, notesLoad.lines, &error));
    // The lines written back load unchanged, so the plain form is stable.
    QCOMPARE(loadNotesFile(notes, now).lines, notesLoad.lines);
}

// A missing file is neither an error nor damage. Loading creates three of the kinds with zero
// bytes and leaves notes missing.
void TestRecordFiles::missingFile_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<bool>("created");
    QTest::newRow("tasks: created empty") << RecordKind::Tasks << true;
    QTest::newRow("anniversaries: created empty") << RecordKind::Anniversaries << true;
    QTest::newRow("plans: created empty") << RecordKind::Plans << true;
    QTest::newRow("notes: not created") << RecordKind::Notes << false;
}

void TestRecordFiles::missingFile()
{
    QFETCH(RecordKind, kind);
    QFETCH(bool, created);
    const QString path = pathOf(kind);

    const Outcome outcome = load(kind, path);

    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.damaged, false);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(QFile::exists(path), created);
    if (created) {
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
}

// Notes have no row, since a missing notes file is not created.
void TestRecordFiles::missingFileThatCannotBeCreated_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("tasks") << RecordKind::Tasks;
    QTest::newRow("anniversaries") << RecordKind::Anniversaries;
    QTest::newRow("plans") << RecordKind::Plans;
}

void TestRecordFiles::missingFileThatCannotBeCreated()
{
    QFETCH(RecordKind, kind);

    // The directory chybi does not exist, so the empty file cannot be made; this is reported in
    // error and not as damage.
    const Outcome outcome = load(kind, m_dir->filePath(u"chybi/"_s + fileName(kind)));

    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.damaged, false);
}

void TestRecordFiles::unreadableFile_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<bool>("fifo");
    for (const auto &[name, kind] :
         {std::pair("tasks", RecordKind::Tasks), std::pair("anniversaries", RecordKind::Anniversaries),
          std::pair("plans", RecordKind::Plans), std::pair("notes", RecordKind::Notes)}) {
        QTest::addRow("%s: directory", name) << kind << false;
        QTest::addRow("%s: FIFO", name) << kind << true;
    }
}

void TestRecordFiles::unreadableFile()
{
    QFETCH(RecordKind, kind);
    QFETCH(bool, fifo);
    // Neither can be read, even by root; opening the FIFO would wait for a writer for good.
    std::optional<FifoInPlace> pipe;
    // The optional stands outside the branch, so the FIFO object lives until the load and the
    // checks are done.
    if (fifo) {
        pipe.emplace(pathOf(kind));
        QVERIFY(pipe->made());
    } else {
        QVERIFY(QDir(m_dir->path()).mkdir(fileName(kind)));
    }

    const Outcome outcome = load(kind, pathOf(kind));

    QCOMPARE(outcome.error, u"Není to obyčejný soubor"_s);
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.damaged, false);
    const QFileInfo left(pathOf(kind));
    // Whatever was at the path must still be there. To QFileInfo a FIFO exists but is no regular
    // file.
    QVERIFY(fifo ? !left.isFile() && left.exists() : left.isDir());
}

void TestRecordFiles::damagedFileThatCannotBeMovedAside()
{
    const QString path = pathOf(RecordKind::Tasks);
    const QByteArray bytes("A\r\nB\r\nvzdy\r\npoledne\r\n0\r\n");
    writeBytes(path, bytes);
    // The name the copy would take looks free but cannot be had, whoever runs the test.
    QVERIFY(test::blockName(path + keptSuffix));

    const RecordLoad<Upominka> load = loadTaskFile(path, SystemFormats::czech(), now);

    // The load still reports damage and gives no records, while the file stays at its old path
    // because it could not be kept elsewhere.
    QVERIFY(load.damaged);
    QVERIFY(load.records.isEmpty());
    const QString start = u"Soubor denovka.zyu byl poškozen. Všechny záznamy budou smazány a aplikace uzavřena.\n"
                          u"Poškozený soubor se nepodařilo uschovat: "_s;
    // The test does not fix the reason after the colon, only that there is one.
    QVERIFY2(load.message.startsWith(start) && load.message.size() > start.size(), qPrintable(load.message));
    QCOMPARE(readBytes(path), bytes);
}

// The expected bytes are written out by hand: taken from the saver's own encoder, a wrong letter
// would pass unnoticed. Š, Ť, Ž, š, ť, ž and the dash lie between \x80 and \x9F, where ISO 8859-2
// has control codes, so the rows tell the two encodings apart.
void TestRecordFiles::savedAsWindows1250WithCrLf_data()
{
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("tasks in list order") << RecordKind::Tasks
                                         << QByteArray("Zuba\xF8\r\nP\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 "
                                                       "\xFAp\xECl \xEF\xE1"
                                                       "belsk\xE9 \xF3"
                                                       "dy\r\nvzdy\r\n9:05:00\r\n0\r\nAuto\r\nSTK a p\xF8"
                                                       "ezut\xED\r\n24.12.2026\r\n12:30:00\r\n1\r\n");
    QTest::newRow("anniversaries") << RecordKind::Anniversaries
                                   << QByteArray("\x8A\xE1rka\r\nNarozeniny \x96 dort\r\n24.12\r\n7\r\n0\r\n");
    QTest::newRow("plans") << RecordKind::Plans
                           << QByteArray("Dovolen\xE1\r\n\x8ELU\x8DOU\xC8K\xDD K\xD9\xD2 \xCF\xC1"
                                         "BELSK\xC9 \xD3"
                                         "DY\r\n1.7.2026\r\n14.7.2026\r\n");
    QTest::newRow("notes") << RecordKind::Notes
                           << QByteArray("N\xE1kup\r\n3\r\n\xC8o\xE8ka\r\n\xD8"
                                         "epa\r\n\r\n");
}

void TestRecordFiles::savedAsWindows1250WithCrLf()
{
    QFETCH(RecordKind, kind);
    QFETCH(QByteArray, bytes);
    const QString path = pathOf(kind);

    QString error;
    QVERIFY2(saveSample(kind, path, &error), qPrintable(error));
    QCOMPARE(readBytes(path), bytes);

    // Read back with the loader, the same file must give the sample again, letter for letter.
    const Outcome outcome = load(kind, path);
    QCOMPARE(outcome.damaged, false);
    QCOMPARE(outcome.fields, sampleFields(kind));
}

void TestRecordFiles::lineBreaksInsideFieldsBecomeSpaces_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("LF") << u"a\nb"_s << QByteArray("a b");
    QTest::newRow("CR LF pair") << u"a\r\nb"_s << QByteArray("a b");
    QTest::newRow("lone CR") << u"a\rb"_s << QByteArray("a b");
    // A CR LF pair counts as one break and the lone LF before it as another, hence two spaces.
    QTest::newRow("LF then CR LF") << u"a\n\r\nb"_s << QByteArray("a  b");
}

void TestRecordFiles::lineBreaksInsideFieldsBecomeSpaces()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, line);

    QString error;
    const QString tasks = pathOf(RecordKind::Tasks);
    // A break written as it is would split the text into two lines, and vzdy would then be read as
    // the time.
    QVERIFY(saveTaskFile(tasks, {{u"A"_s, field, u"vzdy"_s, u"9:05:00"_s, u"0"_s}}, &error));
    QCOMPARE(readBytes(tasks), "A\r\n" + line + "\r\nvzdy\r\n9:05:00\r\n0\r\n");
    QCOMPARE(loadTaskFile(tasks, SystemFormats::czech(), now).records.size(), qsizetype(1));

    const QString notes = pathOf(RecordKind::Notes);
    // An unreplaced break would leave three lines under a count of 2.
    QVERIFY(saveNotesFile(notes, {u"A"_s, u"2"_s, field, QString()}, &error));
    QCOMPARE(readBytes(notes), "A\r\n2\r\n" + line + "\r\n\r\n");
}

void TestRecordFiles::saveIntoMissingDirectoryFails_data()
{
    addEveryKind();
}

void TestRecordFiles::saveIntoMissingDirectoryFails()
{
    QFETCH(RecordKind, kind);
    const QString path = m_dir->filePath(u"chybi/"_s + fileName(kind));

    QString error;
    // The saver does not create the directory, and after the failure no file is left.
    QVERIFY(!saveSample(kind, path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestRecordFiles::saveOverADirectoryFails_data()
{
    addEveryKind();
}

// A directory where the file should be stops the write for any user, root included.
void TestRecordFiles::saveOverADirectoryFails()
{
    QFETCH(RecordKind, kind);
    const QString path = pathOf(kind);
    QVERIFY(QDir(m_dir->path()).mkdir(fileName(kind)));
    // A file inside, so that the check covers the contents and not just that some directory is
    // there.
    const QByteArray old("star\xFD\r\nobsah\r\n");
    writeBytes(path + u"/inside"_s, old);

    QString error;
    QVERIFY(!saveSample(kind, path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readBytes(path + u"/inside"_s), old);
}

QTEST_GUILESS_MAIN(TestRecordFiles)
#include "test_record_files.moc"
