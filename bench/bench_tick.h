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

#include <QTemporaryDir>

#include <memory>

namespace denovka {
class ApplicationWindows;
}

namespace denovka::bench {

// One tick of the main window (clock, date panel, the alert scan over every task, the settings
// write at second 59) with the data set loaded. The clock moves one second per tick, so each tick
// scans exactly one new second, as in a running program. Each tick is timed alone, so the figures
// are the median and the tail of single ticks, not an average that the rare alert tick would hide in.
class TickBenchmarks final
{
    Q_DISABLE_COPY_MOVE(TickBenchmarks)

public:
    TickBenchmarks();
    ~TickBenchmarks();

private:
    QTemporaryDir m_directory;
    // The clock moves only when a benchmark steps it; the data set asks nothing and plays no sound.
    test::FakeClock m_clock;
    SystemFormats m_formats = SystemFormats::czech();
    test::ScriptedPrompter m_prompter;
    test::FakeFilePicker m_filePicker;
    test::FakeMediaPlayer m_mediaPlayer;
    test::FakeBeeper m_beeper;
    test::FakeShell m_shell;
    test::FakeColourPicker m_colourPicker;
    test::FakeAutorun m_autorun;
    test::FakeNotifier m_notifier;
    Services m_services{m_clock,  m_formats, m_prompter,     m_filePicker, m_mediaPlayer,
                        m_beeper, m_shell,   m_colourPicker, m_autorun,    m_notifier};
    std::unique_ptr<ApplicationWindows> m_windows;
};

} // namespace denovka::bench
