#pragma once

#include "bench/data_set.h"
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

// One edit with the data set loaded and the window shown, as the user makes it: a record added
// from its dialog (from OK to the list, the panels and the file done and the window repainted),
// one deleted from its tab, and an anniversary rewritten by the calendar's pass with the
// calendar window open on its month.
class EditBenchmarks final
{
    Q_DISABLE_COPY_MOVE(EditBenchmarks)

public:
    EditBenchmarks();
    ~EditBenchmarks();

private:
    QTemporaryDir m_directory;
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
