#pragma once

#include "core/app/data_files.h"
#include "core/app/settings.h"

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
    SettingsRead ini_nacti(const QDateTime &now, const SystemFormats &formats);
    // Writes the lines unless the file already holds exactly them.
    SettingsSave ini_uloz();
    // Records `now` as the last-run moment and writes the file; nothing under the no-save flag.
    SettingsSave zapsat_cas(const QDateTime &now, const SystemFormats &formats);

private:
    DataFiles m_files;
    const RecordStore &m_records;
    SettingsArray m_lines;
    // What the file holds after this run last read or wrote it, when known.
    std::optional<SettingsArray> m_onDisk;
};

} // namespace denovka
