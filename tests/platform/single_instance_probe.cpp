// A stand-in for the program's start: takes the single-instance lock and runs, or tells the running copy.
// Usage: single_instance_probe <name> <ms> <lock file> [socket directory ...]
// A copy that runs lives <ms> at most (the test ends it sooner by closing stdin); a later start waits
// <ms> at most for the running copy's answer. Without socket directories the socket goes where the
// program puts it: into the runtime directory (XDG_RUNTIME_DIR), else beside the lock file.

#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QFileInfo>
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
        std::fprintf(stderr, "usage: %s <name> <ms> <lock file> [socket directory ...]\n", argv[0]);
        return 2;
    }
    const int ms = args.at(2).toInt();
    const QString lockPath = args.at(3);
    const QStringList directories = args.size() > 4
        ? args.mid(4)
        : QStringList{denovka::SingleInstance::runtimeDirectory(), QFileInfo(lockPath).absolutePath()};
    denovka::SingleInstance instance(args.at(1), lockPath, directories);
    using Acquisition = denovka::SingleInstance::Acquisition;
    switch (instance.acquire()) {
    case Acquisition::Failed:
        say(qPrintable(QStringLiteral("failed: ") + instance.failureText()));
        return 1;
    case Acquisition::HeldByAnotherCopy:
        say(instance.notifyRunningCopy(ms) ? "notified" : "not notified");
        return 0;
    case Acquisition::Acquired:
        break;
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
    QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    say("running");
    return app.exec();
}
