/*
 * Turns tasks, anniversaries and plans into one flat form, a kind plus a list of strings, and
 * back, so that code handling records needs no case for each type. The way to a calendar event and
 * back reuses the export and import code: a single record or event is passed through it and the
 * first result is taken. normalisedRecord() chains both directions. What ties the functions
 * together is the field order set by the fieldsOf() overloads, with the name first.
 */
#include "core/sync/sync_record.h"

#include "core/ical/event_export.h"
#include "core/ical/event_import.h"

namespace denovka {

namespace {

// The order must match taskOf(). Index 0 is the name, which SyncRecord::name() and conflictCopy()
// rely on, and the sync state stores the list by position, so a new order would misread state
// files already on disk.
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

// value() gives an empty string past the end of the list, so a short list yields a task with empty
// members instead of an access out of range; surplus fields are dropped.
Upominka taskOf(const QStringList &fields)
{
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
}

RVyroci anniversaryOf(const QStringList &fields)
{
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
}

RPlan planOf(const QStringList &fields)
{
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3)};
}

template<class Record>
void append(QList<SyncRecord> &out, RecordKind kind, const QList<Record> &records)
{
    for (const Record &record : records) {
        out.append({kind, fieldsOf(record)});
    }
}

// The Plan case leaves the switch for the return at the end, which gives the function a value on
// every path.
EventOrigin originOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Task:
        return EventOrigin::Task;
    case RecordKind::Anniversary:
        return EventOrigin::Anniversary;
    case RecordKind::Plan:
        break;
    }
    return EventOrigin::Plan;
}

} // namespace

// Records come out grouped by kind, each group in the order of its list. localRecordsOf() appends
// in the order it meets them, so the round trip keeps the order within a kind.
QList<SyncRecord> syncRecordsOf(const LocalRecords &records)
{
    QList<SyncRecord> out;
    out.reserve(records.tasks.size() + records.anniversaries.size() + records.plans.size());
    append(out, RecordKind::Task, records.tasks);
    append(out, RecordKind::Anniversary, records.anniversaries);
    append(out, RecordKind::Plan, records.plans);
    return out;
}

LocalRecords localRecordsOf(const QList<SyncRecord> &records)
{
    LocalRecords out;
    for (const SyncRecord &record : records) {
        switch (record.kind) {
        case RecordKind::Task:
            out.tasks.append(taskOf(record.fields));
            break;
        case RecordKind::Anniversary:
            out.anniversaries.append(anniversaryOf(record.fields));
            break;
        case RecordKind::Plan:
            out.plans.append(planOf(record.fields));
            break;
        }
    }
    return out;
}

std::variant<CalendarEvent, QString> eventOfRecord(const SyncRecord &record, const QString &uid,
                                                   const RecordContext &context)
{
    // Only the list of the record's own kind is filled, so whatever the export returns or skips
    // belongs to this record.
    const LocalRecords single = localRecordsOf({record});
    CalendarExport exported = exportRecords({single.tasks, single.anniversaries, single.plans, nullptr},
                                            context.formats, context.now.date(), context.timeZoneId);
    if (exported.data.events.isEmpty()) {
        // The record's name stands in when the export lists nothing as skipped, so the caller gets
        // some text in either case.
        return exported.skipped.value(0, record.name());
    }
    CalendarEvent event = std::move(exported.data.events.first());
    // Replaces the uid the export gave, so that the caller decides the identity.
    event.uid = uid;
    return event;
}

std::variant<SyncRecord, QString> recordOfEvent(const CalendarEvent &event, const RecordContext &context)
{
    // The import is planned against empty lists, so the result depends on the event and the
    // context alone, not on the records held here.
    const TaskList noTasks;
    const AnniversaryList noAnniversaries;
    const PlanList noPlans;
    CalendarData data;
    data.events = {event};
    const ImportPlan plan = planImport(data, {noTasks, noAnniversaries, noPlans}, context.formats, context.now);
    if (!plan.tasks.isEmpty()) {
        return SyncRecord{RecordKind::Task, fieldsOf(plan.tasks.first())};
    }
    if (!plan.anniversaries.isEmpty()) {
        return SyncRecord{RecordKind::Anniversary, fieldsOf(plan.anniversaries.first())};
    }
    if (!plan.plans.isEmpty()) {
        return SyncRecord{RecordKind::Plan, fieldsOf(plan.plans.first())};
    }
    // The fixed text, "cannot be converted", covers a plan that holds neither a record nor a
    // refusal.
    return plan.refused.isEmpty() ? QStringLiteral("nelze převést") : plan.refused.first().reason;
}

SyncRecord normalisedRecord(const SyncRecord &record, const RecordContext &context)
{
    const std::variant<CalendarEvent, QString> event = eventOfRecord(record, QString(), context);
    if (const CalendarEvent *exported = std::get_if<CalendarEvent>(&event)) {
        const std::variant<SyncRecord, QString> back = recordOfEvent(*exported, context);
        if (const SyncRecord *imported = std::get_if<SyncRecord>(&back)) {
            return *imported;
        }
    }
    // Reached when either direction fails: the record then goes back unchanged and is compared by
    // its own text.
    return record;
}

QString syncUid(const SyncRecord &record, int ordinal)
{
    return recordUid(originOf(record.kind), record.name(), ordinal);
}

SyncRecord conflictCopy(const SyncRecord &record)
{
    static const QString mark = QStringLiteral(" (kopie)");
    SyncRecord copy = record;
    if (!copy.fields.isEmpty()) {
        // The name is cut before the mark is added, so the mark itself is not lost. It has 8
        // characters: with a limit of 100, a name of 120 keeps its first 92 and ends at exactly
        // 100.
        copy.fields[0] = copy.fields[0].left(importedNameLimit - mark.size()) + mark;
    }
    return copy;
}

// These words are stored in the sync state, and kindOfWord() reads them back. Changing one makes
// the entries already written with it unreadable.
QString kindWord(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Task:
        return QStringLiteral("ukol");
    case RecordKind::Anniversary:
        return QStringLiteral("vyroci");
    case RecordKind::Plan:
        break;
    }
    return QStringLiteral("plan");
}

std::optional<RecordKind> kindOfWord(const QString &word)
{
    // Comparing with kindWord() keeps the two directions in step. A new kind has to join this list
    // as well, or its word is written but not recognised on reading.
    for (const RecordKind kind : {RecordKind::Task, RecordKind::Anniversary, RecordKind::Plan}) {
        if (kindWord(kind) == word) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace denovka
