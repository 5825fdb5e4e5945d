/*
 * Checks the iCalendar export and import from several sides. Records go through exportRecords and
 * IcalCodec::write to bytes, and these are expanded by libical, parsed by Python, or read back
 * with IcalCodec::read and turned into records again by planImport. Hand-written calendars enter
 * at read: foreign events must end as a given record or a given refusal, and broken files must end
 * in an error with no events. The tests share a fixed zone, export day and stamp, so expected
 * dates do not move with the clock.
 */
#include "core/ical/event_export.h"
#include "core/ical/event_import.h"
#include "core/ical/repeat_rules.h"
#include "core/tasks/due_test.h"
#include "ical/ical_codec.h"
#include "ical_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>
#include <map>
#include <set>

using namespace denovka;
using namespace denovka::test;

namespace {

const QString prague = QStringLiteral("Europe/Prague");
// Expected dates are counted from this day: a name day on 28.9 comes out as 2027-09-28 and
// 2028-09-28.
const QDate exportDay(2027, 6, 15);
// Built from exportDay, so it has to stay below it: constants in one file are initialised in the
// order they are written.
const QDateTime stamp(exportDay, QTime(8, 0, 0));

// Sets the stamp after exportRecords has run, so the written file carries the fixed one.
QByteArray exported(const SampleRecords &records, const NameDayFile *nameDays = nullptr)
{
    CalendarExport out = exportRecords({records.tasks, records.anniversaries, records.plans, nameDays},
                                       SystemFormats::czech(), exportDay, prague);
    out.data.stamp = stamp;
    return IcalCodec().write(out.data);
}

// The body is inserted as it stands, so its last line needs its own CRLF; otherwise END:VCALENDAR
// would become part of that line.
QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// Supplies the UID, DTSTAMP and SUMMARY, so a row gives only the lines it is about, from DTSTART
// on. These must end in CRLF as well.
QByteArray eventWith(const QByteArray &lines)
{
    return "BEGIN:VEVENT\r\nUID:x@test\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:Cizí\r\n" + lines + "END:VEVENT\r\n";
}

// Deleter for the root component. Freeing the root frees its children too, so components and
// properties found inside it must not be freed on their own or used after it.
struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

QString systemPython()
{
    // The Debian interpreter, which has the Debian iCalendar package; another one first in PATH may not.
    return QStringLiteral("/usr/bin/python3");
}

} // namespace

class TestIcalCodec : public QObject
{
    Q_OBJECT

private slots:
    void repeatCodesFollowTheDueRule();
    void exportReadBackGivesTheRecords();
    void exportOfNameDays();
    void pythonReadsTheSameEvents();
    // Qt Test calls the slot ending in _data first and then runs the test once for each row it
    // added.
    void timedEventInEachZone_data();
    void timedEventInEachZone();
    void foreignEvents_data();
    void foreignEvents();
    void hostileFiles_data();
    void hostileFiles();
};

