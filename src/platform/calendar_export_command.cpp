/*
 * Exports the record files to one iCalendar file without changing them. Each file is copied to a
 * temporary directory and loaded from there, the records become calendar data, and the codec from
 * the loaded module turns that into bytes for the target. A failed step ends the export with code
 * 1 before the target is written.
 */
#include "platform/calendar_export_command.h"

#include "core/app/data_files.h"
#include "core/ical/calendar_file.h"
#include "core/ical/event_export.h"
#include "core/records/record_files.h"
#include "platform/loaded_calendar.h"
#include "platform/locale_formats.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace denovka {

namespace {

// The loaders create a missing file and set a damaged one aside; a script's export must change
// nothing, so they read copies.
template<class Record, class Load>
bool loadCopy(const QString &path, const QTemporaryDir &scratch, Load load, QList<Record> &records, QTextStream &errors)
{
    // A missing file is no error: `records` stays as it was, here an empty list.
    if (!QFileInfo::exists(path)) {
        return true;
    }
    // QFile::copy() does not overwrite, so files sharing one scratch directory need different
    // names.
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    if (!QFile::copy(path, copy)) {
        errors << QStringLiteral("Soubor %1 nelze přečíst.").arg(path) << Qt::endl;
        return false;
    }
    RecordLoad<Record> loaded = load(copy);
    if (loaded.damaged || !loaded.error.isEmpty()) {
        errors << QStringLiteral("Soubor %1 je poškozený nebo nečitelný; nic nebylo zapsáno.").arg(path) << Qt::endl;
        return false;
    }
    records = std::move(loaded.records);
    return true;
}

} // namespace

int exportCalendarCommand(const QString &executablePath, const QString &target, QTextStream &errors)
{
    const DataFiles files = DataFiles::forExecutable(executablePath);
    const SystemFormats formats = systemFormatsFromLocale(QLocale::system());
    // One moment serves all three loads and the export, so a run across midnight cannot mix two
    // days.
    const QDateTime now = QDateTime::currentDateTime();
    QTemporaryDir scratch;
    TaskList tasks;
    AnniversaryList anniversaries;
    PlanList plans;
    if (!scratch.isValid() ||
        !loadCopy(
            files.tasks, scratch, [&](const QString &path) { return loadTaskFile(path, formats, now); }, tasks,
            errors) ||
        !loadCopy(
            files.anniversaries, scratch, [&](const QString &path) { return loadAnniversaryFile(path, formats, now); },
            anniversaries, errors) ||
        !loadCopy(
            files.plans, scratch, [&](const QString &path) { return loadPlanFile(path, formats, now); }, plans,
            errors)) {
        return 1;
    }
    // The module owns the codec, so it must live until write() has returned.
    CalendarModule module(QFileInfo(executablePath).absolutePath());
    CalendarCodec *codec = module.codec();
    if (!codec) {
        errors << module.failure() << Qt::endl;
        return 1;
    }
    CalendarExport out = exportRecords({tasks, anniversaries, plans, nullptr}, formats, now.date(), localTimeZoneId());
    out.data.stamp = now;
    // Skipped records are reported but do not fail the export: the rest is written and the code is
    // still 0.
    for (const QString &skipped : out.skipped) {
        errors << QStringLiteral("Vynecháno: ") << skipped << Qt::endl;
    }
    QString error;
    if (!writeCalendarFile(target, codec->write(out.data), &error)) {
        errors << error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace denovka
