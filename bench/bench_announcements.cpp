/*
 * Measures how far the resident memory of the whole program grows while its window announces task
 * after task. A temporary directory receives a task file, the real windows are started on it with
 * fake services, and a fake clock is moved on second by second with the window's timer handler
 * called by hand. The first announcements are left out of the figure, so that things made once do
 * not look like growth.
 */
#include "bench/bench_announcements.h"

#include "bench/resident_memory.h"
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "support/fakes/fake_autorun.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_colour_picker.h"
#include "support/fakes/fake_file_picker.h"
#include "support/fakes/fake_notifier.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/fake_sound.h"
#include "support/fakes/scripted_prompter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace denovka::bench {

namespace {

constexpr int announcements = 10'000;
// Enough announcements for the caches, the sound and the alert's controls to be made once.
constexpr int warmUp = 200;

// Every announcing second writes the ledger with its flush to the disk, which would make this a
// measure of the disk: the files live in memory where the system offers it.
QString memoryBackedDirectory()
{
    // Where this directory is missing or not writable, the files go beside the benchmark's
    // executable. Asking for that path needs the application object to exist already.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QCoreApplication::applicationDirPath();
}

// A program at its first start whose daily tasks fall due one a second from 10:00:00.
class AnnouncingProgram final
{
public:
    // The file must be complete before the windows are made, because they are given the same
    // executable path. The clock starts at 09:59:58.020, and the two seconds at the end bring it
    // to 10:00:00.020, the second of the first task.
    AnnouncingProgram()
        : m_directory(memoryBackedDirectory() + QStringLiteral("/bench-announce-XXXXXX"))
        , m_clock(QDateTime(QDate::currentDate(), QTime(9, 59, 58, 20)))
    {
        const QString executable = m_directory.filePath(QStringLiteral("denovka"));
        TaskList tasks;
        tasks.reserve(announcements + warmUp);
        for (int i = 0; i < announcements + warmUp; ++i) {
            // The number is padded to five digits, as in "Úkol 00007", so the names are distinct
            // and sort as text in the order of their times. The times run from 10:00:00 to
            // 12:49:59.
            tasks.append({QStringLiteral("Úkol %1").arg(i, 5, 10, QChar(u'0')), QStringLiteral("Připomínka"),
                          QStringLiteral("vzdy"), formatTime(QTime(10, 0).addSecs(i), m_formats), QStringLiteral("0")});
        }
        QString error;
        if (!saveTaskFile(executable + QStringLiteral(".zyu"), tasks, &error)) {
            qFatal("Cannot write the announced tasks: %s", qPrintable(error));
        }
        QFile::copy(QStringLiteral(DENOVKA_NAME_DAY_FILE), m_directory.filePath(QStringLiteral("czech.zyk")));
        m_windows = std::make_unique<ApplicationWindows>(m_services, executable);
        m_windows->mainWindow().show();
        QApplication::processEvents();
        secondsOn(2);
    }

    // The clock moves before the handler is called, so the handler sees the new second. Going one
    // second at a time gives every task's second a tick of its own, and the events are handled
    // before the next one.
    void secondsOn(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            m_clock.advanceSeconds(1);
            m_windows->mainWindow().Timer1Timer();
            QApplication::processEvents();
        }
    }

    // Sums both ways of making a sound, so an alert is counted whichever of the two fakes it
    // reaches.
    int beeps() const { return m_beeper.beeps() + m_mediaPlayer.plays(); }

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
    // Declared last and so destroyed first, while the fakes and the directory it was started with
    // still exist.
    std::unique_ptr<ApplicationWindows> m_windows;
};

} // namespace

AnnouncementBenchmarks::AnnouncementBenchmarks()
{
    benchmark::RegisterBenchmark("window_announcements_rss",
                                 [](benchmark::State &state) {
                                     for (auto _ : state) {
                                         AnnouncingProgram program;
                                         program.secondsOn(warmUp);
                                         // Read after the warm-up, so the growth covers the later
                                         // announcements alone.
                                         const double before = residentKilobytes();
                                         program.secondsOn(announcements);
                                         state.counters["growth_mb"] = (residentKilobytes() - before) / 1024;
                                         state.counters["announced"] = program.beeps();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace denovka::bench
