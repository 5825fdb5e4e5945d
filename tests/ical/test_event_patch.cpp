/*
 * Checks how an edit made to a record is carried into the iCalendar text that a server holds for
 * the same event. The helper patched writes the edited event with IcalCodec and hands patchedEvent
 * four things: the server's text, that fresh text, the event as last synced and the event as it is
 * now. What differs between the last two decides which properties change; the rest of the server's
 * text must survive. If the server's text does not have the expected shape, the fresh text is the
 * result. Most checks compare unfolded lines, and a few compare raw bytes to prove that nothing
 * was rewritten.
 */
#include "core/ical/event_patch.h"
#include "ical/ical_codec.h"

#include <QTest>

using namespace denovka;

namespace {

// Has to equal the UID line in phoneCalendar, because an event with another identity is not
// patched.
const QString uid = QStringLiteral("oslava-1@phone");
// Fixed, so that the stamps can be compared: 8:00 in Prague in June is 06:00 UTC, hence the
// 20270615T060000Z expected below.
const QDateTime stamp(QDate(2027, 6, 15), QTime(8, 0, 0));

const QByteArray pragueZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Prague\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                              "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                              "END:STANDARD\r\nEND:VTIMEZONE\r\n";
const QByteArray newYorkZone =
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// A description long enough that the phone folded it, mid-word, as clients do at 75 octets.
const QByteArray foldedDescription = "DESCRIPTION:Přineste dort\\, svíčky a dobrou náladu\\; začínáme v\r\n  "
                                     "osm na zahradě 🎉\r\n";

// The event as a phone made it: more than a record holds, and its own second alarm.
QByteArray phoneCalendar(const QByteArray &zones = pragueZone, const QByteArray &times = {})
{
    // Without `times` the event lasts from 8:30 to 9:30 in Prague, which is where the PT1H in the
    // tests comes from. A caller's `times` replaces both lines and must bring its own line ends.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + zones +
        "BEGIN:VEVENT\r\nUID:oslava-1@phone\r\nDTSTAMP:20270101T000000Z\r\n" +
        (times.isEmpty() ? QByteArray("DTSTART;TZID=Europe/Prague:20270620T083000\r\n"
                                      "DTEND;TZID=Europe/Prague:20270620T093000\r\n")
                         : times) +
        "SUMMARY:Oslava 🎉\r\n" + foldedDescription +
        "LOCATION;ALTREP=\"https://mapy.cz/x;y\":Hospoda U Lípy\r\nCATEGORIES:Rodina,Oslavy\r\n"
        "X-PHONE-COLOR:#ff0000\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nDESCRIPTION:Oslava 🎉\r\nX-WR-ALARMUID:A1\r\nEND:VALARM\r\n"
        "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;RELATED=START:-PT15M\r\nEND:VALARM\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The record as Denovka read that event: what Windows-1250 lacks as '?', the text cut.
CalendarEvent syncedTask()
{
    CalendarEvent event;
    event.uid = uid;
    // This differs from the server's summary, yet it must not count as an edit: the comparison is
    // between the synced and the current event, so the emoji on the server stays.
    event.summary = QStringLiteral("Oslava ?");
    // The text has 66 characters, so the limit of 100 leaves it whole.
    event.description = QStringLiteral("Přineste dort, svíčky a dobrou náladu; začínáme v osm na zahradě ?").left(100);
    event.startDate = QDate(2027, 6, 20);
    event.startTime = QTime(8, 30);
    // Zero seconds from the start corresponds to the TRIGGER:PT0S of the phone's first alarm. The
    // phone's second alarm, 15 minutes ahead, has no counterpart in the record.
    event.alarmOffsets = {0};
    event.origin = EventOrigin::Task;
    event.retroCheck = QStringLiteral("0");
    return event;
}

// `fresh`, if given, receives the codec's own text for `now`, so that a test can tell a patched
// result from one made afresh.
QByteArray patched(const QByteArray &server, const CalendarEvent &synced, const CalendarEvent &now,
                   QByteArray *fresh = nullptr)
{
    CalendarData data;
    data.timeZoneId = QStringLiteral("Europe/Prague");
    data.stamp = stamp;
    data.events = {now};
    const QByteArray written = IcalCodec().write(data);
    if (fresh) {
        *fresh = written;
    }
    return patchedEvent({server, written, synced, now});
}

// The text's content lines, unfolded, for checks that do not depend on where a writer folds.
QList<QByteArray> unfolded(QByteArray text)
{
    // A fold is a line break plus one space or tab, and only that is removed. The second space in
    // foldedDescription belongs to the text, so the words come out as "v osm".
    text.replace("\r\n ", "").replace("\r\n\t", "");
    return text.split('\n');
}

// Compares whole lines byte for byte, parameters included. The split at LF leaves a CR at the end
// of each line, which is taken off first.
bool hasLine(const QByteArray &text, const QByteArray &line)
{
    for (QByteArray each : unfolded(text)) {
        if (each.endsWith('\r')) {
            each.chop(1);
        }
        if (each == line) {
            return true;
        }
    }
    return false;
}

// Matches only the beginning, so "DTEND" counts that property with or without parameters.
qsizetype linesStarting(const QByteArray &text, const QByteArray &start)
{
    qsizetype count = 0;
    for (const QByteArray &each : unfolded(text)) {
        count += each.startsWith(start) ? 1 : 0;
    }
    return count;
}

// What the phone put in the event and no edit here touches.
const QList<QByteArray> phoneLines = {
    "LOCATION;ALTREP=\"https://mapy.cz/x;y\":Hospoda U Lípy",
    "CATEGORIES:Rodina,Oslavy",
    "X-PHONE-COLOR:#ff0000",
    "X-WR-ALARMUID:A1",
    "TRIGGER;RELATED=START:-PT15M",
    "ACTION:AUDIO",
    "PRODID:-//phone//EN",
};

} // namespace

class TestEventPatch : public QObject
{
    Q_OBJECT

private slots:
    // One field changed here at a time: that field takes the record's form, the rest stays the
    // phone's, its folds included.
    void changedFieldOnly_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<QByteArray>>("present");
        QTest::addColumn<QList<QByteArray>>("absent");
        const CalendarEvent synced = syncedTask();
        // Moving the start replaces DTEND with the length it stood for, 8:30 to 9:30 or PT1H, so
        // the event keeps its hour. The phone sent no SEQUENCE, so the first change of time makes
        // it 1.
        QTest::newRow("time") << synced.summary << synced.description << QTime(18, 0) << synced.startDate
                              << QList<QByteArray>{"SUMMARY:Oslava 🎉", "DTSTART;TZID=Europe/Prague:20270620T180000",
                                                   "DURATION:PT1H", "SEQUENCE:1", "DESCRIPTION:Oslava 🎉"}
                              << QList<QByteArray>{"DTEND;TZID=Europe/Prague:20270620T093000"};
        QTest::newRow("date") << synced.summary << synced.description << synced.startTime << QDate(2027, 6, 27)
                              << QList<QByteArray>{"SUMMARY:Oslava 🎉", "DTSTART;TZID=Europe/Prague:20270627T083000",
                                                   "DURATION:PT1H", "SEQUENCE:1"}
                              << QList<QByteArray>{"DTSTART;TZID=Europe/Prague:20270620T083000"};
        // The first alarm repeats the summary as its description, so a new name has to reach both
        // lines. The times are untouched, so DTEND stays and no SEQUENCE appears.
        QTest::newRow("name") << QStringLiteral("Párty") << synced.description << synced.startTime << synced.startDate
                              << QList<QByteArray>{"SUMMARY:Párty", "DESCRIPTION:Párty",
                                                   "DTSTART;TZID=Europe/Prague:20270620T083000",
                                                   "DTEND;TZID=Europe/Prague:20270620T093000"}
                              << QList<QByteArray>{"SUMMARY:Oslava 🎉", "DESCRIPTION:Oslava 🎉", "SEQUENCE:1"};
        QTest::newRow("text") << synced.summary << QStringLiteral("Jen dort") << synced.startTime << synced.startDate
                              << QList<QByteArray>{"SUMMARY:Oslava 🎉", "DESCRIPTION:Jen dort",
                                                   "DTEND;TZID=Europe/Prague:20270620T093000"}
                              << QList<QByteArray>{"SEQUENCE:1"};
        // An empty text removes the event's DESCRIPTION line altogether; the count in
        // changedFieldOnly checks this.
        QTest::newRow("text cleared") << synced.summary << QString() << synced.startTime << synced.startDate
                                      << QList<QByteArray>{"SUMMARY:Oslava 🎉"} << QList<QByteArray>{"SEQUENCE:1"};
    }

