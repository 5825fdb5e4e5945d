#pragma once

#include "core/app/settings.h"

#include <QByteArray>

namespace denovka::test {

// A settings file as a first start writes it (the program's own defaults, the last run at
// `lastRun`, the name-day file beside the executable), with the lines a test changes.
class SettingsFileBuilder final
{
public:
    // `dataDirectory` ends in '/', as the program passes it.
    SettingsFileBuilder(const QString &dataDirectory, const QDateTime &lastRun,
                        const SystemFormats &formats = SystemFormats::czech());

    // `line` is a SettingsLine index.
    SettingsFileBuilder &set(int line, const QString &value);

    const SettingsArray &lines() const { return m_lines; }
    // The first `count` lines (fewer make a damaged file) in Windows-1250, each ended by CR LF.
    QByteArray bytes(int count = settingsLineCount) const;
    // Writes bytes(count); a file that cannot be written fails the running test.
    bool write(const QString &path, int count = settingsLineCount) const;

private:
    SettingsArray m_lines;
};

} // namespace denovka::test
