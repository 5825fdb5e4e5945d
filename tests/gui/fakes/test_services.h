#pragma once

#include "gui/app/services.h"
#include "gui/fakes/fake_clock.h"
#include "gui/fakes/fake_file_picker.h"
#include "gui/fakes/fake_sound.h"
#include "gui/fakes/scripted_prompter.h"

#include <QTemporaryDir>

namespace denovka::test {

// Fake services and a private data directory in which "denovka" stands for the executable.
struct TestEnvironment
{
    QTemporaryDir directory;
    FakeClock clock{QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))};
    SystemFormats formats = SystemFormats::czech();
    ScriptedPrompter prompter;
    FakeFilePicker filePicker;
    FakeMediaPlayer mediaPlayer;
    FakeBeeper beeper;
    Services services{clock, formats, prompter, filePicker, mediaPlayer, beeper};

    TestEnvironment()
    {
        // Every installation has its name-day file beside the executable.
        QFile nameDays(directory.filePath(QStringLiteral("czech.zyk")));
        nameDays.open(QIODevice::WriteOnly);
    }

    QString executable() const { return directory.filePath(QStringLiteral("denovka")); }
    QString dataFile(const QString &extension) const { return executable() + extension; }
};

} // namespace denovka::test
