/*
 * Carries local changes to one event into the calendar text held by a server, leaving the rest of
 * that text in place. patchedEvent parses the server's text and a freshly written one, finds the
 * event in both, and compares the last synced state with the present one; only properties behind a
 * difference are copied from the fresh event, apart from the time stamps, which are renewed on
 * each patch. Time zone definitions are brought into line last, as they depend on the zones the
 * patched event names. When the event cannot be matched in both texts, the fresh text is returned
 * whole.
 */
#include "core/ical/event_patch.h"

#include "core/ical/calendar_text.h"

#include <QSet>
#include <QTimeZone>

namespace denovka {

namespace {

using Names = QList<QByteArray>;

// Gives null unless the calendar has exactly one VEVENT with exactly one UID equal to the given
// one, so a series with separately stored changed occurrences does not match. The pointer reaches
// into the calendar, so patchedEvent finishes with it before updateZones adds or removes children.
CalendarComponent *onlyEvent(CalendarComponent &calendar, const QByteArray &uid)
{
    const QList<CalendarComponent *> events = calendar.childrenNamed("VEVENT");
    if (events.size() != 1) {
        return nullptr;
    }
    const QList<qsizetype> uids = events.first()->propertiesNamed("UID");
    return uids.size() == 1 && events.first()->lines[uids.first()].value() == uid ? events.first() : nullptr;
}

// Properties come before a component's children, as iCalendar orders them.
qsizetype propertiesEnd(const CalendarComponent &component)
{
    // A line with a child index stands for a nested component at that place; a negative index
    // marks an ordinary property.
    for (qsizetype i = 0; i < component.lines.size(); ++i) {
        if (component.lines[i].child >= 0) {
            return i;
        }
    }
    return component.lines.size();
}

// The lines of these names go, and the source's of those names take the place of the first.
void replaceProperties(CalendarComponent &target, const QList<ContentLine> &source, const Names &names)
{
    qsizetype at = -1;
    QList<ContentLine> kept;
    for (const ContentLine &line : std::as_const(target.lines)) {
        if (line.child < 0 && names.contains(line.name())) {
            // The place is counted in kept lines, because the removed ones no longer take up room.
            // With SUMMARY, DTSTART, UID, DTEND and both DT names given, it is 1, right after
            // SUMMARY.
            at = at < 0 ? kept.size() : at;
        } else {
            kept.append(line);
        }
    }
    target.lines = std::move(kept);
    // With none of the names in the target, new lines go after its last leading property, ahead of
    // its children. If the source has none either, nothing is added, so a property missing there
    // is simply removed from the target.
    at = at < 0 ? propertiesEnd(target) : at;
    for (const ContentLine &line : source) {
        if (line.child < 0 && names.contains(line.name())) {
            target.lines.insert(at++, line);
        }
    }
}

void setProperty(CalendarComponent &target, const QByteArray &name, const QByteArray &value)
{
    // The value is written as given, so it must already be in iCalendar form. Parameters of the
    // old line go with it.
    const QByteArray line = name + ':' + value;
    replaceProperties(target, {{line, line}}, {name});
}

// A duration as iCalendar writes it ("-P1D", "PT15M"), in seconds.
std::optional<qint64> durationSeconds(QByteArray text)
{
    qint64 sign = 1;
    if (text.startsWith('-') || text.startsWith('+')) {
        sign = text.startsWith('-') ? -1 : 1;
        text = text.mid(1);
    }
    if (!text.startsWith('P')) {
        return std::nullopt;
    }
    qint64 total = 0;
    // -1 means that no digits have been read since the last unit, which tells a missing number
    // from a zero. "-P1DT2H" adds 86400 and 7200 and returns -93600.
    qint64 number = -1;
    bool inTime = false;
    for (const char c : text.mid(1)) {
        if (c >= '0' && c <= '9') {
            number = std::max<qint64>(number, 0) * 10 + (c - '0');
            // The bound keeps the number, and its product with the largest unit (604800), well
            // within 64 bits.
            if (number > 100000000) {
                return std::nullopt;
            }
            continue;
        }
        // T is accepted once and never straight after digits. M counts as minutes only behind it;
        // before it, M has no unit and the text is rejected.
        if (c == 'T' && !inTime && number < 0) {
            inTime = true;
            continue;
        }
        qint64 unit = 0;
        if (!inTime && (c == 'W' || c == 'D')) {
            unit = c == 'W' ? 604800 : 86400;
        } else if (inTime && (c == 'H' || c == 'M' || c == 'S')) {
            unit = c == 'H' ? 3600 : (c == 'M' ? 60 : 1);
        }
        if (unit == 0 || number < 0) {
            return std::nullopt;
        }
        total += number * unit;
        number = -1;
    }
    // Digits left without a unit, as in "PT15", make the whole text unreadable.
    return number < 0 ? std::optional<qint64>(sign * total) : std::nullopt;
}

// Expects zero or more seconds, which lengthToEnd ensures. Whole days use D; anything else is
// counted in hours even past a day: 172800 gives "P2D", 90000 "PT25H", 5400 "PT1H30M" and 0
// "PT0S".
QByteArray durationText(qint64 seconds)
{
    if (seconds > 0 && seconds % 86400 == 0) {
        return 'P' + QByteArray::number(seconds / 86400) + 'D';
    }
    QByteArray text = "PT";
    if (seconds >= 3600) {
        text += QByteArray::number(seconds / 3600) + 'H';
    }
    if (seconds % 3600 >= 60) {
        text += QByteArray::number(seconds % 3600 / 60) + 'M';
    }
    if (seconds % 60 != 0 || text == "PT") {
        text += QByteArray::number(seconds % 60) + 'S';
    }
    return text;
}

// The offset of an alarm this program may have written: one shown at a moment relative to the start.
std::optional<qint64> displayOffset(const CalendarComponent &alarm)
{
    const QList<qsizetype> actions = alarm.propertiesNamed("ACTION");
    const QList<qsizetype> triggers = alarm.propertiesNamed("TRIGGER");
    if (actions.size() != 1 || triggers.size() != 1 ||
        alarm.lines[actions.first()].value().trimmed().toUpper() != "DISPLAY") {
        return std::nullopt;
    }
    const ContentLine &trigger = alarm.lines[triggers.first()];
    const QByteArray related = trigger.parameter("RELATED").toUpper();
    // A trigger without these parameters is a duration from the start. A fixed moment, or one
    // counted from the end, has no offset that could be compared with the record's.
    if (trigger.parameter("VALUE").toUpper() == "DATE-TIME" || (!related.isEmpty() && related != "START")) {
        return std::nullopt;
    }
    return durationSeconds(trigger.value().trimmed());
}

// The event's alarms that are those of these offsets, one each, by their place among its children.
QList<int> alarmsOf(const CalendarComponent &event, const QList<qint64> &offsets)
{
    // Each offset claims one alarm not yet taken, so two equal offsets need two alarms. The result
    // follows the order of the offsets, not that of the alarms in the event, and an offset with no
    // match leaves no gap.
    QList<int> found;
    for (const qint64 offset : offsets) {
        for (const ContentLine &line : event.lines) {
            const int child = line.child;
            if (child >= 0 && !found.contains(child) && event.children[child].name == "VALARM" &&
                displayOffset(event.children[child]) == offset) {
                found.append(child);
                break;
            }
        }
    }
    return found;
}

void replaceAlarms(CalendarComponent &event, const CalendarComponent &fresh, const QList<qint64> &syncedOffsets)
{
    QList<int> ours = alarmsOf(event, syncedOffsets);
    // The place of the first matching alarm is found before any is removed. No matching alarm
    // stands ahead of it, so the removals leave it valid; with no match, the new alarms go to the
    // end.
    qsizetype at = event.lines.size();
    for (qsizetype i = 0; i < event.lines.size(); ++i) {
        if (ours.contains(event.lines[i].child)) {
            at = i;
            break;
        }
    }
    // Removing from the highest index down keeps the smaller ones still waiting in the list valid.
    std::sort(ours.begin(), ours.end(), std::greater<>());
    for (const int child : ours) {
        event.removeChild(child);
    }
    for (const ContentLine &line : fresh.lines) {
        if (line.child >= 0 && fresh.children[line.child].name == "VALARM") {
            event.appendChild(fresh.children[line.child], at++);
        }
    }
}

// A date or date-time value in its zone: "Z", the TZID, or empty when it floats.
struct Moment
{
    QDateTime wallClock; // the value's digits, read as if they were UTC
    QByteArray zone;
};

std::optional<Moment> momentOf(const ContentLine &line)
{
    const QByteArray value = line.value().trimmed();
    const bool utc = value.endsWith('Z');
    const QByteArray digits = utc ? value.chopped(1) : value;
    // Eight digits are a date and are taken as midnight; anything else has to be a full date with
    // a time.
    const QDateTime wallClock = digits.size() == 8
        ? QDateTime(QDate::fromString(QString::fromLatin1(digits), QStringLiteral("yyyyMMdd")), QTime(0, 0),
                    QTimeZone::utc())
        : QDateTime::fromString(QString::fromLatin1(digits), QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (!wallClock.isValid()) {
        return std::nullopt;
    }
    // The digits are set on UTC so that differences between two wall clocks meet no daylight
    // saving change of the local zone.
    return Moment{QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc()),
                  utc ? QByteArray("Z") : line.parameter("TZID")};
}

std::optional<QDateTime> absolute(const Moment &moment)
{
    if (moment.zone == "Z") {
        return moment.wallClock;
    }
    // A floating time, or a zone name Qt does not know, has no absolute moment.
    const QTimeZone zone(moment.zone);
    if (moment.zone.isEmpty() || !zone.isValid()) {
        return std::nullopt;
    }
    return QDateTime(moment.wallClock.date(), moment.wallClock.time(), zone);
}

// How long a timed event with a DTEND lasts, when both ends can be read in one clock.
std::optional<qint64> lengthToEnd(const CalendarComponent &event)
{
    const QList<qsizetype> starts = event.propertiesNamed("DTSTART");
    const QList<qsizetype> ends = event.propertiesNamed("DTEND");
    if (starts.size() != 1 || ends.size() != 1) {
        return std::nullopt;
    }
    const std::optional<Moment> start = momentOf(event.lines[starts.first()]);
    const std::optional<Moment> end = momentOf(event.lines[ends.first()]);
    if (!start || !end) {
        return std::nullopt;
    }
    std::optional<qint64> length;
    // With equal zones the wall clocks are enough, even for floating times or zone names Qt does
    // not know: 10:00 to 11:30 gives 5400. With different zones both ends must first become
    // absolute moments.
    if (start->zone == end->zone) {
        length = start->wallClock.secsTo(end->wallClock);
    } else if (const auto from = absolute(*start), to = absolute(*end); from && to) {
        length = from->secsTo(*to);
    }
    // An end before the start gives no length rather than a negative one.
    return length && *length >= 0 ? length : std::nullopt;
}

// A timed record has no end: the event keeps the length it has there, as a DURATION that needs
// no zone of its own.
void moveTimes(CalendarComponent &event, const CalendarComponent &fresh, bool sameKind, bool allDay)
{
    const bool keepsLength = sameKind && !allDay;
    // The length has to be read before the replacement below, which takes DTEND away.
    const std::optional<qint64> length = keepsLength ? lengthToEnd(event) : std::nullopt;
    const bool hasDuration = !event.propertiesNamed("DURATION").isEmpty();
    // An existing DURATION stays valid when the start moves, so only DTSTART is replaced. In the
    // other cases the old end goes too, and whatever end the fresh event has comes in.
    replaceProperties(event, fresh.lines,
                      keepsLength && hasDuration ? Names{"DTSTART"} : Names{"DTSTART", "DTEND", "DURATION"});
    if (length) {
        setProperty(event, "DURATION", durationText(*length));
    }
}

// "3" becomes 4; a missing, unreadable or negative number becomes 1.
void bumpSequence(CalendarComponent &event)
{
    const QList<qsizetype> sequences = event.propertiesNamed("SEQUENCE");
    bool read = false;
    const int sequence = sequences.isEmpty() ? 0 : event.lines[sequences.first()].value().trimmed().toInt(&read);
    setProperty(event, "SEQUENCE", QByteArray::number(read && sequence >= 0 ? sequence + 1 : 1));
}

// Gathers the zones that properties refer to, going down into nested components such as alarms.
// Definitions are skipped so that a zone does not count as used just because it is defined.
void collectZones(const CalendarComponent &component, QSet<QByteArray> &zones)
{
    for (const ContentLine &line : component.lines) {
        if (line.child >= 0) {
            if (component.children[line.child].name != "VTIMEZONE") {
                collectZones(component.children[line.child], zones);
            }
        } else if (const QByteArray zone = line.parameter("TZID"); !zone.isEmpty()) {
            zones.insert(zone);
        }
    }
}

QByteArray zoneName(const CalendarComponent &zone)
{
    const QList<qsizetype> ids = zone.propertiesNamed("TZID");
    return ids.size() == 1 ? zone.lines[ids.first()].value().trimmed() : QByteArray();
}

// A zone the event no longer names goes; one it names now comes from the fresh text.
void updateZones(CalendarComponent &calendar, const CalendarComponent &fresh, const QSet<QByteArray> &usedBefore)
{
    // Needs the event already patched, since the zones in use are read from the result.
    QSet<QByteArray> used;
    collectZones(calendar, used);
    QSet<QByteArray> defined;
    // Goes backwards because a removal shifts the children after it.
    for (int child = int(calendar.children.size()) - 1; child >= 0; --child) {
        if (calendar.children[child].name != "VTIMEZONE") {
            continue;
        }
        const QByteArray name = zoneName(calendar.children[child]);
        // Only a zone that was in use before the patch and no longer is gets removed. A definition
        // that nothing referred to in the first place stays as the server had it.
        if (usedBefore.contains(name) && !used.contains(name)) {
            calendar.removeChild(child);
        } else {
            defined.insert(name);
        }
    }
    for (const ContentLine &line : fresh.lines) {
        if (line.child < 0 || fresh.children[line.child].name != "VTIMEZONE") {
            continue;
        }
        const QByteArray name = zoneName(fresh.children[line.child]);
        if (used.contains(name) && !defined.contains(name)) {
            // The definition goes straight after the calendar's own properties, ahead of its other
            // components.
            calendar.appendChild(fresh.children[line.child], propertiesEnd(calendar));
        }
    }
}

// Differences are sought between the synced and the present state, never against the server's
// event. A property changed only on the server is therefore kept, while one changed on both sides
// takes the local value.
void patchEvent(CalendarComponent &event, const CalendarComponent &fresh, const CalendarEvent &synced,
                const CalendarEvent &now)
{
    const bool sameKind = synced.allDay == now.allDay;
    // The end date counts only for all-day events and the start time only for timed ones. A switch
    // between the two kinds is always a change of times.
    const bool timesChanged = !sameKind || synced.startDate != now.startDate ||
        (now.allDay ? synced.endDate != now.endDate : synced.startTime != now.startTime);
    const bool ruleChanged = synced.recurrence != now.recurrence;
    if (synced.summary != now.summary) {
        replaceProperties(event, fresh.lines, {"SUMMARY"});
    }
    if (synced.description != now.description) {
        replaceProperties(event, fresh.lines, {"DESCRIPTION"});
    }
    if (timesChanged) {
        moveTimes(event, fresh, sameKind, now.allDay);
    }
    if (ruleChanged) {
        replaceProperties(event, fresh.lines, {"RRULE"});
    }
    if (synced.origin != now.origin || synced.retroCheck != now.retroCheck) {
        replaceProperties(event, fresh.lines, {"X-DENOVKA-KIND", "X-DENOVKA-RETRO-CHECK"});
    }
    if (synced.alarmOffsets != now.alarmOffsets) {
        // The synced offsets are the ones to look for, as the server's event still carries the
        // alarms of that state.
        replaceAlarms(event, fresh, synced.alarmOffsets);
    } else if (synced.summary != now.summary) {
        // The alarm shows the summary: ours say the new one, the others stay.
        const QList<int> ours = alarmsOf(event, synced.alarmOffsets);
        // Both lists follow the same offsets, so equal places pair up an old alarm with its fresh
        // counterpart. If one list is shorter, the alarms beyond it keep their text.
        const QList<int> theirs = alarmsOf(fresh, now.alarmOffsets);
        for (qsizetype i = 0; i < ours.size() && i < theirs.size(); ++i) {
            replaceProperties(event.children[ours[i]], fresh.children[theirs[i]].lines, {"DESCRIPTION"});
        }
    }
    replaceProperties(event, fresh.lines, {"DTSTAMP"});
    const QList<qsizetype> stamps = fresh.propertiesNamed("DTSTAMP");
    if (!stamps.isEmpty()) {
        setProperty(event, "LAST-MODIFIED", fresh.lines[stamps.first()].value());
    }
    // A change of text or alarms alone leaves the sequence number as it is.
    if (timesChanged || ruleChanged) {
        bumpSequence(event);
    }
}

} // namespace

QByteArray patchedEvent(const EventUpdate &update)
{
    const QByteArray uid = update.now.uid.toUtf8();
    std::optional<CalendarComponent> server = parseCalendarText(update.server);
    std::optional<CalendarComponent> fresh = parseCalendarText(update.fresh);
    CalendarComponent *serverEvent = server ? onlyEvent(*server, uid) : nullptr;
    const CalendarComponent *freshEvent = fresh ? onlyEvent(*fresh, uid) : nullptr;
    if (!serverEvent || !freshEvent) {
        return update.fresh;
    }
    // Taken before the patch, because afterwards a zone the event has just given up could not be
    // told from one that was never used.
    QSet<QByteArray> zonesBefore;
    collectZones(*server, zonesBefore);
    patchEvent(*serverEvent, *freshEvent, update.synced, update.now);
    updateZones(*server, *fresh, zonesBefore);
    return calendarText(*server);
}

} // namespace denovka