// libical's own recurrence engine expands what the export wrote; each day of two years must be a
// day of the alert engine's due rule and the other way round.
void TestIcalCodec::repeatCodesFollowTheDueRule()
{
    const QStringList codes = everyRepeatCode();
    SampleRecords records;
    records.tasks = tasksAt1015(codes);
    const QByteArray bytes = exported(records);
    const std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(bytes.constData()));
    QVERIFY(root);
    // libical does not give up at a bad line but records an error inside the component, so a
    // non-null root alone would not prove that the file was read whole.
    QCOMPARE(icalcomponent_count_errors(root.get()), 0);

    const QDate end = exportDay.addYears(2);
    const SystemFormats formats = SystemFormats::czech();
    int checked = 0;
    for (icalcomponent *vevent = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); vevent;
         vevent = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        const QString summary = QString::fromUtf8(icalcomponent_get_summary(vevent));
        // The summary is the key from an event back to its task, so this pairing relies on the
        // task names being distinct.
        const auto found = std::find_if(records.tasks.cbegin(), records.tasks.cend(),
                                        [&summary](const Upominka &task) { return task.name == summary; });
        QVERIFY(found != records.tasks.cend());
        const Upominka &task = *found;
        const icaltimetype start = icalcomponent_get_dtstart(vevent);
        // A time without a zone would be floating; the start must be tied to the zone that the
        // file names.
        QVERIFY2(start.zone, qPrintable(task.when));
        QCOMPARE(QByteArray(icaltimezone_get_location(const_cast<icaltimezone *>(start.zone))), "Europe/Prague");
        icalproperty *rrule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY);
        QVERIFY2(rrule, qPrintable(task.when));

        std::set<QDate> expanded;
        icalrecur_iterator *iterator = icalrecur_iterator_new(icalproperty_get_rrule(rrule), start);
        // The rule may have no end, so the loop stops at the first day on or after the end day; a
        // null time means that the rule ran out. Days before exportDay are not filtered out, so
        // one of them would make the two sets differ.
        for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(iterator)) {
            const QDate day(next.year, next.month, next.day);
            if (day >= end) {
                break;
            }
            // Holds on both sides of a clock change, since the rule is expanded in local time.
            QCOMPARE(QTime(next.hour, next.minute, next.second), QTime(10, 15, 0));
            expanded.insert(day);
        }
        icalrecur_iterator_free(iterator);

        std::set<QDate> due;
        // Covers the same half-open span as the expansion, 2027-06-15 up to and including
        // 2029-06-14, which is 731 days with 29 February 2028 among them. The rule is asked at
        // 10:15:00, the time the expansion is checked against.
        for (QDate day = exportDay; day < end; day = day.addDays(1)) {
            if (isTaskDue(task, QDateTime(day, QTime(10, 15, 0)), formats)) {
                due.insert(day);
            }
        }
        // Two empty sets would be equal and prove nothing, so each code has to be due at least
        // once. This also makes reading the first due day in the message below valid.
        QVERIFY2(!due.empty(), qPrintable(task.when));
        if (expanded != due) {
            QFAIL(qPrintable(QStringLiteral("%1: libical %2 days, due rule %3 days, first libical %4, first due %5")
                                 .arg(task.when)
                                 .arg(expanded.size())
                                 .arg(due.size())
                                 .arg(expanded.empty() ? QString() : expanded.begin()->toString(Qt::ISODate),
                                      due.begin()->toString(Qt::ISODate))));
        }
        ++checked;
    }
    // The loop sees only events that exist; this count catches a task for which the export wrote
    // none.
    QCOMPARE(checked, codes.size());
}

void TestIcalCodec::exportReadBackGivesTheRecords()
{
    const SampleRecords records = sampleRecords();
    const CalendarRead read = IcalCodec().read(exported(records), prague);
    QVERIFY2(read.ok(), qPrintable(read.error));
    const TaskList noTasks;
    const AnniversaryList noAnniversaries;
    const PlanList noPlans;
    // Planned against empty lists, so no event can be refused as one that is already here.
    const ImportPlan plan = planImport(read.data, {noTasks, noAnniversaries, noPlans}, SystemFormats::czech(), stamp);
    QVERIFY(plan.refused.isEmpty());
    // The records are compared as text, list by list, so order and each field that fieldLines
    // prints must survive the round trip.
    QCOMPARE(fieldLines(plan.tasks), fieldLines(records.tasks));
    QCOMPARE(fieldLines(plan.anniversaries), fieldLines(records.anniversaries));
    QCOMPARE(fieldLines(plan.plans), fieldLines(records.plans));

    // The same file again into what it made adds nothing: every event is already here.
    const ImportPlan again =
        planImport(read.data, {plan.tasks, plan.anniversaries, plan.plans}, SystemFormats::czech(), stamp);
    QVERIFY(again.addsNothing());
    // An event that was dropped without a refusal would make this count too small.
    QCOMPARE(again.refused.size(), read.data.events.size());
}

