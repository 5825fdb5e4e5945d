#pragma once

#include "gui/app/services.h"
#include "support/fakes/fake_autorun.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_colour_picker.h"
#include "support/fakes/fake_file_picker.h"
#include "support/fakes/fake_notifier.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/fake_sound.h"
#include "support/fakes/scripted_prompter.h"
#include "support/settings_file_builder.h"

#include <QTemporaryDir>

namespace denovka::test {

// One run of the program on fake services: a private data directory in which "denovka" stands for
// the executable, with its name-day file beside it, and the language the program sets at its
// start (the default locale of the formats, Qt's own Czech texts).
struct TestEnvironment
{
    QTemporaryDir directory;
    FakeClock clock{QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))};
    SystemFormats formats = SystemFormats::czech();
    ScriptedPrompter prompter;
    FakeFilePicker filePicker;
    FakeMediaPlayer mediaPlayer;
    FakeBeeper beeper;
    FakeShell shell;
    FakeColourPicker colourPicker;
    FakeAutorun autorun;
    FakeNotifier notifier;
    Services services{clock,  formats, prompter,     filePicker, mediaPlayer,
                      beeper, shell,   colourPicker, autorun,    notifier};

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