    void changedFieldOnly()
    {
        QFETCH(QString, summary);
        QFETCH(QString, description);
        QFETCH(QTime, time);
        QFETCH(QDate, date);
        QFETCH(QList<QByteArray>, present);
        QFETCH(QList<QByteArray>, absent);
        const CalendarEvent synced = syncedTask();
        // Starts as a copy of the synced event, so just the field that a row changes can differ.
        CalendarEvent now = synced;
        now.summary = summary;
        now.description = description;
        now.startTime = time;
        now.startDate = date;
        const QByteArray text = patched(phoneCalendar(), synced, now);
        for (const QByteArray &line : present + phoneLines) {
            QVERIFY2(hasLine(text, line), line.constData());
        }
        for (const QByteArray &line : absent) {
            QVERIFY2(!hasLine(text, line), line.constData());
        }
        // Looks for the raw bytes, fold included: an untouched description must not even be folded
        // anew.
        QCOMPARE(text.contains(foldedDescription), description == synced.description);
        // Counts the event's own description by taking off the alarm's, which starts with the old
        // or the new name. For "Jen dort" that is 2 - 1 - 0 = 1, for a cleared text 1 - 1 - 0 = 0.
        QCOMPARE(linesStarting(text, "DESCRIPTION:") - linesStarting(text, "DESCRIPTION:Oslava") -
                     linesStarting(text, "DESCRIPTION:Párty"),
                 description.isEmpty() ? 0 : 1);
        QCOMPARE(linesStarting(text, "BEGIN:VALARM"), 2);
        // The server's text already defines Prague, so its rules must not be added a second time.
        QCOMPARE(linesStarting(text, "BEGIN:VTIMEZONE"), 1);
        QVERIFY(hasLine(text, "DTSTAMP:20270615T060000Z"));
        // The phone sent no LAST-MODIFIED, so this line is added, whereas DTSTAMP is replaced and
        // must stay single.
        QVERIFY(hasLine(text, "LAST-MODIFIED:20270615T060000Z"));
        QCOMPARE(linesStarting(text, "DTSTAMP:"), 1);
        // The phone wrote no kind of ours; an edit that is no change of kind adds none.
        QCOMPARE(linesStarting(text, "X-DENOVKA-"), 0);
    }

