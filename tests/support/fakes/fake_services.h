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

namespace denovka::test {

// Every service of the program as a fake, and the Services that hand them to the windows; Czech
// formats, the clock at `now`.
struct FakeServices
{
    explicit FakeServices(const QDateTime &now)
        : clock(now)
    { }
    Q_DISABLE_COPY_MOVE(FakeServices)

    FakeClock clock;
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
};

} // namespace denovka::test
