/*
 * Turns tasks, anniversaries, plans and, on request, name days into calendar events, one pass per
 * kind, with the passes appending to one shared export. Tasks, anniversaries and plans whose dates
 * cannot be used are listed there with a reason, while name days without a valid date are left out
 * silently. A uid depends on the record's kind, name and place among its namesakes, so each pass
 * has to number a record before it may skip it. Only then does recordUids arrive at the same uids
 * from the same lists.
 */
#include "core/ical/event_export.h"

#include "core/anniversaries/anniversary_dates.h"
#include "core/anniversaries/countdown_texts.h"
#include "core/ical/repeat_rules.h"
#include "core/tasks/task_occurrences.h"
#include "core/text/integer_text.h"

#include <QCryptographicHash>
#include <QHash>

namespace denovka {

namespace {

// The word opens the uid, so changing one gives the records of that kind new uids.
QString originWord(EventOrigin origin)
{
    switch (origin) {
    case EventOrigin::Task:
        return QStringLiteral("ukol");
    case EventOrigin::Anniversary:
        return QStringLiteral("vyroci");
    case EventOrigin::Plan:
        return QStringLiteral("plan");
    case EventOrigin::NameDay:
        return QStringLiteral("svatek");
    case EventOrigin::Unknown:
        break;
    }
    return QStringLiteral("udalost");
}

// Numbers the records of each name in list order.
class Ordinals
{
public:
    // A new name starts at 0 because the hash inserts a zero count: the names A, B, A get 0, 0, 1.
    int next(const QString &name) { return m_counts[name]++; }

private:
    QHash<QString, int> m_counts;
};

// Numbers all records, including those an export would skip, in the same list order as the export
// passes.
template<class Record>
void addUids(QSet<QString> &uids, const QList<Record> &records, EventOrigin origin)
{
    Ordinals ordinals;
    for (const Record &record : records) {
        uids.insert(recordUid(origin, record.name, ordinals.next(record.name)));
    }
}

CalendarEvent allDayEvent(EventOrigin origin, const QString &uid, const QString &name, const QString &text,
                          const QDate &first, const QDate &last)
{
    CalendarEvent event;
    event.origin = origin;
    event.uid = uid;
    event.summary = name;
    event.description = text;
    event.allDay = true;
    event.startDate = first;
    // The end is exclusive, so a one-day event on 28 September ends on 29 September.
    event.endDate = last.addDays(1);
    return event;
}

void exportTasks(const TaskList &tasks, const SystemFormats &formats, const QDate &today, CalendarExport &out)
{
    Ordinals ordinals;
    // The search for a first occurrence starts from yesterday's last second, so that midnight
    // today still lies ahead of it.
    const Moment beforeToday(today.addDays(-1), QTime(23, 59, 59));
    for (const Upominka &task : tasks) {
        // Taken before the checks below: when the first of two tasks of the same name is skipped,
        // the second still gets 1 and keeps its uid.
        const int ordinal = ordinals.next(task.name);
        const std::optional<TaskSchedule> schedule = readTaskSchedule(task, formats, today);
        if (!schedule || !schedule->when) {
            out.skipped.append(task.name + QStringLiteral(": termín úkolu nelze přečíst"));
            continue;
        }
        CalendarEvent event;
        event.origin = EventOrigin::Task;
        event.uid = recordUid(EventOrigin::Task, task.name, ordinal);
        event.summary = task.name;
        event.description = task.text;
        event.retroCheck = task.retro_check;
        event.startTime = schedule->time;
        // One alarm, at the very start of the event.
        event.alarmOffsets = {0};
        // A one-off task keeps its own date, even a past one, and gets no recurrence; a repeating
        // one starts at its first occurrence found from today on.
        if (schedule->when->type == TaskType::OneOff) {
            event.startDate = schedule->when->date;
        } else {
            const std::optional<Moment> first = nextOccurrence(*schedule, beforeToday);
            if (!first) {
                out.skipped.append(task.name + QStringLiteral(": úkol nikdy nenastane"));
                continue;
            }
            event.startDate = first->date;
            event.recurrence = recurrenceOf(*schedule->when);
        }
        out.data.events.append(std::move(event));
    }
}

// A yearly 29 February falls on the last day of February, as the countdown shows it.
Recurrence yearlyRule(const QDate &day, bool lastDayOfFebruary)
{
    Recurrence rule;
    rule.frequency = Recurrence::Frequency::Yearly;
    if (lastDayOfFebruary) {
        rule.byMonth = {2};
        // Counted from the month's end, -1 gives 28 February in common years and 29 February in
        // leap years.
        rule.byMonthDay = {-1};
    } else {
        rule.byMonth = {day.month()};
        rule.byMonthDay = {day.day()};
    }
    return rule;
}

void exportAnniversaries(const AnniversaryList &anniversaries, const SystemFormats &formats, const QDate &today,
                         CalendarExport &out)
{
    Ordinals ordinals;
    for (const RVyroci &anniversary : anniversaries) {
        const int ordinal = ordinals.next(anniversary.name);
        const std::optional<QDate> stored = storedAnniversaryDate(anniversary.date, formats, today);
        if (!stored) {
            out.skipped.append(anniversary.name + QStringLiteral(": datum výročí nelze přečíst"));
            continue;
        }
        QDate day = *stored;
        std::optional<Recurrence> rule;
        if (isYearly(anniversary)) {
            const bool leapDay = day.month() == 2 && day.day() == 29;
            const std::optional<int> age = birthdayAge(anniversary.text, today.year() + 1);
            // When birthdayAge gives 30 and today is in 2025, the event starts in 2026 - 30 =
            // 1996; without an age it starts in the current year.
            const int year = age ? today.year() + 1 - *age : today.year();
            // 29 February does not exist in most years, so the day before 1 March is taken: 28
            // February in 2025, 29 February in 2028.
            day = leapDay ? QDate(year, 3, 1).addDays(-1) : QDate(year, day.month(), day.day());
            // The rule gets the leap-day flag separately, because the adjusted day may already
            // read 28 February.
            rule = yearlyRule(day, leapDay);
        }
        CalendarEvent event =
            allDayEvent(EventOrigin::Anniversary, recordUid(EventOrigin::Anniversary, anniversary.name, ordinal),
                        anniversary.name, anniversary.text, day, day);
        event.recurrence = rule;
        if (const int daysAhead = daysAheadCount(anniversary); daysAhead > 0) {
            // Three days ahead become -259200 seconds. Widening before the multiplication matters,
            // as a 32-bit product would overflow from 24856 days on.
            event.alarmOffsets = {-qint64(daysAhead) * 86400};
        }
        out.data.events.append(std::move(event));
    }
}

void exportPlans(const PlanList &plans, const SystemFormats &formats, const QDate &today, CalendarExport &out)
{
    Ordinals ordinals;
    for (const RPlan &plan : plans) {
        const int ordinal = ordinals.next(plan.name);
        const std::optional<QDate> first = parseDate(plan.first_day, formats, today);
        const std::optional<QDate> last = parseDate(plan.last_day, formats, today);
        if (!first || !last) {
            out.skipped.append(plan.name + QStringLiteral(": data plánu nelze přečíst"));
            continue;
        }
        // A last day before the first is raised to the first, which leaves a one-day event instead
        // of one that ends before it starts.
        out.data.events.append(allDayEvent(EventOrigin::Plan, recordUid(EventOrigin::Plan, plan.name, ordinal),
                                           plan.name, plan.text, *first, std::max(*first, *last)));
    }
}

// A day as the name-day file writes it, "28.9", in the given year.
QDate nameDayDate(const QString &day, int year)
{
    const qsizetype dot = day.indexOf(u'.');
    if (dot < 0) {
        return {};
    }
    const std::optional<int> dayOfMonth = readInteger(QStringView(day).left(dot), 1, 31);
    // The whole rest after the first dot has to read as a number from 1 to 12, or the day counts
    // as unreadable.
    const std::optional<int> month = readInteger(QStringView(day).mid(dot + 1), 1, 12);
    // Both numbers can be in range and the date still invalid: "29.2" gives a valid date only in
    // leap years.
    return dayOfMonth && month ? QDate(year, *month, *dayOfMonth) : QDate();
}

void exportNameDays(const NameDayFile &calendar, const QDate &today, CalendarExport &out)
{
    const auto add = [&out](const QString &summary, const QString &description, const QString &day, int year) {
        const QDate date = nameDayDate(day, year);
        if (date.isValid()) {
            // The date is part of the identity, so the same name gets a different uid in each
            // year, as in "Svátek: Anna|2025-07-26", and the ordinal can stay 0.
            const QString identity = summary + u'|' + date.toString(Qt::ISODate);
            out.data.events.append(allDayEvent(EventOrigin::NameDay, recordUid(EventOrigin::NameDay, identity, 0),
                                               summary, description, date, date));
        }
    };
    for (const int year : nameDayYears(today)) {
        for (const NameDay &name : calendar.names) {
            add(QStringLiteral("Svátek: ") + name.name, QStringLiteral("Jmeniny"), name.day, year);
        }
        for (const Holiday &holiday : calendar.holidays) {
            // The marker pair that heads the holidays has an empty name and is no holiday.
            if (!holiday.name.isEmpty()) {
                add(holiday.name, QStringLiteral("Státní svátek"), holiday.day, year);
            }
        }
    }
}

} // namespace

QString recordUid(EventOrigin origin, const QString &name, int ordinal)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(name.toUtf8());
    // The line break keeps name and ordinal apart; without it "A" with 12 and "A1" with 2 would
    // both hash "A12".
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::number(ordinal));
    // The first 24 of the 40 hexadecimal digits are kept. The kind stands outside the hash, so a
    // task and a plan of the same name still differ.
    return originWord(origin) + u'-' + QString::fromLatin1(hash.result().toHex().left(24)) + QStringLiteral("@denovka");
}

QSet<QString> recordUids(const TaskList &tasks, const AnniversaryList &anniversaries, const PlanList &plans)
{
    QSet<QString> uids;
    uids.reserve(tasks.size() + anniversaries.size() + plans.size());
    addUids(uids, tasks, EventOrigin::Task);
    addUids(uids, anniversaries, EventOrigin::Anniversary);
    addUids(uids, plans, EventOrigin::Plan);
    return uids;
}

QList<int> nameDayYears(const QDate &today)
{
    // Name-day events carry no recurrence rule, so each year covered needs events of its own.
    return {today.year(), today.year() + 1};
}

CalendarExport exportRecords(const RecordsToExport &records, const SystemFormats &formats, const QDate &today,
                             const QString &timeZoneId)
{
    CalendarExport out;
    out.data.timeZoneId = timeZoneId;
    out.data.events.reserve(records.tasks.size() + records.anniversaries.size() + records.plans.size());
    exportTasks(records.tasks, formats, today, out);
    exportAnniversaries(records.anniversaries, formats, today, out);
    exportPlans(records.plans, formats, today, out);
    // Without a name-day file in the records, this pass is left out.
    if (records.nameDays) {
        exportNameDays(*records.nameDays, today, out);
    }
    return out;
}

} // namespace denovka
