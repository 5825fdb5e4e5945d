/*
 * Reads iCalendar bytes into CalendarData through libical. The read function first checks size,
 * encoding and nesting on the raw bytes, then parses them and walks each calendar, turning its
 * events and to-dos into CalendarEvent values. An input refused as a whole gets an error text,
 * while a recurrence feature that cannot be carried over is noted in the event's problems and the
 * event is still returned. Times with a zone are converted to the local zone that the caller
 * names.
 */
#include "ical/ical_codec.h"
#include "ical/ical_zone.h"

#include <QStringDecoder>

#include <memory>

namespace denovka {

namespace {

// Lets the smart pointer release the parsed tree through libical; freeing the root frees the
// components in it, so pointers to them must not outlive it.
struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using ComponentPointer = std::unique_ptr<icalcomponent, ComponentFree>;

QString damaged()
{
    return QStringLiteral("Soubor je poškozený nebo to není soubor iCalendar; nic nebylo načteno.");
}

// The deepest nesting of BEGIN lines; folded lines are joined first, as the parser joins them.
int nestingDepth(QByteArrayView bytes)
{
    int depth = 0;
    int deepest = 0;
    qsizetype lineStart = 0;
    QByteArray logical;
    const auto endLogical = [&] {
        // Names are case-insensitive.
        const QByteArray name = logical.toUpper();
        // BEGIN lines for a calendar, an event and an alarm in a row give 3; the END lines lower
        // the current depth but not the deepest one.
        if (name.startsWith("BEGIN:")) {
            deepest = std::max(deepest, ++depth);
        } else if (name.startsWith("END:")) {
            --depth;
        }
        logical.clear();
    };
    while (lineStart < bytes.size()) {
        qsizetype lineEnd = bytes.indexOf('\n', lineStart);
        if (lineEnd < 0) {
            lineEnd = bytes.size();
        }
        QByteArrayView line = bytes.sliced(lineStart, lineEnd - lineStart);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        if (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t')) {
            // Eight characters are enough to recognise both prefixes, so long lines are not copied
            // whole. "BEG" continued by " IN:VEVENT" becomes "BEGIN:VEVEN", which still counts.
            if (logical.size() < 8) {
                logical.append(line.sliced(1).first(std::min<qsizetype>(8, line.size() - 1)));
            }
        } else {
            endLogical();
            logical = line.first(std::min<qsizetype>(8, line.size())).toByteArray();
        }
        lineStart = lineEnd + 1;
    }
    // The last logical line has no following line to close it, so it is counted here.
    endLogical();
    return deepest;
}

QString text(const char *value)
{
    // A null pointer, as libical gives for an absent property, becomes an empty string.
    return value ? QString::fromUtf8(value) : QString();
}

QDate dateOf(const icaltimetype &time)
{
    return QDate(time.year, time.month, time.day);
}

Recurrence recurrenceOf(const icalrecurrencetype &value)
{
    Recurrence rule;
    switch (value.freq) {
    case ICAL_DAILY_RECURRENCE:
        rule.frequency = Recurrence::Frequency::Daily;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        rule.frequency = Recurrence::Frequency::Weekly;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        rule.frequency = Recurrence::Frequency::Monthly;
        break;
    case ICAL_YEARLY_RECURRENCE:
        rule.frequency = Recurrence::Frequency::Yearly;
        break;
    default:
        rule.frequency = Recurrence::Frequency::Other;
        break;
    }
    rule.interval = value.interval;
    // The rule ends if it has a count or an until date; a count of 0 together with a null date
    // means that it runs on without end.
    rule.bounded = value.count != 0 || !icaltime_is_null_time(value.until);
    // The list ends at the marker value, or at the array's size when it is full.
    for (int i = 0; i < ICAL_BY_DAY_SIZE && value.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // A position is the number in a part such as 2MO, the second Monday; plain MO has 0. The
        // day is still stored, and otherParts tells that something was lost.
        if (icalrecurrencetype_day_position(value.by_day[i]) != 0) {
            rule.otherParts = true;
        }
        // libical counts Sunday as 1.
        const int day = int(icalrecurrencetype_day_day_of_week(value.by_day[i]));
        // Converted to Monday as 1 and Sunday as 7: Sunday goes from 1 to 7, Monday from 2 to 1,
        // Saturday from 7 to 6.
        rule.byDay.append(day == 1 ? 7 : day - 1);
    }
    for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && value.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // Negative days, counted from the end of the month, are kept as they are: -1 is the last
        // day.
        rule.byMonthDay.append(value.by_month_day[i]);
    }
    for (int i = 0; i < ICAL_BY_MONTH_SIZE && value.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (icalrecurrencetype_month_is_leap(value.by_month[i])) {
            rule.otherParts = true;
        }
        rule.byMonth.append(icalrecurrencetype_month_month(value.by_month[i]));
    }
    // The rule parts tested here have no list of their own in the result and are only flagged.
    // Looking at the first slot is enough, as the arrays are filled from the front.
    rule.otherParts = rule.otherParts || value.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        value.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX || value.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        value.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX || value.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        value.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX || value.rscale != nullptr;
    return rule;
}

void readExtensions(icalcomponent *component, CalendarEvent &event)
{
    for (icalproperty *property = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        const QByteArrayView name(icalproperty_get_x_name(property));
        const QString value = text(icalproperty_get_x(property));
        // Names and values are compared exactly, case included; an unknown kind leaves the origin
        // as it was.
        if (name == "X-DENOVKA-KIND") {
            if (value == u"UKOL") {
                event.origin = EventOrigin::Task;
            } else if (value == u"VYROCI") {
                event.origin = EventOrigin::Anniversary;
            } else if (value == u"PLAN") {
                event.origin = EventOrigin::Plan;
            } else if (value == u"SVATEK") {
                event.origin = EventOrigin::NameDay;
            }
        } else if (name == "X-DENOVKA-RETRO-CHECK") {
            event.retroCheck = value;
        }
    }
}

void readRecurrence(icalcomponent *component, CalendarEvent &event)
{
    int rules = 0;
    for (icalproperty *property = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_RRULE_PROPERTY)) {
        // Only the first rule is kept; the others are counted so that they can be reported below.
        if (++rules == 1) {
            event.recurrence = recurrenceOf(icalproperty_get_rrule(property));
        }
    }
    if (rules > 1) {
        event.problems.append(QStringLiteral("více pravidel opakování"));
    }
    if (icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY)) {
        event.problems.append(QStringLiteral("vynechané výskyty (EXDATE)"));
    }
    if (icalcomponent_get_first_property(component, ICAL_RDATE_PROPERTY)) {
        event.problems.append(QStringLiteral("výskyty navíc (RDATE)"));
    }
    if (icalcomponent_get_first_property(component, ICAL_EXRULE_PROPERTY)) {
        event.problems.append(QStringLiteral("pravidlo vynechání (EXRULE)"));
    }
    if (icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY)) {
        event.problems.append(QStringLiteral("změněný výskyt opakované události"));
    }
}

