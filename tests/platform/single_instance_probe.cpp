// A stand-in for the program's start: takes the single-instance lock or tells the running copy.
// Usage: single_instance_probe first|second <name> <lifetime ms> [lock directory ...]
// Without lock directories the lock goes into the runtime directory (XDG_RUNTIME_DIR); a second
// start ignores the lifetime.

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
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s first|second <name> <lifetime ms> [lock directory ...]\n", argv[0]);
        return 2;
    }
    const QStringList directories =
        args.size() > 4 ? args.mid(4) : QStringList{denovka::SingleInstance::runtimeDirectory()};
    denovka::SingleInstance instance(args.at(2), directories);
    using Acquisition = denovka::SingleInstance::Acquisition;
    const Acquisition acquisition = instance.acquire();
    if (acquisition == Acquisition::Failed) {
        say(qPrintable(QStringLiteral("failed: ") + instance.failureText()));
        return 1;
    }
    if (args.at(1) == QLatin1String("second")) {
        if (acquisition == Acquisition::Acquired) {
            say("acquired");
            return 0;
        }
        say(instance.notifyRunningCopy() ? "notified" : "not notified");
        return 0;
    }

    if (acquisition == Acquisition::HeldByAnotherCopy) {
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
    QTimer::singleShot(args.at(3).toInt(), &app, &QCoreApplication::quit);
    say("running");
    return app.exec();
}
