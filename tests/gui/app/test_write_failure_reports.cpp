#include "gui/app/write_failure_reports.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>

using namespace denovka;

namespace {

// A box that stays open while `whileOpen` runs, as the writers go on in a real box's own loop.
class OpenBoxPrompter final : public Prompter
{
public:
    QMessageBox::StandardButton ask(const Prompt &prompt) override
    {
        shown.append(prompt.text);
        if (whileOpen) {
            const auto run = std::exchange(whileOpen, {});
            run();
        }
        return QMessageBox::Ok;
    }

    QStringList shown;
    std::function<void()> whileOpen;
};

const QString tasks = QStringLiteral("/data/denovka.zyu");
const QString settings = QStringLiteral("/data/denovka.ini");

} // namespace

class TestWriteFailureReports : public QObject
{
    Q_OBJECT

private slots:
    void oneBoxPerFileAndEpisode();
    void noSecondBoxWhileOneIsOpen();
};

void TestWriteFailureReports::oneBoxPerFileAndEpisode()
{
    OpenBoxPrompter prompter;
    WriteFailureReports reports(nullptr, prompter);
    reports.failed(tasks, QStringLiteral("úkoly 1"));
    reports.failed(tasks, QStringLiteral("úkoly 2"));
    reports.failed(settings, QStringLiteral("nastavení"));
    // Nothing is shown inside the write that failed.
    QVERIFY(prompter.shown.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(prompter.shown, (QStringList{"úkoly 1", "nastavení"}));

    reports.failed(tasks, QStringLiteral("úkoly 3"));
    QCoreApplication::processEvents();
    QCOMPARE(prompter.shown.size(), 2);
    // A success ends the episode: the next failure is told.
    reports.succeeded(tasks);
    reports.failed(tasks, QStringLiteral("úkoly 4"));
    QCoreApplication::processEvents();
    QCOMPARE(prompter.shown.last(), QString("úkoly 4"));

    // A failure that a success followed before its box came is still told, once.
    reports.succeeded(settings);
    reports.failed(settings, QStringLiteral("nastavení 2"));
    reports.succeeded(settings);
    reports.showWaiting();
    QCOMPARE(prompter.shown.last(), QString("nastavení 2"));
    reports.failed(settings, QStringLiteral("nastavení 3"));
    reports.showWaiting();
    QCOMPARE(prompter.shown.last(), QString("nastavení 3"));
    QCOMPARE(prompter.shown.size(), 5);
}

void TestWriteFailureReports::noSecondBoxWhileOneIsOpen()
{
    OpenBoxPrompter prompter;
    WriteFailureReports reports(nullptr, prompter);
    // While the box is open the file fails again, is written once, and fails once more.
    prompter.whileOpen = [&] {
        reports.failed(tasks, QStringLiteral("úkoly 2"));
        reports.succeeded(tasks);
        reports.failed(tasks, QStringLiteral("úkoly 3"));
        QCoreApplication::processEvents();
    };
    reports.failed(tasks, QStringLiteral("úkoly 1"));
    QCoreApplication::processEvents();
    QCOMPARE(prompter.shown, QStringList{"úkoly 1"});
    // The failure after the success belongs to the box that was open: no box until the next success.
    reports.failed(tasks, QStringLiteral("úkoly 4"));
    QCoreApplication::processEvents();
    QCOMPARE(prompter.shown, QStringList{"úkoly 1"});
}

QTEST_GUILESS_MAIN(TestWriteFailureReports)
#include "test_write_failure_reports.moc"
