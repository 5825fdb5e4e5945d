#pragma once

#include "core/app/data_files.h"
#include "core/app/settings.h"
#include "core/tasks/moment.h"

#include <optional>

namespace denovka {

class RecordStore;

// What writing the settings file did.
struct SettingsSave
{
    enum class Status { Skipped, Unchanged, Saved, Failed };
    Status status = Status::Skipped;
    QString error;
    bool failed() const { return status == Status::Failed; }
};

// The 27 lines of the settings file in memory for the whole run. Settings change here and reach
// the file with the next recording of the last-run moment or an explicit write.
class SettingsStore final
{
public:
    // The record store's no-save flag also stops the recording of the last-run moment.
    SettingsStore(DataFiles files, const RecordStore &records);

    const DataFiles &files() const { return m_files; }

    QString getpole_lb3(int index) const { return m_lines.at(index); }
    void setPole_lb3(int index, const QString &value) { m_lines.at(index) = value; }
    SettingsArray &lines() { return m_lines; }
    const SettingsArray &lines() const { return m_lines; }

    // Reads the file (creating it with the defaults when missing) and takes its lines when it could be read.
    // A file that could be neither read nor created leaves the defaults in memory, and the file is not
    // written for the rest of the run: one message, not one a minute, and no file written over that
    // could not be read.
    SettingsRead ini_nacti(const QDateTime &now, const SystemFormats &formats);
    // Writes the lines unless the file already holds exactly them.
    SettingsSave ini_uloz();
    bool unusable() const { return m_unusable; }
    // Moves the settings file aside as damaged, as the first reading found it: a file rewritten since
    // (a new name-day file chosen) goes aside with the bytes it had then. Returns the line that says where.
    QString setAsideAsFound(const QDateTime &now);
    // Keeps a copy of the file as the first reading found it beside it, before repaired lines are
    // written over it; the file stays in place. Returns the line that says where.
    QString keepCopyAsFound(const QDateTime &now) const;
    // Records `lastRun` as the last-run moment and writes the file; nothing under the no-save flag.
    // The moment is the clock's reading as the alerts know it, which may stand before now (an
    // occurrence not yet safe on disk) and may be a reading that no time zone has (spring's hour).
    SettingsSave zapsat_cas(const Moment &lastRun, const SystemFormats &formats);

private:
    DataFiles m_files;
    const RecordStore &m_records;
    SettingsArray m_lines;
    // What the file holds after this run last read or wrote it, when known.
    std::optional<SettingsArray> m_onDisk;
    // The file's bytes at the first reading that could read it.
    std::optional<QByteArray> m_bytesFound;
    bool m_unusable = false;
};

} // namespace denovka
