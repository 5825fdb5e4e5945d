/*
 * Exports records to an iCalendar file and imports them again through the program's own menu
 * actions, with fake dialogs answering for the user. Each test starts its own program, queues a
 * path in the fake file picker, triggers the action, and then compares the window texts, the
 * records in memory and the data files. The shared import helper reads the summary window while it
 * is open and presses one button in it. Export and import run in two separate programs, so that
 * nothing but the .ics file links them.
 */
#include "core/records/record_files.h"
#include "gui/app/main_menu.h"
#include "support/files.h"
#include "support/modal_answerer.h"
#include "support/program_with_records.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace denovka;
using namespace denovka::test;

namespace {

// One anniversary, one plan and two tasks, in this order. The daily task and the dated one take
// different forms in `when`, so both forms are tried. Four records in all, which is the number of
// events the export test expects.
const StoredRecords someRecords{
    {{QStringLiteral("Babička"), QStringLiteral("1950"), QStringLiteral("15.3"), QStringLiteral("14"),
      QStringLiteral("0")}},
    {{QStringLiteral("Dovolená"), QStringLiteral("Split"), QStringLiteral("1.7.2027"), QStringLiteral("14.7.2027")}},
    {{QStringLiteral("Léky"), QStringLiteral("Ráno"), QStringLiteral("vzdy"), QStringLiteral("7:00:00"),
      QStringLiteral("0")},
     {QStringLiteral("Zubař"), QStringLiteral("Kartička"), QStringLiteral("24.12.2026"), QStringLiteral("9:05:00"),
      QStringLiteral("0")}}};

// The program on these records with the iCalendar module beside its executable, as installed.
std::unique_ptr<ProgramWithRecords> program(const StoredRecords &records)
{
    auto started = std::make_unique<ProgramWithRecords>(records);
    // The directory belongs to the started program, so the link cannot be made before the program
    // is built.
    QFile::link(QStringLiteral(ICAL_MODULE), started->env.directory.filePath(QStringLiteral("denovka_ical.so")));
    return started;
}

// A calendar from another program with one event that can be taken over and one that cannot. Both
// start on 5 January 2027 and repeat weekly, but the second has INTERVAL=2. Lines end in CRLF, as
// iCalendar prescribes.
QByteArray foreignCalendar()
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
           "BEGIN:VEVENT\r\nUID:a@other\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Porada\r\n"
           "DTSTART:20270105T090000\r\nRRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nUID:b@other\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Sudé týdny\r\n"
           "DTSTART:20270105T100000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\nEND:VEVENT\r\n"
           "END:VCALENDAR\r\n";
}

// Returns the path even when the file cannot be opened, so that the call can stand as an
// initializer. The bytes are flushed when `file` goes out of scope, before the caller hands the
// path to the program.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

// What the summary window showed, copied out while it was open so that tests can compare it after
// the import has returned.
struct SummarySeen
{
    QString summary;
    // One entry per row of the refused list, as "name: reason".
    QStringList refused;
    // The state of the import button before any button was pressed.
    bool importEnabled = false;
};

// Runs the import of `path`, reads the summary window and presses `button` in it.
SummarySeen importThrough(ProgramWithRecords &program, const QString &path, const char *button)
{
    SummarySeen seen;
    // The path has to be queued before the action is triggered, because the program asks for it
    // during trigger().
    program.env.filePicker.answer(path);
    // `seen` is returned straight after trigger(), so the callback must already be in place and
    // run inside that call. It captures `seen` by reference for the same reason.
    ModalAnswerer answerer([&seen, button](QWidget *modal) {
        seen.summary = modal->findChild<QLabel *>(QStringLiteral("summaryLabel"))->text();
        const auto *list = modal->findChild<QTreeWidget *>(QStringLiteral("refusedList"));
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            seen.refused.append(list->topLevelItem(row)->text(0) + QStringLiteral(": ") +
                                list->topLevelItem(row)->text(1));
        }
        auto *press = modal->findChild<QPushButton *>(QString::fromLatin1(button));
        // Read before the click, which may close the window.
        seen.importEnabled = modal->findChild<QPushButton *>(QStringLiteral("importButton"))->isEnabled();
        QTest::mouseClick(press, Qt::LeftButton);
    });
    program.action("importIcs")->trigger();
    return seen;
}

} // namespace

class TestCalendarExchange : public QObject
{
    Q_OBJECT

private slots:
    void menuItems();
    void exportThenImportIntoAnEmptyDirectory();
    void refusedEventsAreListed();
    void cancelledImportWritesNothing();
    void damagedFileChangesNothing();
};

void TestCalendarExchange::menuItems()
{
    const auto running = program({});
    const QList<QAction *> items = running->window().menu().Funkce1->actions();
    // Positions are counted from this item, so entries added above it do not disturb the test. The
    // separator check shows that the group ends after three items.
    const qsizetype names = items.indexOf(running->window().menu().Kestnjmna1);
    QCOMPARE(items.at(names + 1)->text(), QStringLiteral("Exportovat do iCalendar..."));
    QCOMPARE(items.at(names + 2)->text(), QStringLiteral("Importovat z iCalendar..."));
    QCOMPARE(items.at(names + 3)->text(), QStringLiteral("Synchronizace s kalendářem..."));
    QVERIFY(items.at(names + 4)->isSeparator());
}