void TestIcalCodec::exportOfNameDays()
{
    NameDayFile nameDays;
    nameDays.names = {{QStringLiteral("Václav"), QStringLiteral("28.9")}};
    // The "[Statni]" entry gives no event of its own. The four events expected below are one name
    // and one holiday, each in two years.
    nameDays.holidays = {{QString(), QStringLiteral("[Statni]")},
                         {QStringLiteral("Den české státnosti"), QStringLiteral("28.9")}};
    const QByteArray bytes = exported({}, &nameDays);
    const CalendarRead read = IcalCodec().read(bytes, prague);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.data.events.size(), 4);
    QStringList seen;
    for (const CalendarEvent &day : read.data.events) {
        QVERIFY(day.allDay);
        // The end date is exclusive: an event on 28 September ends on 29 September.
        QCOMPARE(day.endDate, day.startDate.addDays(1));
        seen.append(day.summary + u' ' + day.startDate.toString(Qt::ISODate));
    }
    // The order is part of the check: year by year, with the name day before the holiday within a
    // year.
    QCOMPARE(
        seen,
        (QStringList{QStringLiteral("Svátek: Václav 2027-09-28"), QStringLiteral("Den české státnosti 2027-09-28"),
                     QStringLiteral("Svátek: Václav 2028-09-28"), QStringLiteral("Den české státnosti 2028-09-28")}));
    // An import leaves them out: the program has them from its name-day file.
    const TaskList noTasks;
    const AnniversaryList noAnniversaries;
    const PlanList noPlans;
    const ImportPlan plan = planImport(read.data, {noTasks, noAnniversaries, noPlans}, SystemFormats::czech(), stamp);
    QVERIFY(plan.addsNothing());
    QCOMPARE(plan.refused.size(), 4);
}

// An independent parser reads the file: the same events, texts, days, rules and alarms.
void TestIcalCodec::pythonReadsTheSameEvents()
{
    QProcess probe;
    probe.start(systemPython(), {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    // A missing interpreter ends the wait with false and a missing package gives a non-zero exit
    // code; both skip the test instead of failing it.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        QSKIP("python3-icalendar is not installed");
    }
    const SampleRecords records = sampleRecords();
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("denovka.ics"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exported(records));
    // Closing flushes the buffered bytes, which must be on disk before the other process opens the
    // file.
    file.close();

    // One line per event: uid, summary, description, start, end, rule and alarm triggers, tab-separated.
    const QString script = QStringLiteral(R"(
import sys, icalendar
with open(sys.argv[1], 'rb') as f:
    cal = icalendar.Calendar.from_ical(f.read())
zones = [c['TZID'] for c in cal.walk('VTIMEZONE')]
print('ZONES', ','.join(str(z) for z in zones))
for e in cal.walk('VEVENT'):
    start = e.decoded('DTSTART')
    zone = getattr(getattr(start, 'tzinfo', None), 'zone', '') or str(e['DTSTART'].params.get('TZID', ''))
    end = e.decoded('DTEND').isoformat() if 'DTEND' in e else ''
    rule = ';'.join(sorted(e['RRULE'].to_ical().decode().split(';'))) if 'RRULE' in e else ''
    alarms = ','.join(str(int(a.decoded('TRIGGER').total_seconds())) for a in e.walk('VALARM'))
    fields = [str(e['UID']), str(e['SUMMARY']), str(e.get('DESCRIPTION', '')), start.isoformat()[:19], zone, end, rule, alarms]
    sys.stdout.buffer.write(('\t'.join(fields) + '\n').encode('utf-8'))
)");
    QProcess python;
    // With -c the first argument after the script is sys.argv[1], the path that the script opens.
    python.start(systemPython(), {QStringLiteral("-c"), script, path});
    QVERIFY(python.waitForFinished(60000));
    // A Python traceback ends with the error itself, so the last 400 bytes are the useful ones.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().right(400).constData());
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Takes the zone line off the front, leaving one line per event. It also shows that exactly
    // one time zone was written.
    QCOMPARE(lines.takeFirst(), QStringLiteral("ZONES Europe/Prague"));

    // The expected events come from a second export of the same records, so uids have to be the
    // same from one run to the next. The stamp is not set here because it is not compared.
    CalendarExport out = exportRecords({records.tasks, records.anniversaries, records.plans, nullptr},
                                       SystemFormats::czech(), exportDay, prague);
    QCOMPARE(lines.size(), out.data.events.size());
    // Events are matched by position, so the file has to keep the order of the exported list.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'\t');
        // Empty fields are kept by the split, so an event without a description or rule still has
        // 8. A tab or line break inside a text would change the count, so the sample records must
        // not contain one.
        QCOMPARE(fields.size(), 8);
        const CalendarEvent &expected = out.data.events.at(i);
        QCOMPARE(fields[0], expected.uid);
        QCOMPARE(fields[1], expected.summary);
        QCOMPARE(fields[2], expected.description);
        // Python prints a date as 2027-06-20 and a time as 2027-06-20T08:30:00+02:00; the script
        // cuts after 19 characters, which removes the offset and leaves Qt's ISO form. The end is
        // compared for all-day events only, the zone for timed ones only.
        if (expected.allDay) {
            QCOMPARE(fields[3], expected.startDate.toString(Qt::ISODate));
            QCOMPARE(fields[5], expected.endDate.toString(Qt::ISODate));
        } else {
            QCOMPARE(fields[3], QDateTime(expected.startDate, expected.startTime).toString(Qt::ISODate));
            QCOMPARE(fields[4], prague);
        }
        // The order of parts in a rule has no meaning, so both sides are sorted:
        // FREQ=WEEKLY;BYDAY=TU becomes BYDAY=TU;FREQ=WEEKLY. An event without a rule gives an
        // empty text on both sides.
        QStringList ruleParts = expected.recurrence ? rruleText(*expected.recurrence).split(u';') : QStringList();
        ruleParts.sort();
        QCOMPARE(fields[6], ruleParts.join(u';'));
        QStringList alarms;
        // Offsets are in seconds and negative before the start; five days ahead would be -432000.
        // Their order counts.
        for (const qint64 offset : expected.alarmOffsets) {
            alarms.append(QString::number(offset));
        }
        QCOMPARE(fields[7], alarms.join(u','));
    }
}

