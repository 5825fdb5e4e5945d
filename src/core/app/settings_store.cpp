#include "core/app/settings_store.h"

#include "core/records/record_store.h"

#include <QFileInfo>

namespace denovka {

SettingsStore::SettingsStore(DataFiles files, const RecordStore &records)
    : m_files(std::move(files))
    , m_records(records)
{ }

SettingsRead SettingsStore::ini_nacti(const QDateTime &now, const SystemFormats &formats)
{
    SettingsRead read = readSettingsFile(m_files.settings, now, formats, m_files.dataDirectory);
    m_onDisk.reset();
    if (read.status == SettingsRead::Status::Read || read.status == SettingsRead::Status::Created) {
        m_lines = read.lines;
        m_onDisk = read.lines;
    }
    return read;
}

SettingsSave SettingsStore::ini_uloz()
{
    // The same lines again would cost only a disk flush: the first start reads the file just made
    // with defaults and then writes its start moment, as a rule within the same second.
    if (m_onDisk == m_lines && QFileInfo(m_files.settings).isFile()) {
        return {SettingsSave::Status::Unchanged, {}};
    }
    QString error;
    if (!writeSettingsFile(m_files.settings, m_lines, &error)) {
        return {SettingsSave::Status::Failed, error};
    }
    m_onDisk = m_lines;
    return {SettingsSave::Status::Saved, {}};
}

SettingsSave SettingsStore::zapsat_cas(const QDateTime &now, const SystemFormats &formats)
{
    if (m_records.noSave()) {
        return {SettingsSave::Status::Skipped, {}};
    }
    m_lines[SettingsLine::last_run_date] = formatDate(now.date(), formats);
    m_lines[SettingsLine::last_run_time] = formatTime(now.time(), formats);
    return ini_uloz();
}

} // namespace denovka