void readAlarms(icalcomponent *component, CalendarEvent &event)
{
    for (icalcomponent *alarm = icalcomponent_get_first_component(component, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(component, ICAL_VALARM_COMPONENT)) {
        icalproperty *property = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!property) {
            continue;
        }
        const icaltriggertype trigger = icalproperty_get_trigger(property);
        // A null time means that the trigger is a duration: -PT15M is stored as -900 seconds. An
        // alarm set for a fixed moment adds no offset.
        if (icaltime_is_null_time(trigger.time)) {
            event.alarmOffsets.append(icaldurationtype_as_int(trigger.duration));
        }
    }
}

void readStart(icalcomponent *component, icaltimezone *local, CalendarEvent &event)
{
    // A to-do is placed by its due date, an event by its start.
    icaltimetype start = event.todo ? icalcomponent_get_due(component) : icalcomponent_get_dtstart(component);
    // Without a usable date the fields stay unset, and the caller still gets the event.
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) {
        return;
    }
    event.allDay = start.is_date;
    const QDate written = dateOf(start);
    if (event.allDay) {
        event.startDate = written;
        const icaltimetype end = icalcomponent_get_dtend(component);
        // iCalendar's end date is exclusive: an all-day event on 5 May alone ends on 6 May, and
        // that date is stored unchanged.
        if (!event.todo && !icaltime_is_null_time(end)) {
            event.endDate = dateOf(end);
        }
        return;
    }
    // A time without a zone is a floating one and keeps its written clock time.
    if (start.zone && local) {
        icaltimezone_convert_time(&start, const_cast<icaltimezone *>(start.zone), local);
    }
    event.startDate = dateOf(start);
    event.startTime = QTime(start.hour, start.minute, start.second);
    // The conversion moves the start but not the rule. A weekly event on Monday at 23:30, in a
    // zone one hour behind, starts here on Tuesday at 0:30 while its rule may still say Monday.
    if (event.startDate != written && icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY)) {
        event.problems.append(QStringLiteral("opakování v jiném časovém pásmu připadá na jiný den"));
    }
}

