/*
 * Sorts the events of a parsed calendar into tasks, anniversaries and plans to add, and gives a
 * reason for each event left out. planImport first loads the identities and contents of the
 * existing records into two sets, then passes the events one by one through take, which refuses an
 * event or hands it to the timed or the all-day path. Those paths build a record from formatted
 * text and keep it only if isNew finds no equal one. Both sets grow along the way, so an event is
 * also checked against those before it, and the order of events decides which of two equal ones
 * stays.
 */
#include "core/ical/event_import.h"

#include "core/anniversaries/yearless_format.h"
#include "core/ical/event_export.h"
#include "core/ical/repeat_rules.h"
#include "core/tasks/repeat_code.h"
#include "core/text/windows1250.h"

#include <QSet>
#include <QStringBuilder>

namespace denovka {

namespace {

// The days-ahead choices of the anniversary dialogs, fewest first.
constexpr int daysAheadChoices[] = {0, 1, 2, 3, 4, 7, 14};

// The leading letter keeps the kinds apart. The retro_check field is left out, so tasks that
// differ only in it count as the same record.
QString recordKey(const Upominka &task)
{
    return u"u\n" % task.name % u'\n' % task.text % u'\n' % task.when % u'\n' % task.time;
}

// The days_ahead field is not part of the key: an event with a different alarm but equal name,
// text, date and usage is still a duplicate.
QString recordKey(const RVyroci &anniversary)
{
    return u"v\n" % anniversary.name % u'\n' % anniversary.text % u'\n' % anniversary.date % u'\n' % anniversary.usage;
}

QString recordKey(const RPlan &plan)
{
    return u"p\n" % plan.name % u'\n' % plan.text % u'\n' % plan.first_day % u'\n' % plan.last_day;
}

template<class Record>
void addKeys(QSet<QString> &keys, const QList<Record> &records)
{
    for (const Record &record : records) {
        keys.insert(recordKey(record));
    }
}

// The earliest alarm before the day, in whole days, as the nearest choice that still warns in time.
QString daysAheadOf(const CalendarEvent &event)
{
    // Offsets are seconds from the start, negative before it. Starting at zero leaves out alarms
    // at or after the start, and an event without alarms gets "0".
    qint64 seconds = 0;
    for (const qint64 offset : event.alarmOffsets) {
        seconds = std::max(seconds, -offset);
    }
    // Part of a day rounds up: an alarm 90000 seconds ahead (25 hours) gives 2 days. Five days is
    // not among the choices, so the loop goes on to 7.
    const qint64 days = (seconds + 86399) / 86400;
    for (const int choice : daysAheadChoices) {
        if (choice >= days) {
            return QString::number(choice);
        }
    }
    // Alarms more than 14 days ahead end here with the largest choice.
    return QString::number(daysAheadChoices[std::size(daysAheadChoices) - 1]);
}

// A rule may name its month and day outright, as long as they only repeat those of the start: a
// start on 5 March passes with month 3 and day 5, but not with days 5 and 6.
bool isPlainYearly(const Recurrence &rule, const QDate &start)
{
    return rule.frequency == Recurrence::Frequency::Yearly && rule.interval == 1 && !rule.bounded && !rule.otherParts &&
        rule.byDay.isEmpty() && (rule.byMonth.isEmpty() || rule.byMonth == QList<int>{start.month()}) &&
        (rule.byMonthDay.isEmpty() || rule.byMonthDay == QList<int>{start.day()});
}

// Day -1 counts from the end of the month, so the start date plays no part in this test.
bool isLastDayOfFebruary(const Recurrence &rule)
{
    return rule.frequency == Recurrence::Frequency::Yearly && rule.interval == 1 && !rule.bounded && !rule.otherParts &&
        rule.byDay.isEmpty() && rule.byMonth == QList<int>{2} && rule.byMonthDay == QList<int>{-1};
}

class Importer
{
public:
    Importer(const ExistingRecords &existing, const SystemFormats &formats, const QDateTime &now)
        : m_formats(formats)
        , m_now(now)
        , m_uids(recordUids(existing.tasks, existing.anniversaries, existing.plans))
    {
        addKeys(m_keys, existing.tasks);
        addKeys(m_keys, existing.anniversaries);
        addKeys(m_keys, existing.plans);
    }

    // The identity is noted before the other checks, so a second event with the same UID is
    // refused even when the first one was refused for another reason. An event with no UID skips
    // this step and can only be caught by its content.
    void take(const CalendarEvent &event)
    {
        if (!event.uid.isEmpty()) {
            if (m_uids.contains(event.uid)) {
                refuse(event, QStringLiteral("už je v Denovce (stejné UID)"));
                return;
            }
            m_uids.insert(event.uid);
        }
        if (!event.problems.isEmpty()) {
            refuse(event, event.problems.join(QStringLiteral(", ")));
        } else if (event.origin == EventOrigin::NameDay) {
            refuse(event, QStringLiteral("jmeniny a státní svátky bere Denovka ze svého souboru jmen"));
        } else if (!event.startDate.isValid()) {
            refuse(event, event.todo ? QStringLiteral("úkol bez termínu") : QStringLiteral("událost bez data"));
        } else if (event.allDay) {
            takeAllDay(event);
        } else {
            takeTimed(event);
        }
    }

    ImportPlan plan;

private:
    void refuse(const CalendarEvent &event, const QString &reason) { plan.refused.append({event.summary, reason}); }

    // Has two effects besides its answer: a duplicate is already entered among the refused when
    // this returns false, and a new key is remembered at once. Call it once per record, after all
    // keyed fields are filled.
    template<class Record>
    bool isNew(const CalendarEvent &event, const Record &record)
    {
        const QString key = recordKey(record);
        if (m_keys.contains(key)) {
            refuse(event, QStringLiteral("stejný záznam už v Denovce je"));
            return false;
        }
        m_keys.insert(key);
        return true;
    }