// Events as other calendar programs write them: what becomes of each, or why it stays out.
void TestIcalCodec::timedEventInEachZone_data()
{
    QTest::addColumn<QString>("zone");
    // The whole expected DTSTART line, without its line end. The next column tells whether a
    // VTIMEZONE must be in the file.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("zoneWritten");
    QTest::newRow("UTC") << QStringLiteral("UTC") << QByteArray("DTSTART:20270620T083000Z") << false;
    QTest::newRow("Etc/UTC") << QStringLiteral("Etc/UTC") << QByteArray("DTSTART:20270620T083000Z") << false;
    QTest::newRow("Etc/GMT") << QStringLiteral("Etc/GMT") << QByteArray("DTSTART:20270620T083000Z") << false;
    // A zone is judged by its clock and not by its name: this one agrees with UTC, so the time is
    // written with Z and needs no zone definition.
    QTest::newRow("Reykjavik, UTC's time since 1968")
        << QStringLiteral("Atlantic/Reykjavik") << QByteArray("DTSTART:20270620T083000Z") << false;
    // London is an hour ahead of UTC in June, so the local 08:30 has to stay with its TZID.
    QTest::newRow("London, summer time") << QStringLiteral("Europe/London")
                                         << QByteArray("DTSTART;TZID=Europe/London:20270620T083000") << true;
    QTest::newRow("Prague") << prague << QByteArray("DTSTART;TZID=Europe/Prague:20270620T083000") << true;
    // With no zone the time has neither Z nor TZID and means 08:30 wherever it is read.
    QTest::newRow("none: floating") << QString() << QByteArray("DTSTART:20270620T083000") << false;
}

// A timed event is written in a valid form for every zone and read back in it at its own time.
void TestIcalCodec::timedEventInEachZone()
{
    QFETCH(QString, zone);
    QFETCH(QByteArray, start);
    QFETCH(bool, zoneWritten);
    CalendarEvent event;
    event.uid = QStringLiteral("x@test");
    event.summary = QStringLiteral("Lékař");
    event.startDate = QDate(2027, 6, 20);
    event.startTime = QTime(8, 30);
    event.origin = EventOrigin::Task;
    const QByteArray bytes = IcalCodec().write({zone, stamp, {event}});
    // The search begins at the event because a VTIMEZONE, which stands before it, has DTSTART
    // lines of its own. Splitting at the line feed leaves a carriage return, which the comparison
    // trims.
    const QList<QByteArray> lines = bytes.mid(bytes.indexOf("BEGIN:VEVENT")).split('\n');
    const auto startLine =
        std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) { return line.startsWith("DTSTART"); });
    QVERIFY(startLine != lines.cend());
    QCOMPARE(startLine->trimmed(), start);
    QCOMPARE(bytes.contains("BEGIN:VTIMEZONE"), zoneWritten);

    // The floating event is read with Prague as the local zone and must still be at 08:30, since
    // there is nothing to convert.
    const CalendarRead read = IcalCodec().read(bytes, zone.isEmpty() ? prague : zone);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.data.events.size(), 1);
    QCOMPARE(read.data.events[0].startDate, event.startDate);
    QCOMPARE(read.data.events[0].startTime, event.startTime);
}

