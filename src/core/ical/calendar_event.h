#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace denovka {

// A recurrence rule as iCalendar states it, in the parts this program reads and writes; the parts
// it cannot hold are only flagged, so that an import can say why an event was left out.
struct Recurrence
{
    enum class Frequency { Daily, Weekly, Monthly, Yearly, Other };
    Frequency frequency = Frequency::Daily;
    int interval = 1;
    bool bounded = false; // a COUNT or an UNTIL
    QList<int> byDay; // Qt::DayOfWeek, 1 Monday .. 7 Sunday
    QList<int> byMonthDay; // 1..31, or -1 for a month's last day
    QList<int> byMonth; // 1..12
    bool otherParts = false; // BYSETPOS, BYYEARDAY, BYWEEKNO, BYHOUR.., a BYDAY with a position

    bool operator==(const Recurrence &) const = default;
};

// What kind of record an event was exported from, kept in the file so that an import into this
// program gives the same kind back.
enum class EventOrigin { Unknown, Task, Anniversary, Plan, NameDay };

// One VEVENT (or, when read, a VTODO) in the terms of this program. Timed events are in local time:
// written with the local zone's VTIMEZONE and converted into it when read.
struct CalendarEvent
{
    QString uid;
    QString summary;
    QString description;
    bool allDay = false;
    bool todo = false; // read from a VTODO: its due moment is the start
    QDate startDate;
    QTime startTime; // timed events only
    QDate endDate; // all-day events: the day after the last one, as iCalendar counts
    std::optional<Recurrence> recurrence;
    // Offsets of the display alarms from the start, in seconds; negative is before.
    QList<qint64> alarmOffsets;
    EventOrigin origin = EventOrigin::Unknown;
    QString retroCheck; // a task's missed-alert switch, "0" or "1", when the event came from a task
    // What the reader found that this program cannot hold (extra dates, a second rule, ...), in Czech.
    QStringList problems;
};

// A whole iCalendar file: its events and the zone its timed events are written in (an IANA name
// such as "Europe/Prague"; empty for floating local times).
struct CalendarData
{
    QString timeZoneId;
    QDateTime stamp; // when the file was made, for each event's DTSTAMP
    QList<CalendarEvent> events;
};

} // namespace denovka
