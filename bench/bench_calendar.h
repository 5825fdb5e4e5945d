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

// The three mark sets of the calendar window for one month over the whole data set, as on every
// change of the shown month or selected day, the records' days kept from the month before.
class CalendarBenchmarks final
{
    Q_DISABLE_COPY_MOVE(CalendarBenchmarks)

public:
    CalendarBenchmarks();

private:
    QDate m_today;
    SystemFormats m_formats = SystemFormats::czech();
    DataSet m_set;
};

// The open calendar window moving to another month with the month chooser, with the data set
// loaded: the three mark sets of the new month, the records of its 1st for the info windows (which
// show nothing here), and the grid painted.
class CalendarWindowBenchmarks final
{
    Q_DISABLE_COPY_MOVE(CalendarWindowBenchmarks)

public:
    CalendarWindowBenchmarks();
    ~CalendarWindowBenchmarks();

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