void TestIcalCodec::foreignEvents_data()
{
    QTest::addColumn<QByteArray>("body");
    // A short text that foreignEvents builds from the result: the kind of record and its fields,
    // or "nelze: " and the reason for the refusal.
    QTest::addColumn<QString>("expected");

    // New York time, 5 hours behind UTC in winter and 4 in summer. Rows that use this TZID put the
    // definition before their event.
    const QByteArray zone = "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\n"
                            "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
                            "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    // ok
    QTest::newRow("one-off in UTC, at the Prague hour")
        << eventWith("DTSTART:20270115T090000Z\r\n") << QStringLiteral("úkol 15.1.2027 10:00:00");
    // 08:00 in New York in July is 12:00 UTC and 14:00 in Prague. The January row above uses the
    // winter offset instead: 09:00 UTC is 10:00 in Prague.
    QTest::newRow("one-off in another zone") << zone + eventWith("DTSTART;TZID=America/New_York:20270710T080000\r\n")
                                             << QStringLiteral("úkol 10.7.2027 14:00:00");
    QTest::newRow("floating local time") << eventWith("DTSTART:20270302T071500\r\n")
                                         << QStringLiteral("úkol 2.3.2027 7:15:00");
    // The rule names no day, so it comes from DTSTART: 2 June 2027 is a Wednesday, which gives
    // code 2.
    QTest::newRow("weekly, day taken from the start")
        << eventWith("DTSTART:20270602T180000\r\nRRULE:FREQ=WEEKLY\r\n") << QStringLiteral("úkol 2 18:00:00");
    QTest::newRow("daily on workdays") << eventWith(
                                              "DTSTART:20270602T080000\r\nRRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR\r\n")
                                       << QStringLiteral("úkol 7 8:00:00");
    // Again the day comes from the start: the 31st gives code 41.
    QTest::newRow("monthly, day taken from the start")
        << eventWith("DTSTART:20270131T120000\r\nRRULE:FREQ=MONTHLY\r\n") << QStringLiteral("úkol 41 12:00:00");
    // A yearly rule is accepted here because its four months are three apart, which makes it a
    // quarterly one; with a start on the 15th the code is 115.
    QTest::newRow("yearly as a quarter") << eventWith(
                                                "DTSTART:20270115T120000\r\nRRULE:FREQ=YEARLY;BYMONTH=1,4,7,10\r\n")
                                         << QStringLiteral("úkol 115 12:00:00");
    // A to-do has no start here; its due time becomes the date and time of the task.
    QTest::newRow("to-do with a due time")
        << QByteArray("BEGIN:VTODO\r\nUID:t@test\r\nSUMMARY:Koupit\r\nDUE:20270301T170000\r\n"
                      "END:VTODO\r\n")
        << QStringLiteral("úkol 1.3.2027 17:00:00");
    // The year 1980 is dropped, as the record keeps day and month only. An alarm 5 days ahead
    // gives 7 days in the record, so the number is not carried over unchanged.
    QTest::newRow("all-day yearly birthday, alarm 5 days before")
        << eventWith("DTSTART;VALUE=DATE:19800412\r\nRRULE:FREQ=YEARLY\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                     "DESCRIPTION:x\r\nTRIGGER:-P5D\r\nEND:VALARM\r\n")
        << QStringLiteral("výročí 12.4 7 0");
    QTest::newRow("all-day yearly on 29 February")
        << eventWith("DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY\r\n") << QStringLiteral("výročí 29.2 0 0");
    // DTEND is exclusive while a plan stores its last day, so an end on 4 August gives 3 August.
    QTest::newRow("all-day for three days") << eventWith("DTSTART;VALUE=DATE:20270801\r\nDTEND;VALUE=DATE:20270804\r\n")
                                            << QStringLiteral("plán 1.8.2027 3.8.2027");
    // Without DTEND an all-day event lasts one day, so first and last day are the same.
    QTest::newRow("all-day without an end")
        << eventWith("DTSTART;VALUE=DATE:20270801\r\n") << QStringLiteral("plán 1.8.2027 1.8.2027");
    // refused
    QTest::newRow("every second week") << eventWith("DTSTART:20270602T180000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n")
                                       << QStringLiteral("nelze: opakování jen v každém 2. intervalu");
    QTest::newRow("count") << eventWith("DTSTART:20270602T180000\r\nRRULE:FREQ=DAILY;COUNT=5\r\n")
                           << QStringLiteral("nelze: opakování s koncem (počet nebo datum)");
    // An end by date is refused with the same reason as an end by count in the row above.
    QTest::newRow("until") << eventWith("DTSTART:20270602T180000\r\nRRULE:FREQ=DAILY;UNTIL=20271231T000000Z\r\n")
                           << QStringLiteral("nelze: opakování s koncem (počet nebo datum)");
    QTest::newRow("exdate") << eventWith("DTSTART:20270602T180000\r\nRRULE:FREQ=DAILY\r\nEXDATE:20270603T180000\r\n")
                            << QStringLiteral("nelze: vynechané výskyty (EXDATE)");
    QTest::newRow("first Monday of the month")
        << eventWith("DTSTART:20270607T180000\r\nRRULE:FREQ=MONTHLY;BYDAY=1MO\r\n")
        << QStringLiteral("nelze: pravidlo opakování, které Denovka neumí");
    // 7 June 2027 is a Monday, so the start fits the rule; it is the pair of days that no single
    // repeat code covers.
    QTest::newRow("Monday and Wednesday")
        << eventWith("DTSTART:20270607T180000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n")
        << QStringLiteral("nelze: týdenní opakování v jiné dny než jeden den, pracovní dny nebo "
                          "víkend");
    QTest::newRow("hourly") << eventWith("DTSTART:20270607T180000\r\nRRULE:FREQ=HOURLY\r\n")
                            << QStringLiteral("nelze: pravidlo opakování, které Denovka neumí");
    QTest::newRow("all-day every week") << eventWith("DTSTART;VALUE=DATE:20270801\r\nRRULE:FREQ=WEEKLY\r\n")
                                        << QStringLiteral("nelze: celodenní opakování jinak než jednou za rok");
    // 20:00 on Wednesday 2 June in New York is 02:00 on Thursday in Prague. Moving only the hour
    // would repeat the task on the wrong weekday, so the event is refused.
    QTest::newRow("weekly that the zone moves to another day")
        << zone + eventWith("DTSTART;TZID=America/New_York:20270602T200000\r\nRRULE:FREQ=WEEKLY\r\n")
        << QStringLiteral("nelze: opakování v jiném časovém pásmu připadá na jiný den");
    QTest::newRow("to-do without a due time")
        << QByteArray("BEGIN:VTODO\r\nUID:t@test\r\nSUMMARY:Koupit\r\nEND:VTODO\r\n")
        << QStringLiteral("nelze: úkol bez termínu");
}

void TestIcalCodec::foreignEvents()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const CalendarRead read = IcalCodec().read(calendar(body), prague);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // Events that cannot be imported are still read without an error; the refusal comes from
    // planImport.
    QCOMPARE(read.data.events.size(), 1);
    const TaskList noTasks;
    const AnniversaryList noAnniversaries;
    const PlanList noPlans;
    const ImportPlan plan = planImport(read.data, {noTasks, noAnniversaries, noPlans}, SystemFormats::czech(), stamp);
    QString got;
    // The prefix tells which list the event went to, so a birthday taken for a plan fails even if
    // its dates are right.
    if (!plan.tasks.isEmpty()) {
        got = QStringLiteral("úkol ") + plan.tasks.first().when + u' ' + plan.tasks.first().time;
    } else if (!plan.anniversaries.isEmpty()) {
        const RVyroci &anniversary = plan.anniversaries.first();
        got = QStringLiteral("výročí ") + anniversary.date + u' ' + anniversary.days_ahead + u' ' + anniversary.usage;
    } else if (!plan.plans.isEmpty()) {
        got = QStringLiteral("plán ") + plan.plans.first().first_day + u' ' + plan.plans.first().last_day;
    } else {
        // An event that became no record must be listed with a reason, not vanish silently.
        QCOMPARE(plan.refused.size(), 1);
        got = QStringLiteral("nelze: ") + plan.refused.first().reason;
    }
    QCOMPARE(got, expected);
}

