// The program's windows on a fake clock, to be killed by the test at a chosen moment.
// Usage: alert_probe <executable path> storm <beeps>|notice|script <start> <reading>...|closing signal|konec
//   storm:   started at 9:59:58, ticks to 10:00:00 and stops at the given beep of that second;
//   notice:  started at 10:00:00, leaves the first missed-alert notice open while the clock runs
//            on to 10:01:05 (a second 59 among them), then stops;
//   script:  started at <start>, shows the clock each reading ("yyyy-MM-ddTHH:mm:ss") with one
//            tick, leaving every notice open, then stops;
//   answer:  started at 10:00:00, answers the given number of missed-alert notices, then stops;
//   closing: started at 10:00:00, turns "Minimalizace do lišty" off (a setting not yet written)
//            and runs its event loop, to be ended by a signal ("signal me") or by "Konec".
// Each announcement is printed as "heard <name>", each notice as "shown <heading>"; "kill me"
// says that the probe stands still until it is killed. Everything is flushed as it is printed.

#include "gui/app/application_windows.h"
#include "gui/app/main_menu.h"
#include "gui/tasks/missed_alert_window.h"
#include "platform/closing_signals.h"
#include "support/fakes/fake_autorun.h"
#include "support/fakes/fake_clock.h"
#include "support/fakes/fake_colour_picker.h"
#include "support/fakes/fake_file_picker.h"
#include "support/fakes/fake_notifier.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/fake_sound.h"
#include "support/fakes/scripted_prompter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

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
    const bool script = args.at(2) == u"script";
    const QDate day(2024, 6, 10);
    test::FakeClock clock(script ? QDateTime::fromString(args.at(3), Qt::ISODate)
                                 : QDateTime(day, storm ? QTime(9, 59, 58) : QTime(10, 0, 0)));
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
    QString noticeShown;
    const auto sayNotice = [&] {
        const QString heading = notice->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        if (notice->isVisible() && heading != noticeShown) {
            noticeShown = heading;
            say(QStringLiteral("shown ") + heading);
        }
    };

    window.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    sayNotice();
    if (args.at(2) == u"closing") {
        ClosingSignals closingSignals;
        QObject::connect(&closingSignals, &ClosingSignals::closeRequested, &window, &TForm1::endOfSession);
        window.menu().traybar->trigger();
        if (args.value(3) == u"konec") {
            QAction *konec = window.findChild<QAction *>(QStringLiteral("Konec2"));
            QTimer::singleShot(0, konec, &QAction::trigger);
        } else {
            QTimer::singleShot(0, [] { say(QStringLiteral("signal me")); });
        }
        return QApplication::exec();
    }
    if (args.at(2) == u"answer") {
        for (int answered = 0; answered < args.value(3).toInt() && notice->isVisible(); ++answered) {
            notice->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            sayNotice();
        }
        standStill();
    }
    if (script) {
        for (const QString &reading : args.mid(4)) {
            clock.set(QDateTime::fromString(reading, Qt::ISODate));
            window.Timer1Timer();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            sayNotice();
        }
        standStill();
    }
    const QDateTime end(day, storm ? QTime(10, 0, 0) : QTime(10, 1, 5));
    while (clock.now() < end) {
        clock.advanceSeconds(1);
        window.Timer1Timer();
        QCoreApplication::processEvents();
    }
    standStill();
}
