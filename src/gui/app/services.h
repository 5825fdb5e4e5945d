#pragma once

#include "core/text/system_formats.h"
#include "platform/autorun.h"
#include "platform/beeper.h"
#include "platform/clock.h"
#include "platform/colour_picker.h"
#include "platform/file_picker.h"
#include "platform/media_player.h"
#include "platform/notifier.h"
#include "platform/prompter.h"
#include "platform/shell.h"

namespace denovka {

// What the windows need of the outside world; built in main() and, in tests, from fakes.
struct Services
{
    Clock &clock;
    const SystemFormats &formats;
    Prompter &prompter;
    FilePicker &filePicker;
    MediaPlayer &mediaPlayer;
    Beeper &beeper;
    Shell &shell;
    ColourPicker &colourPicker;
    Autorun &autorun;
    Notifier &notifier;
};

} // namespace denovka
