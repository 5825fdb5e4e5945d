#include "core/app/settings_store.h"

#include "core/records/record_store.h"
#include "core/text/text_file.h"
#include "core/text/windows1250.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace denovka {

SettingsStore::SettingsStore(DataFiles files, const RecordStore &records)
    : m_files(std::move(files))
    , m_records(records)
{ }

namespace {

// A name-day file in the data directory is stored by its bare name when its full path cannot be
// written in Windows-1250 (a directory named in another script), and a bare name is read against the
// data directory, so the file is found again at the next start.
QString storedNameDayPath(const QString &path, const QString &dataDirectory)
{
    const bool inDataDirectory = QFileInfo(path).absolutePath() + u'/' == dataDirectory;
    if (inDataDirectory && decodeWindows1250(encodeWindows1250(path)) != path) {
        return QFileInfo(path).fileName();
    }
    return path;
}

QString readNameDayPath(const QString &stored, const QString &dataDirectory)
{
    if (!stored.isEmpty() && !stored.contains(u'/') && !stored.contains(u'\\')) {
        return dataDirectory + stored;
    }
    return stored;
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

SettingsRead SettingsStore::ini_nacti(const QDateTime &now, const SystemFormats &formats)
{
    SettingsRead read = readSettingsFile(m_files.settings, now, formats, m_files.dataDirectory);
    m_onDisk.reset();
    switch (read.status) {
    case SettingsRead::Status::Read:
    case SettingsRead::Status::Created:
        read.lines[SettingsLine::name_day_file] =
            readNameDayPath(read.lines[SettingsLine::name_day_file], m_files.dataDirectory);
        m_lines = read.lines;
        m_onDisk = read.lines;
        m_unusable = false;
        // A new file holds the full path of the name-day file; one that cannot be written so is
        // written again at once in the form that can be read back.
        if (read.status == SettingsRead::Status::Created &&
            storedNameDayPath(m_lines[SettingsLine::name_day_file], m_files.dataDirectory) !=
                m_lines[SettingsLine::name_day_file]) {
            m_onDisk.reset();
            ini_uloz();
        }
        if (!m_bytesFound) {
            m_bytesFound = fileBytes(m_files.settings);
        }
        break;
    case SettingsRead::Status::Failed:
        if (!m_unusable) {
            m_lines = defaultSettings(now, formats, m_files.dataDirectory);
        }
        m_unusable = true;
        break;
    case SettingsRead::Status::Damaged:
        break;
    }
    return read;
}

QString SettingsStore::setAsideAsFound(const QDateTime &now)
{
    const QString &path = m_files.settings;
    if (m_bytesFound && fileBytes(path) != m_bytesFound) {
        QSaveFile restored(path);
        if (restored.open(QIODevice::WriteOnly)) {
            restored.write(*m_bytesFound);
            restored.commit();
        }
    }
    return setDamagedFileAside(path, now);
}

QString SettingsStore::keepCopyAsFound(const QDateTime &now) const
{
    const QByteArray found = m_bytesFound ? *m_bytesFound : fileBytes(m_files.settings).value_or(QByteArray());
    return keepFoundCopyAside(m_files.settings, found, now);
}

SettingsSave SettingsStore::ini_uloz()
{
    // The same lines again would cost only a disk flush: the first start reads the file just made
    // with defaults and then writes its start moment, as a rule within the same second.
    if (m_unusable) {
        return {SettingsSave::Status::Skipped, {}};
    }
    if (m_onDisk == m_lines && QFileInfo(m_files.settings).isFile()) {
        return {SettingsSave::Status::Unchanged, {}};
    }
    SettingsArray stored = m_lines;
    stored[SettingsLine::name_day_file] = storedNameDayPath(stored[SettingsLine::name_day_file], m_files.dataDirectory);
    QString error;
    if (!writeSettingsFile(m_files.settings, stored, &error)) {
        return {SettingsSave::Status::Failed, error};
    }
    m_onDisk = m_lines;
    return {SettingsSave::Status::Saved, {}};
}

SettingsSave SettingsStore::zapsat_cas(const Moment &lastRun, const SystemFormats &formats)
{
    if (m_records.noSave()) {
        return {SettingsSave::Status::Skipped, {}};
    }
    m_lines[SettingsLine::last_run_date] = formatDate(lastRun.date, formats);
    m_lines[SettingsLine::last_run_time] = formatTime(lastRun.time, formats);
    return ini_uloz();
}

} // namespace denovka