void TestCalendarExchange::exportThenImportIntoAnEmptyDirectory()
{
    // Declared outside the block below so that the exported file outlives the program that wrote
    // it.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("denovka.ics"));
    {
        const auto source = program(someRecords);
        // The second value leaves the offered name days and holidays out. Otherwise more than the
        // four records would be written.
        source->env.filePicker.answerSave({path, false});
        source->action("exportIcs")->trigger();
        // The fake picker records its request as title, proposed path, filters and option text
        // joined by "|". The proposed folder is the user's home, while the answer above leads
        // elsewhere.
        QCOMPARE(source->env.filePicker.asked().last(),
                 QStringLiteral("Exportovat do iCalendar|") + QDir::home().filePath(QStringLiteral("denovka.ics")) +
                     QStringLiteral("|Soubory iCalendar (*.ics);;Všechny soubory (*)|Přidat jmeniny a státní svátky "
                                    "na roky 2026 a 2027"));
        QCOMPARE(source->env.prompter.texts().last(), QStringLiteral("Zapsáno 4 událostí do souboru denovka.ics."));
    }
    const auto target = program({});
    const SummarySeen seen = importThrough(*target, path, "importButton");
    // 2 + 1 + 1 matches the four events written, so no record was lost or refused on the way.
    QCOMPARE(seen.summary, QStringLiteral("2 úkolů, 1 výročí, 1 plánů; 0 položek nelze převést"));
    QVERIFY(seen.refused.isEmpty());

    const SystemFormats &formats = target->env.formats;
    const QDateTime now = target->env.clock.now();
    const RecordStore &store = target->window().records();
    QCOMPARE(store.tasks().size(), 2);
    QCOMPARE(store.tasks().at(0).name, QStringLiteral("Léky"));
    QCOMPARE(store.tasks().at(1).when, QStringLiteral("24.12.2026"));
    // Loading the files again shows that the import was saved and does not live in the store
    // alone.
    QCOMPARE(loadTaskFile(target->env.dataFile(QStringLiteral(".zyu")), formats, now).records.size(), 2);
    const auto anniversaries = loadAnniversaryFile(target->env.dataFile(QStringLiteral(".zyv")), formats, now);
    QCOMPARE(anniversaries.records.size(), 1);
    // The anniversary has a day and month but no year, and must come back the same way, together
    // with its 14 days of notice.
    QCOMPARE(anniversaries.records.first().date, QStringLiteral("15.3"));
    QCOMPARE(anniversaries.records.first().days_ahead, QStringLiteral("14"));
    const auto plans = loadPlanFile(target->env.dataFile(QStringLiteral(".zyp")), formats, now);
    QCOMPARE(plans.records.size(), 1);
    // In iCalendar the end of a whole-day event is the day after its last day. An import or export
    // that alone missed this would give 13 or 15 July here.
    QCOMPARE(plans.records.first().last_day, QStringLiteral("14.7.2027"));

    // The same file once more: everything is already there.
    const SummarySeen again = importThrough(*target, path, "cancelButton");
    // All four events are now counted among those not taken over, so a repeated import makes no
    // duplicates.
    QCOMPARE(again.summary, QStringLiteral("0 úkolů, 0 výročí, 0 plánů; 4 položek nelze převést"));
    // With nothing to import the button is disabled, and a disabled button ignores clicks. That is
    // why this run ends with Cancel.
    QVERIFY(!again.importEnabled);
}

void TestCalendarExchange::refusedEventsAreListed()
{
    const auto running = program({});
    const QString path = writeFile(running->env.directory.filePath(QStringLiteral("jiny.ics")), foreignCalendar());
    const SummarySeen seen = importThrough(*running, path, "importButton");
    QCOMPARE(seen.summary, QStringLiteral("1 úkolů, 0 výročí, 0 plánů; 1 položek nelze převést"));
    // The reason names the interval, here 2, because a task can repeat weekly but not every other
    // week.
    QCOMPARE(seen.refused, QStringList{QStringLiteral("Sudé týdny: opakování jen v každém 2. intervalu")});
    QCOMPARE(running->window().records().tasks().size(), 1);
    // A weekly event becomes a task with a weekday number instead of a date: 5 January 2027 is a
    // Tuesday, stored as "1".
    QCOMPARE(running->window().records().tasks().first().when, QStringLiteral("1"));
    QCOMPARE(running->currentPage(), int(TForm1::TaskPage));
}

void TestCalendarExchange::cancelledImportWritesNothing()
{
    const auto running = program(someRecords);
    const QString taskFile = running->env.dataFile(QStringLiteral(".zyu"));
    // Taken after the start, so that anything the start itself writes does not count as a change.
    const QByteArray before = readBytes(taskFile);
    const QString path = writeFile(running->env.directory.filePath(QStringLiteral("jiny.ics")), foreignCalendar());
    const SummarySeen seen = importThrough(*running, path, "cancelButton");
    // Shows that there was something to import, so the unchanged data below is due to Cancel and
    // not to an empty offer.
    QVERIFY(seen.importEnabled);
    QCOMPARE(running->window().records().tasks().size(), 2);
    QCOMPARE(readBytes(taskFile), before);
}

void TestCalendarExchange::damagedFileChangesNothing()
{
    const auto running = program(someRecords);
    const QString taskFile = running->env.dataFile(QStringLiteral(".zyu"));
    const QByteArray before = readBytes(taskFile);
    // The text breaks off without its END lines, and the start is a word instead of a date.
    const QString path = writeFile(running->env.directory.filePath(QStringLiteral("zly.ics")),
                                   "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:zítra\r\n");
    // No ModalAnswerer is set up here: the error is expected as a prompt, and the summary window
    // must not appear at all.
    running->env.filePicker.answer(path);
    running->action("importIcs")->trigger();
    QCOMPARE(running->env.prompter.texts().last(),
             QStringLiteral("Soubor zly.ics: Soubor je poškozený nebo to není soubor iCalendar; nic nebylo načteno."));
    QVERIFY(!running->window().findChild<QDialog *>(QStringLiteral("ImportSummaryWindow")));
    QCOMPARE(readBytes(taskFile), before);
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCalendarExchange)
#include "test_calendar_exchange.moc"