    // A start in another zone moves into the local one, whose rules the text gains; the old
    // zone's rules go once nothing names them, and stay while something still does.
    void startInAnotherZone_data()
    {
        QTest::addColumn<QByteArray>("times");
        QTest::addColumn<bool>("newYorkStays");
        QTest::addColumn<QByteArray>("duration");
        // From 2:30 to 4:15 is 1 hour 45 minutes.
        QTest::newRow("start and end there") << QByteArray("DTSTART;TZID=America/New_York:20270620T023000\r\n"
                                                           "DTEND;TZID=America/New_York:20270620T041500\r\n")
                                             << false << QByteArray("DURATION:PT1H45M");
        // New York is four hours behind UTC in June, so 2:30 there is 06:30 UTC, and an end at
        // 07:30 UTC leaves one hour. The length can only be right if both ends are brought to the
        // same zone first.
        QTest::newRow("end in UTC") << QByteArray("DTSTART;TZID=America/New_York:20270620T023000\r\n"
                                                  "DTEND:20270620T073000Z\r\n")
                                    << false << QByteArray("DURATION:PT1H");
        // Here the length is already a DURATION and is kept as it is. The X- property still names
        // New York, so its rules have to stay.
        QTest::newRow("another property names it")
            << QByteArray("DTSTART;TZID=America/New_York:20270620T023000\r\nDURATION:P1D\r\n"
                          "X-PHONE-ORIGINAL;TZID=America/New_York:20270619T023000\r\n")
            << true << QByteArray("DURATION:P1D");
    }

    void startInAnotherZone()
    {
        QFETCH(QByteArray, times);
        QFETCH(bool, newYorkStays);
        QFETCH(QByteArray, duration);
        const CalendarEvent synced = syncedTask();
        CalendarEvent now = synced;
        // The synced start of 8:30 in Prague is the same moment as 2:30 in New York, so this is a
        // move by half an hour.
        now.startTime = QTime(9, 0);
        const QByteArray text = patched(phoneCalendar(newYorkZone, times), synced, now);
        QVERIFY(hasLine(text, "DTSTART;TZID=Europe/Prague:20270620T090000"));
        QVERIFY(hasLine(text, duration));
        QCOMPARE(linesStarting(text, "DTEND"), 0);
        QCOMPARE(text.contains(newYorkZone), newYorkStays);
        // Counts only the definition, since a DTSTART line names the zone in a parameter and
        // begins differently. The server's text had no Prague rules, so they must have been added.
        QCOMPARE(linesStarting(text, "TZID:Europe/Prague"), 1);
        QVERIFY(text.indexOf("BEGIN:VTIMEZONE") < text.indexOf("BEGIN:VEVENT"));
    }