CalendarEvent eventOf(icalcomponent *component, icaltimezone *local)
{
    CalendarEvent event;
    // Set before readStart, which chooses between due date and start by it.
    event.todo = icalcomponent_isa(component) == ICAL_VTODO_COMPONENT;
    event.uid = text(icalcomponent_get_uid(component));
    event.summary = text(icalcomponent_get_summary(component));
    event.description = text(icalcomponent_get_description(component));
    readStart(component, local, event);
    readRecurrence(component, event);
    readAlarms(component, event);
    readExtensions(component, event);
    return event;
}

void readCalendar(icalcomponent *calendar, icaltimezone *local, CalendarData &data)
{
    for (icalcomponent *component = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); component;
         component = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(component);
        // Other components, such as time zone definitions, are passed over.
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT) {
            data.events.append(eventOf(component, local));
        }
    }
}

} // namespace

CalendarRead IcalCodec::read(const QByteArray &bytes, const QString &localZoneId)
{
    CalendarRead result;
    if (bytes.size() > largestCalendarFile) {
        result.error = QStringLiteral("Soubor je příliš velký (více než %1 MB); nic nebylo načteno.")
                           .arg(largestCalendarFile / (1024 * 1024));
        return result;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The parser takes a C string and would stop at a zero byte, silently dropping the rest, so
    // such a file is refused.
    if (const QString decoded = utf8(bytes); utf8.hasError() || bytes.contains('\0')) {
        result.error = QStringLiteral("Soubor není text v kódování UTF-8, jak iCalendar žádá; nic nebylo načteno.");
        return result;
    }
    // Has to come before the parsing, since the limit is there to keep deeper files from the
    // parser.
    if (nestingDepth(bytes) > deepestNesting) {
        result.error = QStringLiteral("Soubor má příliš hluboko vnořené části; nic nebylo načteno.");
        return result;
    }
    const ComponentPointer root(icalparser_parse_string(bytes.constData()));
    if (!root) {
        result.error = damaged();
        return result;
    }
    const icalcomponent_kind kind = icalcomponent_isa(root.get());
    // libical puts several top-level components under an XROOT, so both kinds are accepted. Lines
    // it could not parse stay in the tree as error properties, and a single one refuses the file.
    if ((kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT) ||
        icalcomponent_count_errors(root.get()) > 0) {
        result.error = damaged();
        return result;
    }
    icaltimezone *local = builtInZone(localZoneId);
    if (kind == ICAL_VCALENDAR_COMPONENT) {
        readCalendar(root.get(), local, result.data);
    } else {
        for (icalcomponent *calendar = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             calendar; calendar = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
            readCalendar(calendar, local, result.data);
        }
    }
    // An XROOT with nothing in it is damaged, whereas a calendar without events is a valid, empty
    // result.
    if (result.data.events.isEmpty() && icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT) == nullptr &&
        kind != ICAL_VCALENDAR_COMPONENT) {
        result.error = damaged();
    }
    result.data.timeZoneId = localZoneId;
    return result;
}

} // namespace denovka
