/*
 * Covers both sides of a sudden end: one function runs the probe as a child process, gathers what
 * it prints and kills it at its stop line, the other builds the windows in this process and clicks
 * the notices away.
 */
#include "support/killed_probe.h"

#include "gui/app/application_windows.h"
#include "gui/tasks/missed_alert_window.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace denovka::test {

void runProbeAndKill(const QString &probe, const TestEnvironment &env, const QStringList &scenario, BeforeKill &seen)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(probe, QStringList{env.executable()} + scenario);
    bool stopped = false;
    // Each wait for output lasts up to 30 seconds; a timeout or an early end of the probe leaves
    // `stopped` false and fails the check below.
    while (!stopped && process.waitForReadyRead(30000)) {
        while (process.canReadLine()) {
            // canReadLine() ensures the line end that chopped(1) takes off; half a line stays
            // buffered until the rest comes.
            const QString line = QString::fromUtf8(process.readLine()).chopped(1);
            if (line.startsWith(u"heard ")) {
                seen.heard.append(line.mid(6));
            } else if (line.startsWith(u"shown ")) {
                seen.shown.append(line.mid(6));
            } else if (line == u"kill me") {
                stopped = true;
            }
        }
    }
    QVERIFY2(stopped, "the probe ended before its stop");
    process.kill();
    QVERIFY(process.waitForFinished());
    // CrashExit shows that the kill ended the probe, not a normal exit just before it.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
}

QStringList restartAndAnswerNotices(TestEnvironment &env, const QDateTime &restart, AfterNotices after)
{
    // Set before the windows are built, so they start at the restart time.
    env.clock.set(restart);
    ApplicationWindows windows(env.services, env.executable());
    windows.mainWindow().show();
    TForm3 *notice = windows.missedAlertWindow;
    QStringList reported;
    for (;;) {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (!notice->isVisible()) {
            break;
        }
        // Read before the click, since the same window and label serve every notice.
        reported.append(notice->findChild<QLabel *>(QStringLiteral("Label1"))->text());
        notice->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    }
    if (after == AfterNotices::Close) {
        windows.mainWindow().close();
    }
    return reported;
}

} // namespace denovka::test