    // A zone the phone defined that nothing used, and a time change that keeps using its zone:
    // neither is a reason to drop or add rules.
    void zonesLeftAsTheyWere()
    {
        const CalendarEvent synced = syncedTask();
        CalendarEvent now = synced;
        now.startTime = QTime(9, 0);
        const QByteArray text = patched(phoneCalendar(pragueZone + newYorkZone), synced, now);
        // Both blocks have to be there unchanged, next to each other and in the same order.
        QVERIFY(text.contains(pragueZone + newYorkZone));
        QCOMPARE(linesStarting(text, "BEGIN:VTIMEZONE"), 2);
    }

    // An anniversary's days ahead: the alarm of ours takes the new offset, the phone's stays.
    void alarmOfOursReplaced()
    {
        const QByteArray server =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:oslava-1@phone\r\n"
            "DTSTAMP:20270101T000000Z\r\nSEQUENCE:4\r\nDTSTART;VALUE=DATE:20270702\r\nDTEND;VALUE=DATE:20270703\r\n"
            "RRULE:FREQ=YEARLY\r\nSUMMARY:Jana\r\nX-DENOVKA-KIND:VYROCI\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P1D\r\nDESCRIPTION:Jana\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20270701T180000Z\r\nDESCRIPTION:Dárek!\r\n"
            "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        CalendarEvent synced;
        synced.uid = uid;
        synced.summary = QStringLiteral("Jana");
        synced.allDay = true;
        synced.startDate = QDate(2027, 7, 2);
        // The end is the day after the last one, as in DTEND: an event on 2 July alone ends on 3
        // July.
        synced.endDate = QDate(2027, 7, 3);
        // Day 2 and month 7 match the start on 2 July, while the phone's rule says only
        // FREQ=YEARLY.
        synced.recurrence = Recurrence{Recurrence::Frequency::Yearly, 1, false, {}, {2}, {7}, false};
        // In seconds: -86400 is the -P1D of the first alarm, so that one counts as ours. The
        // second alarm has a fixed moment instead of an offset and has to stay.
        synced.alarmOffsets = {-86400};
        synced.origin = EventOrigin::Anniversary;
        CalendarEvent now = synced;
        // Two days ahead, so the trigger becomes -P2D.
        now.alarmOffsets = {-2 * 86400};
        const QByteArray text = patched(server, synced, now);
        QVERIFY(hasLine(text, "TRIGGER:-P2D"));
        QVERIFY(!hasLine(text, "TRIGGER:-P1D"));
        QVERIFY(hasLine(text, "TRIGGER;VALUE=DATE-TIME:20270701T180000Z"));
        QVERIFY(hasLine(text, "DESCRIPTION:Dárek!"));
        // Neither the times nor the rule changed: the phone's forms of them stay, and so does the
        // sequence.
        QVERIFY(hasLine(text, "RRULE:FREQ=YEARLY"));
        QVERIFY(hasLine(text, "DTSTART;VALUE=DATE:20270702"));
        QVERIFY(hasLine(text, "SEQUENCE:4"));
        QCOMPARE(linesStarting(text, "BEGIN:VALARM"), 2);

        // A plan's new last day is the all-day end the codec writes; the sequence counts it.
        CalendarEvent longer = synced;
        // An end on 5 July makes 4 July the last day. The server's SEQUENCE was 4, so this change
        // of time makes it 5, while the unchanged alarm keeps -P1D.
        longer.endDate = QDate(2027, 7, 5);
        const QByteArray moved = patched(server, synced, longer);
        QVERIFY(hasLine(moved, "DTEND;VALUE=DATE:20270705"));
        QVERIFY(hasLine(moved, "SEQUENCE:5"));
        QVERIFY(hasLine(moved, "TRIGGER:-P1D"));
    }