    void takeTimed(const CalendarEvent &event)
    {
        Upominka task;
        task.name = fieldText(event.summary, importedNameLimit);
        task.text = fieldText(event.description, importedTextLimit);
        task.time = formatTime(event.startTime, m_formats);
        bool past = false;
        if (event.recurrence) {
            // The variant holds either the repeat choice or the reason why no repeat code fits,
            // and that reason goes into the refusal as it is.
            const std::variant<WhenChoice, QString> code = repeatCodeOf(*event.recurrence, event.startDate);
            if (const QString *reason = std::get_if<QString>(&code)) {
                refuse(event, *reason);
                return;
            }
            task.when = buildWhen(std::get<WhenChoice>(code), m_formats);
        } else {
            task.when = formatDate(event.startDate, m_formats);
            // Only a one-off task can be past. A repeating one keeps false, even when its first
            // day is long gone.
            past = QDateTime(event.startDate, event.startTime) < m_now;
        }
        // The stored value is taken over only from an event marked as a task, and only when it is
        // exactly "0" or "1"; otherwise it is worked out from the date.
        if (event.origin == EventOrigin::Task && (event.retroCheck == u"0" || event.retroCheck == u"1")) {
            task.retro_check = event.retroCheck;
        } else {
            // A one-off task that has passed counts as done, as one announced does.
            task.retro_check = past ? QStringLiteral("1") : QStringLiteral("0");
        }
        if (isNew(event, task)) {
            plan.tasks.append(std::move(task));
        }
    }

    void takeAllDay(const CalendarEvent &event)
    {
        if (event.recurrence) {
            // This case has to come before the general yearly one, because a plain yearly rule
            // starting on 29 February satisfies both.
            if (isLastDayOfFebruary(*event.recurrence) ||
                (isPlainYearly(*event.recurrence, event.startDate) && event.startDate.month() == 2 &&
                 event.startDate.day() == 29)) {
                // The file keeps a yearly 29 February only in this form, which it reads in every year.
                addAnniversary(event,
                               dateOrder(m_formats) == DateOrder::DayMonthYear ? QStringLiteral("29.2")
                                                                               : QStringLiteral("2/29"),
                               QStringLiteral("0"));
            } else if (isPlainYearly(*event.recurrence, event.startDate)) {
                // Usage "0" goes with a date without a year, "1" below with a full date.
                addAnniversary(event, formatYearless(event.startDate, m_formats), QStringLiteral("0"));
            } else {
                refuse(event, QStringLiteral("celodenní opakování jinak než jednou za rok"));
            }
        } else if (event.origin == EventOrigin::Anniversary) {
            addAnniversary(event, formatDate(event.startDate, m_formats), QStringLiteral("1"));
        } else {
            RPlan record;
            record.name = fieldText(event.summary, importedNameLimit);
            record.text = fieldText(event.description, importedTextLimit);
            record.first_day = formatDate(event.startDate, m_formats);
            // The end date is the first day after the event: 10 June to 13 June gives 12 June as
            // the last day. With no end, or one not after the start, the plan lasts a single day.
            const QDate last = event.endDate.isValid() && event.endDate > event.startDate ? event.endDate.addDays(-1)
                                                                                          : event.startDate;
            record.last_day = formatDate(last, m_formats);
            if (isNew(event, record)) {
                plan.plans.append(std::move(record));
            }
        }
    }

    void addAnniversary(const CalendarEvent &event, const QString &date, const QString &usage)
    {
        RVyroci anniversary;
        // The dialogs put the date in place of an empty name or text.
        anniversary.name = fieldText(event.summary, importedNameLimit);
        anniversary.text = fieldText(event.description, importedTextLimit);
        // The date has to be filled in before isNew runs, since name and text are both part of the
        // key.
        if (anniversary.name.isEmpty()) {
            anniversary.name = date;
        }
        if (anniversary.text.isEmpty()) {
            anniversary.text = date;
        }
        anniversary.date = date;
        anniversary.days_ahead = daysAheadOf(event);
        anniversary.usage = usage;
        if (isNew(event, anniversary)) {
            plan.anniversaries.append(std::move(anniversary));
        }
    }

    // Held by reference, so the formats must outlive the importer; planImport keeps it only for
    // the length of its own call.
    const SystemFormats &m_formats;
    QDateTime m_now;
    QSet<QString> m_uids;
    QSet<QString> m_keys;
};

} // namespace

ImportPlan planImport(const CalendarData &data, const ExistingRecords &existing, const SystemFormats &formats,
                      const QDateTime &now)
{
    Importer importer(existing, formats, now);
    for (const CalendarEvent &event : data.events) {
        importer.take(event);
    }
    // A member of a local object is not moved on return by itself, so without std::move the lists
    // would be copied.
    return std::move(importer.plan);
}

QString fieldText(const QString &text, int limit)
{
    // The round trip leaves only characters Windows-1250 has, each a single QChar, so the cut
    // below cannot split a surrogate pair. Each break character becomes its own space, so a CR LF
    // pair gives two.
    QString held = decodeWindows1250(encodeWindows1250(text));
    held.replace(u'\r', u' ').replace(u'\n', u' ');
    held.truncate(limit);
    return held;
}

QString importSummaryText(const ImportPlan &plan)
{
    return QStringLiteral("%1 úkolů, %2 výročí, %3 plánů; %4 položek nelze převést")
        .arg(plan.tasks.size())
        .arg(plan.anniversaries.size())
        .arg(plan.plans.size())
        .arg(plan.refused.size());
}

} // namespace denovka
