// The program's windows on a fake clock, left running for a screen reader to read: a missed-alert
// notice and, over the main window with two countdown entries and a running plan, the calendar and
// the schedule. Usage: accessibility_probe
// It prints "ready" once all show and runs until it is ended (tests/gui/app/atspi_walk.py).

#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace denovka;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    test::TestEnvironment env;
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
    env.settingsFile(QDateTime(QDate(2026, 12, 22), QTime(8, 0, 0))).write(env.dataFile(QStringLiteral(".ini")));
    // "0": the missed alert is shown after a closed program.
    const TaskList tasks{{QStringLiteral("Schůzka"), QStringLiteral("Porada v kanceláři"), QStringLiteral("22.12.2026"),
                          QStringLiteral("9:30:00"), QStringLiteral("0")}};
    const AnniversaryList anniversaries{{QStringLiteral("Jan"), QStringLiteral("narozeniny"),
                                         QStringLiteral("23.12.1980"), QStringLiteral("7"), QStringLiteral("0")},
                                        {QStringLiteral("Vánoce"), QStringLiteral("svátky"),
                                         QStringLiteral("24.12.2000"), QStringLiteral("7"), QStringLiteral("0")}};
    const PlanList plans{
        {QStringLiteral("Hory"), QStringLiteral("lyže"), QStringLiteral("20.12.2026"), QStringLiteral("30.12.2026")}};
    QString error;
    if (!saveTaskFile(env.dataFile(QStringLiteral(".zyu")), tasks, &error) ||
        !saveAnniversaryFile(env.dataFile(QStringLiteral(".zyv")), anniversaries, &error) ||
        !savePlanFile(env.dataFile(QStringLiteral(".zyp")), plans, &error)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    ApplicationWindows windows(env.services, env.executable());
    windows.mainWindow().show();
    // The first tick finds the missed alert and opens its notice.
    windows.mainWindow().Timer1Timer();
    QTimer::singleShot(200, [&] {
        QTimer::singleShot(200, [&] {
            QTimer::singleShot(200, [] {
                std::printf("ready\n");
                std::fflush(stdout);
            });
            // Modal over the calendar, in a loop of its own inside the calendar's.
            windows.mainWindow().findChild<QAction *>(QStringLiteral("rozvrh_show"))->trigger();
        });
        // The calendar is modal: its own loop runs until the probe is ended.
        QMetaObject::invokeMethod(windows.mainWindow().findChild<QObject *>(QStringLiteral("Panel1")), "clicked");
    });
    return QApplication::exec();
}
