/*
 * Keeps a full set of settings lines, starting from the defaults, and turns them into file bytes.
 * set() returns the builder so that changes can be chained, and write() stores exactly what
 * bytes() gives for the same count.
 */
#include "support/settings_file_builder.h"

#include "core/text/windows1250.h"
#include "support/files.h"

namespace denovka::test {

SettingsFileBuilder::SettingsFileBuilder(const QString &dataDirectory, const QDateTime &lastRun,
                                         const SystemFormats &formats)
    : m_lines(defaultSettings(lastRun, formats, dataDirectory))
{ }

SettingsFileBuilder &SettingsFileBuilder::set(int line, const QString &value)
{
    m_lines.at(std::size_t(line)) = value;
    return *this;
}

QByteArray SettingsFileBuilder::bytes(int count) const
{
    QByteArray result;
    for (int line = 0; line < count && line < settingsLineCount; ++line) {
        appendWindows1250(result, m_lines[std::size_t(line)]);
        result += "\r\n";
    }
    return result;
}

bool SettingsFileBuilder::write(const QString &path, int count) const
{
    return writeBytes(path, bytes(count));
}

} // namespace denovka::test