    // A rule added, changed or dropped here is the codec's; the alarm's summary only with the name.
    void ruleChangedHere()
    {
        const CalendarEvent synced = syncedTask();
        CalendarEvent weekly = synced;
        // 20 June 2027 is a Sunday, day 7 in Qt's numbering, so the start itself falls on the
        // rule.
        weekly.recurrence = Recurrence{Recurrence::Frequency::Weekly, 1, false, {7}, {}, {}, false};
        const QByteArray text = patched(phoneCalendar(), synced, weekly);
        QCOMPARE(linesStarting(text, "RRULE:FREQ=WEEKLY"), 1);
        QVERIFY(hasLine(text, "SEQUENCE:1"));
        QVERIFY(hasLine(text, "DTSTART;TZID=Europe/Prague:20270620T083000"));
        // Uses the first result as the server's text and swaps the two events, so the rule is now
        // dropped. That is a second change, so SEQUENCE goes from 1 to 2.
        const QByteArray back = patched(text, weekly, synced);
        QCOMPARE(linesStarting(back, "RRULE:FREQ=WEEKLY"), 0);
        QVERIFY(hasLine(back, "SEQUENCE:2"));
    }

    // Nothing to patch safely: the event made afresh, as before.
    void strictFallback_data()
    {
        QTest::addColumn<QByteArray>("server");
        // Each row spoils this text in one way. replace() works in place, so the rows use it on a
        // copy and `good` stays whole for the next one.
        const QByteArray good = phoneCalendar();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no calendar") << QByteArray("<html>Not found</html>\r\n");
        QTest::newRow("another identity") << QByteArray(good).replace("UID:oslava-1@phone", "UID:jina@phone");
        // The second event has the same UID and a RECURRENCE-ID, so the identity alone does not
        // tell which of the two to patch.
        QTest::newRow("two events") << QByteArray(good).replace(
            "END:VEVENT\r\n",
            "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:oslava-1@phone\r\nRECURRENCE-ID:20270627T083000\r\n"
            "DTSTART:20270627T083000\r\nEND:VEVENT\r\n");
        QTest::newRow("two identities") << QByteArray(good).replace("UID:oslava-1@phone\r\n",
                                                                    "UID:oslava-1@phone\r\nUID:druha@phone\r\n");
        // Without its END line the first alarm is still open when the second one begins.
        QTest::newRow("unclosed alarm") << QByteArray(good).replace("END:VALARM\r\nBEGIN:VALARM", "BEGIN:VALARM");
        QTest::newRow("mismatched end") << QByteArray(good).replace("END:VEVENT", "END:VTODO");
        QTest::newRow("second calendar") << good + good;
        QTest::newRow("line without value") << QByteArray(good).replace("X-PHONE-COLOR:#ff0000", "X-PHONE-COLOR");
        // A leading space marks a continuation, but there is no line before it to continue.
        QTest::newRow("fold first") << " " + good;
        // Both the BEGIN and the END line change, so the text is well formed but holds no event.
        QTest::newRow("a to-do") << QByteArray(good).replace("VEVENT", "VTODO");
    }

    void strictFallback()
    {
        QFETCH(QByteArray, server);
        const CalendarEvent synced = syncedTask();
        CalendarEvent now = synced;
        now.startTime = QTime(18, 0);
        QByteArray fresh;
        // The call fills `fresh` as well as returning its result. The two are equal only if
        // nothing of the server's text was used, as its LOCATION or its second alarm would show.
        QCOMPARE(patched(server, synced, now, &fresh), fresh);
    }

    // With nothing mapped changed only the stamps differ: every other byte, LF line ends made
    // CRLF, comes back.
    void unchangedEventKeepsItsBytes()
    {
        const CalendarEvent synced = syncedTask();
        QByteArray server = phoneCalendar();
        // With both stamps present from the start, the expected text differs only in their values;
        // otherwise the patch would add a LAST-MODIFIED line.
        server.replace("DTSTAMP:20270101T000000Z\r\n",
                       "DTSTAMP:20270101T000000Z\r\nLAST-MODIFIED:20270101T000000Z\r\n");
        QByteArray expected = server;
        expected.replace("DTSTAMP:20270101T000000Z\r\nLAST-MODIFIED:20270101T000000Z",
                         "DTSTAMP:20270615T060000Z\r\nLAST-MODIFIED:20270615T060000Z");
        QCOMPARE(patched(server, synced, synced), expected);
        // The same text with bare LF must give the same result, CRLF included.
        QCOMPARE(patched(QByteArray(server).replace("\r\n", "\n"), synced, synced), expected);
    }
};

// Nothing here needs a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestEventPatch)
#include "test_event_patch.moc"
