// The program's windows on a fake clock, to be killed by the test at a chosen moment.
// Usage: alert_probe <executable path> storm <beeps>|notice
//   storm:  started at 9:59:58, ticks to 10:00:00 and stops at the given beep of that second;
//   notice: started at 10:00:00, leaves the first missed-alert notice open while the clock runs
//           on to 10:01:05 (a second 59 among them), then stops.
// Each announcement is printed as "heard <name>", each notice as "shown <heading>"; "kill me"
// says that the probe stands still until it is killed. Everything is flushed as it is printed.

#include "gui/app/application_windows.h"
#include "gui/tasks/missed_alert_window.h"
#include "support/fakes/fake_autorun.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_colour_picker.h"
#include "support/fakes/fake_file_picker.h"
#include "support/fakes/fake_notifier.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/fake_sound.h"
#include "support/fakes/scripted_prompter.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <unistd.h>

using namespace denovka;

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

[[noreturn]] void standStill()
{
    say(QStringLiteral("kill me"));
    for (;;) {
        pause();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args.at(2) == u"storm" && args.size() < 4)) {
        std::fprintf(stderr, "usage: %s <executable path> storm <beeps>|notice\n", argv[0]);
        return 2;
    }
    const bool storm = args.at(2) == u"storm";
    const QDate day(2024, 6, 10);
    test::FakeClock clock(QDateTime(day, storm ? QTime(9, 59, 58) : QTime(10, 0, 0)));
    const SystemFormats formats = SystemFormats::czech();
    test::ScriptedPrompter prompter;
    test::FakeFilePicker filePicker;
    test::FakeMediaPlayer mediaPlayer;
    test::FakeBeeper beeper;
    test::FakeShell shell;
    test::FakeColourPicker colourPicker;
    test::FakeAutorun autorun;
    test::FakeNotifier notifier;
    Services services{clock,  formats, prompter,     filePicker, mediaPlayer,
                      beeper, shell,   colourPicker, autorun,    notifier};

    ApplicationWindows windows(services, args.at(1));
    TForm1 &window = windows.mainWindow();
    const int stopAtBeep = storm ? args.at(3).toInt() : -1;
    beeper.onBeep([&] {
        const QString panel = window.findChild<QLabel *>(QStringLiteral("nazev2"))->text();
        say(QStringLiteral("heard ") + panel.mid(QStringLiteral("Upozornění na akci: ").size()));
        if (beeper.beeps() == stopAtBeep) {
            standStill();
        }
    });
    TForm3 *notice = windows.missedAlertWindow;

    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (notice->isVisible()) {
        say(QStringLiteral("shown ") + notice->findChild<QLabel *>(QStringLiteral("Label1"))->text());
    }
    const QDateTime end(day, storm ? QTime(10, 0, 0) : QTime(10, 1, 5));
    while (clock.now() < end) {
        clock.advanceSeconds(1);
        window.Timer1Timer();
        QCoreApplication::processEvents();
    }
    standStill();
}
