// A stand-in for the program's start: takes the single-instance lock or tells the running copy.
// Usage: single_instance_probe first <name> <lifetime ms> | second <name>
// The runtime directory comes from XDG_RUNTIME_DIR.

#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s first|second <name> [lifetime ms]\n", argv[0]);
        return 2;
    }
    denovka::SingleInstance instance(args.at(2));
    if (args.at(1) == QLatin1String("second")) {
        if (instance.acquire()) {
            say("acquired");
            return 0;
        }
        say(instance.notifyRunningCopy() ? "notified" : "not notified");
        return 0;
    }

    if (!instance.acquire()) {
        say("refused");
        return 1;
    }
    QObject::connect(&instance, &denovka::SingleInstance::secondStartRequested, [] { say("told"); });
    // The test ends this copy by closing stdin; the lifetime keeps a forgotten copy from lingering.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(args.value(3, QStringLiteral("10000")).toInt(), &app, &QCoreApplication::quit);
    say("running");
    return app.exec();
}
