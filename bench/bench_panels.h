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

// The anniversary and plan panels over the data set's 10,000 anniversaries and 1,000 plans: in the
// core, building the countdown and the progress list, sorted, as every refresh does (at the first
// tick, at each day change and after every change of an anniversary or a plan); in the main window,
// the refresh of both panels as shown, and the first showing of each tab, as the program's start
// shows the anniversary tab and a click shows the plan tab.
class PanelBenchmarks final
{
    Q_DISABLE_COPY_MOVE(PanelBenchmarks)

public:
    PanelBenchmarks();
    ~PanelBenchmarks();

private:
    void registerCore();
    void registerWindow();

    QDate m_today = QDate::currentDate();
    SystemFormats m_formats = SystemFormats::czech();
    DataSet m_set;

    QTemporaryDir m_directory;
    test::FakeClock m_clock;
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