void TestIcalCodec::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // The general message, shared by the rows where the text cannot be parsed as a calendar.
    const QString damaged = QStringLiteral("Soubor je poškozený nebo to není soubor iCalendar; nic nebylo načteno.");
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("garbage") << QByteArray("%!PS-Adobe-3.0\n/garbage that is no calendar at all\n") << damaged;
    // The bytes 0x89, 0xFF and 0xFE are not valid here in UTF-8, so the encoding is reported
    // before any question of format.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\xff\xfe")
                            << QStringLiteral(
                                   "Soubor není text v kódování UTF-8, jak iCalendar žádá; nic nebylo načteno.");
    QTest::newRow("plain text") << QByteArray("Dobrý den,\r\nposílám termíny.\r\n") << damaged;
    // The length is given because a QByteArray made from a plain literal would stop at the NUL.
    // The NUL is reported with the encoding message.
    QTest::newRow("NUL bytes") << calendar(QByteArray("BEGIN:VEVENT\r\nUID:a\0b\r\nEND:VEVENT\r\n", 32))
                               << QStringLiteral(
                                      "Soubor není text v kódování UTF-8, jak iCalendar žádá; nic nebylo načteno.");
    // The literal is split after \xe8 because a hex escape takes all hex digits that follow, and
    // the "e" of "erven" would be one of them.
    QTest::newRow("Windows-1250 bytes") << calendar(eventWith("DESCRIPTION:\xe8"
                                                              "erven\xe9\r\nDTSTART:20270101T100000\r\n"))
                                        << QStringLiteral(
                                               "Soubor není text v kódování UTF-8, jak iCalendar žádá; nic nebylo "
                                               "načteno.");
    // A folded line has to continue with a space or tab. Without it the second half counts as a
    // line of its own, and it has no colon.
    QTest::newRow("broken folding") << calendar(eventWith("DESCRIPTION:first part\r\nfolded without its space\r\n"
                                                          "DTSTART:20270101T100000\r\n"))
                                    << damaged;
    // One unreadable value rejects the whole file, not just the event that holds it.
    QTest::newRow("broken value") << calendar(eventWith("DTSTART:2027-01-01 ten o'clock\r\n")) << damaged;
    QTest::newRow("unclosed calendar") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\n") << damaged;
    QByteArray deep;
    // Deep enough to exhaust the stack of a parser that recurses at each level. At 14 bytes a line
    // this is about 1.4 MB, well below the size limit, so the nesting message is the one to
    // expect.
    for (int i = 0; i < 100000; ++i) {
        deep += "BEGIN:VEVENT\r\n";
    }
    QTest::newRow("deep nesting") << calendar(deep)
                                  << QStringLiteral("Soubor má příliš hluboko vnořené části; nic nebylo načteno.");
    // Unfolded, each pair of lines reads "BEGIn:vevent". The depth check therefore has to see
    // joined lines and ignore case; a search of the raw bytes for BEGIN: would find only the outer
    // calendar. 50 levels are already too many.
    QTest::newRow("deep nesting hidden by folding")
        << calendar(QByteArray("BEG\r\n In:vevent\r\n").repeated(50))
        << QStringLiteral("Soubor má příliš hluboko vnořené části; nic nebylo načteno.");
    // The division gives 655360 copies. Each event is longer than 80 bytes, so the body exceeds 50
    // MB and with it the 32 MB limit.
    QTest::newRow("50 MB") << calendar(eventWith("DTSTART:20270101T100000\r\n").repeated(50 * 1024 * 1024 / 80))
                           << QStringLiteral("Soubor je příliš velký (více než 32 MB); nic nebylo načteno.");
}

void TestIcalCodec::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const CalendarRead read = IcalCodec().read(bytes, prague);
    // The whole message is compared, so a file rejected for another reason than the expected one
    // fails too.
    QCOMPARE(read.error, message);
    // A failed read must hand over no events at all, not those found before the error.
    QVERIFY(read.data.events.isEmpty());
}

// Starts without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestIcalCodec)
#include "test_ical_codec.moc"
