#pragma once

#include "core/records/records.h"
#include "core/text/system_formats.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace denovka {

// What a loader found. A damaged file has been moved aside and the list is empty;
// `message` is the text to show. `error` is why the file could not be read, or, with `notCreated`,
// why the missing file could not be created.
template<class Record>
struct RecordLoad
{
    QList<Record> records;
    bool damaged = false;
    QString message;
    QStringList warnings; // shown one by one, the load goes on
    QString error;
    bool notCreated = false;
    bool repaired = false; // records were mended as they were read: the file is to get them back
};

struct NotesLoad
{
    QStringList lines; // the note blocks, line by line
    QStringList titles;
    bool damaged = false;
    QString message;
    QString error;
};

// `now` completes dates without a year and names the copy of a damaged file.
RecordLoad<Upominka> loadTaskFile(const QString &path, const SystemFormats &formats, const QDateTime &now);
RecordLoad<RVyroci> loadAnniversaryFile(const QString &path, const SystemFormats &formats, const QDateTime &now);
RecordLoad<RPlan> loadPlanFile(const QString &path, const SystemFormats &formats, const QDateTime &now);
// A missing notes file loads as no notes and is not created.
NotesLoad loadNotesFile(const QString &path, const QDateTime &now);

// Keeps a damaged record file aside and returns the message that says so.
QString setDamagedRecordFileAside(const QString &path, const QDateTime &now);

// Writers replace the file atomically; CR and LF inside a field become spaces so that a
// record can never shift the line layout. On failure the file is untouched.
[[nodiscard]] bool saveTaskFile(const QString &path, const TaskList &tasks, QString *error);
[[nodiscard]] bool saveAnniversaryFile(const QString &path, const AnniversaryList &anniversaries, QString *error);
[[nodiscard]] bool savePlanFile(const QString &path, const PlanList &plans, QString *error);
[[nodiscard]] bool saveNotesFile(const QString &path, const QStringList &noteLines, QString *error);

// One record as it stands in its file, as the writers above write it: its lines in Windows-1250,
// each ended by CR LF.
QByteArray encodeTask(const Upominka &task);
QByteArray encodeAnniversary(const RVyroci &anniversary);
QByteArray encodePlan(const RPlan &plan);
// Replaces the file atomically with the records' bytes, one after the other.
[[nodiscard]] bool saveEncodedRecords(const QString &path, const QByteArray &records, QString *error);

} // namespace denovka
