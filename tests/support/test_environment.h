#pragma once

#include "support/fakes/fake_services.h"
#include "support/settings_file_builder.h"

#include <QTemporaryDir>

namespace denovka::test {

// One run of the program on fake services: a private data directory in which "denovka" stands for
// the executable, with its name-day file beside it, and the language the program sets at its
// start (the default locale of the formats, Qt's own Czech texts).
struct TestEnvironment : FakeServices
{
    QTemporaryDir directory;

    TestEnvironment();

    QString executable() const { return directory.filePath(QStringLiteral("denovka")); }
    QString dataFile(const QString &extension) const { return executable() + extension; }
    // The directory as the program passes it, ending in '/'.
    QString dataDirectory() const { return directory.path() + u'/'; }
    // The settings a first start at `lastRun` writes here; write() them to dataFile(".ini").
    SettingsFileBuilder settingsFile(const QDateTime &lastRun) const
    {
        return SettingsFileBuilder(dataDirectory(), lastRun, formats);
    }
};

} // namespace denovka::test
