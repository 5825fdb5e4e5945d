#pragma once

#include "core/ical/calendar_event.h"
#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace denovka {

enum class RecordKind { Task, Anniversary, Plan };

// A task, anniversary or plan as its file stores it, field by field, so that the sync compares
// and keeps records of every kind alike.
struct SyncRecord
{
    RecordKind kind = RecordKind::Task;
    QStringList fields;

    QString name() const { return fields.value(0); }
    bool operator==(const SyncRecord &) const = default;
};

struct LocalRecords
{
    TaskList tasks;
    AnniversaryList anniversaries;
    PlanList plans;
};

QList<SyncRecord> syncRecordsOf(const LocalRecords &records);
LocalRecords localRecordsOf(const QList<SyncRecord> &records);

// What the conversions need besides the record: the formats the files are written in, the moment
// of the sync and the zone tasks fall due in.
struct RecordContext
{
    SystemFormats formats;
    QDateTime now;
    QString timeZoneId;
};

// The record as a calendar event with the given identity, or the Czech reason why it has no date.
std::variant<CalendarEvent, QString> eventOfRecord(const SyncRecord &record, const QString &uid,
                                                   const RecordContext &context);
// The record an event becomes, or the Czech reason why no record can hold it.
std::variant<SyncRecord, QString> recordOfEvent(const CalendarEvent &event, const RecordContext &context);
// The record as a round trip through the calendar gives it back, so that two records that mean
// the same compare equal whatever text form their dates have.
SyncRecord normalisedRecord(const SyncRecord &record, const RecordContext &context);

// The record's identity in a calendar, as an export gives it; `ordinal` counts the records of
// its kind and name before it.
QString syncUid(const SyncRecord &record, int ordinal);

// The copy that keeps a local version beside the server's: its name marked " (kopie)", cut so that
// the edit dialogs still take it.
SyncRecord conflictCopy(const SyncRecord &record);

QString kindWord(RecordKind kind);
std::optional<RecordKind> kindOfWord(const QString &word);

} // namespace denovka
