#pragma once

#include "support/test_environment.h"

#include <QDateTime>
#include <QStringList>

namespace denovka::test {

// What a killed copy of the program heard and showed before the kill.
struct BeforeKill
{
    QStringList heard;
    QStringList shown;
};

// Runs the alert probe `probe` on the environment's data files with the scenario and kills it with
// SIGKILL where it stops; the test fails when it ends before its stop.
void runProbeAndKill(const QString &probe, const TestEnvironment &env, const QStringList &scenario, BeforeKill &seen);

enum class AfterNotices { KeepOpen, Close };

// Starts the program again at `restart` and answers every missed-alert notice: their headings in
// order. `Close` then closes the main window, with its closing writes, as the user would.
QStringList restartAndAnswerNotices(TestEnvironment &env, const QDateTime &restart, AfterNotices after);

} // namespace denovka::test
