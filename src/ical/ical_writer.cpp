/*
 * Turns a CalendarData into the bytes of one iCalendar file with libical. write() first settles
 * how timed events state their time, as UTC, by the name of a zone or floating, and passes that
 * choice to eventComponent() for each event. With a named zone, its rules go in ahead of the
 * events. Components and properties are each added to a parent, so freeing the calendar at the end
 * frees the whole tree.
 */
#include "ical/ical_codec.h"
#include "ical/ical_zone.h"

namespace denovka {

namespace {

const char *originValue(EventOrigin origin)
{
    switch (origin) {
    case EventOrigin::Task:
        return "UKOL";
    case EventOrigin::Anniversary:
        return "VYROCI";
    case EventOrigin::Plan:
        return "PLAN";
    case EventOrigin::NameDay:
        return "SVATEK";
    case EventOrigin::Unknown:
        break;
    }
    return "";
}

// icaltime_null_date() marks the value as a date, so it is written without a time or zone, as in
// 20240510.
icaltimetype dayValue(const QDate &date)
{
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

// The conversion comes before the fields are read, since the date can change with it: 00:30 on 10
// May, two hours ahead of UTC, becomes 22:30 on 9 May. The UTC zone makes libical write the
// closing "Z".
icaltimetype utcValue(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    icaltimetype time = icaltime_null_time();
    time.year = utc.date().year();
    time.month = utc.date().month();
    time.day = utc.date().day();
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// The component takes over the property, so nothing is freed here.
void addX(icalcomponent *component, const char *name, const QByteArray &value)
{
    icalproperty *property = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

icalrecurrencetype recurrenceValue(const Recurrence &rule)
{
    icalrecurrencetype value;
    // Clearing also fills the by_ arrays with libical's end marker, so a list ends after the last
    // entry written below and an empty one adds nothing to the rule. No count or end date is set:
    // the rule repeats without end.
    icalrecurrencetype_clear(&value);
    // Indexed by the number of rule.frequency, so the order must follow that enumeration; 3 gives
    // yearly, 4 daily again.
    static const icalrecurrencetype_frequency frequencies[] = {ICAL_DAILY_RECURRENCE, ICAL_WEEKLY_RECURRENCE,
                                                               ICAL_MONTHLY_RECURRENCE, ICAL_YEARLY_RECURRENCE,
                                                               ICAL_DAILY_RECURRENCE};
    value.freq = frequencies[int(rule.frequency)];
    value.interval = short(rule.interval);
    int i = 0;
    // For example, 7 becomes 7 % 7 + 1 = 1, Sunday, and 1 becomes 2, Monday.
    for (const int day : rule.byDay) {
        // libical counts Sunday as 1; a day without a position is the day itself.
        value.by_day[i++] = short(day % 7 + 1);
    }
    i = 0;
    for (const int day : rule.byMonthDay) {
        value.by_month_day[i++] = short(day);
    }
    i = 0;
    for (const int month : rule.byMonth) {
        value.by_month[i++] = short(month);
    }
    return value;
}

// `offset` counts seconds from the event's start, negative before it: -900 is written as -PT15M.
icalcomponent *alarm(const QString &summary, qint64 offset)
{
    icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger;
    // With a null time libical writes the duration as the trigger instead of a fixed moment.
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(int(offset));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(summary.toUtf8().constData()));
    return alarm;
}

// `zone`: the zone timed events name; none, with `utc`, when their times are UTC times, and none
// without it when they float.
icalcomponent *eventComponent(const CalendarEvent &event, icaltimezone *zone, bool utc, const icaltimetype &stamp)
{
    icalcomponent *component = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(component, icalproperty_new_uid(event.uid.toUtf8().constData()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(component, icalproperty_new_summary(event.summary.toUtf8().constData()));
    if (!event.description.isEmpty()) {
        icalcomponent_add_property(component, icalproperty_new_description(event.description.toUtf8().constData()));
    }
    if (event.allDay) {
        icalcomponent_add_property(component, icalproperty_new_dtstart(dayValue(event.startDate)));
        // iCalendar reads this date as the first day after the event, and endDate goes out
        // unchanged: an event on 5 May alone needs an endDate of 6 May.
        icalcomponent_add_property(component, icalproperty_new_dtend(dayValue(event.endDate)));
        icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    } else {
        // Timed events get a start but no end or duration, so to iCalendar they end the moment
        // they start.
        icaltimetype start = icaltime_null_time();
        start.year = event.startDate.year();
        start.month = event.startDate.month();
        start.day = event.startDate.day();
        start.hour = event.startTime.hour();
        start.minute = event.startTime.minute();
        start.second = event.startTime.second();
        if (utc) {
            start.zone = icaltimezone_get_utc_timezone();
        }
        icalproperty *property = icalproperty_new_dtstart(start);
        // The value itself holds no zone here; the parameter names it and must match the TZID that
        // zoneComponent() sets, or readers cannot find the rules.
        if (zone) {
            icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_location(zone)));
        }
        icalcomponent_add_property(component, property);
    }
    if (event.recurrence) {
        icalcomponent_add_property(component, icalproperty_new_rrule(recurrenceValue(*event.recurrence)));
    }
    addX(component, "X-DENOVKA-KIND", originValue(event.origin));
    if (!event.retroCheck.isEmpty()) {
        addX(component, "X-DENOVKA-RETRO-CHECK", event.retroCheck.toUtf8());
    }
    for (const qint64 offset : event.alarmOffsets) {
        icalcomponent_add_component(component, alarm(event.summary, offset));
    }
    return component;
}

// The zone's rules from the first timed event on, under its plain name: the whole history from the
// nineteenth century, with offsets in seconds, is more than other programs read.
icalcomponent *zoneComponent(icaltimezone *zone, const CalendarData &data)
{
    // A clone, because the component belongs to libical's built-in zone and the steps below change
    // it.
    icalcomponent *component = icalcomponent_new_clone(icaltimezone_get_component(zone));
    QDate first;
    for (const CalendarEvent &event : data.events) {
        if (!event.allDay && (!first.isValid() || event.startDate < first)) {
            first = event.startDate;
        }
    }
    // With no timed event at all, the rules start around the time of the export.
    if (!first.isValid()) {
        first = data.stamp.date();
    }
    // One day of margin, as the cut is made in UTC: 00:30 on 10 March, one hour ahead of UTC, is
    // still 9 March there. The null end time leaves later rules uncut.
    icaltimetype start = dayValue(first.addDays(-1));
    start.is_date = 0;
    start.zone = icaltimezone_get_utc_timezone();
    icaltimezone_truncate_vtimezone(component, start, icaltime_null_time(), 0);
    icalproperty *tzid = icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY);
    icalproperty_set_tzid(tzid, icaltimezone_get_location(zone));
    return component;
}

} // namespace

QByteArray IcalCodec::write(const CalendarData &data)
{
    icalcomponent *calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Denovka//Denovka//CS"));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    const bool utc = keepsUtcTime(data.timeZoneId);
    // Null for a zone that keeps UTC and also for an empty or unknown name; `utc` lets
    // eventComponent() tell the two apart.
    icaltimezone *zone = utc ? nullptr : builtInZone(data.timeZoneId);
    if (zone) {
        icalcomponent_add_component(calendar, zoneComponent(zone, data));
    }
    const icaltimetype stamp = utcValue(data.stamp);
    for (const CalendarEvent &event : data.events) {
        icalcomponent_add_component(calendar, eventComponent(event, zone, utc, stamp));
    }
    char *text = icalcomponent_as_ical_string_r(calendar);
    // QByteArray copies the text, so libical's buffer, which the caller of the _r function owns,
    // can be freed right after.
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(calendar);
    return bytes;
}

} // namespace denovka
