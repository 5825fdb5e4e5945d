/*
 * Checks how the program deals with the time it was not running: tasks whose moment passed are
 * reported, outdated records are deleted, and the windows involved behave. A test sets up the data
 * files and the clock, then builds ApplicationWindows and shows the main window, because loading
 * and the start-up pass work from what is there at that point. NoticeReader plays the user at the
 * missed-alert window, and the prompter supplies the answers to deletion questions. Results are
 * read from the records in memory, the settings and the bytes on disk.
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/tasks/auto_delete_dialog.h"
#include "gui/tasks/missed_alert_window.h"
#include "support/event_loop.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace denovka;
using test::readBytes;

namespace {

// Starts from the settings that settingsFile gives for the current clock and overrides four lines,
// so a test names just what it depends on. By default outdated records go without a question, with
// a limit of one day.
void writeSettings(const test::TestEnvironment &env, const QString &lastRunDate, const QString &lastRunTime,
                   const QString &deleteAsk = QStringLiteral("false"), const QString &deleteDays = QStringLiteral("1"))
{
    env.settingsFile(env.clock.now())
        .set(SettingsLine::last_run_date, lastRunDate)
        .set(SettingsLine::last_run_time, lastRunTime)
        .set(SettingsLine::delete_ask, deleteAsk)
        .set(SettingsLine::delete_days, deleteDays)
        .write(env.dataFile(".ini"));
}

// Answers every missed-alert notice with OK and remembers the headings, in the order they came.
// It reads each notice as it shows and answers from the event loop, so that once the loop has run
// out of events, every notice shown so far has been read.
class NoticeReader : public QObject
{
public:
    // The reader does not own the window. Create it before the event loop runs, or notices shown
    // until then are missed.
    explicit NoticeReader(TForm3 *window)
        : m_window(window)
    {
        m_window->installEventFilter(this);
    }
    const QStringList &headings() const { return m_headings; }
    const QStringList &dates() const { return m_dates; }

protected:
    // Returning false lets the window handle its own show as usual; the filter just looks in
    // first. The labels therefore have to be filled before the window is shown.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_headings.append(m_window->findChild<QLabel *>(QStringLiteral("Label1"))->text());
            m_dates.append(m_window->findChild<QLabel *>(QStringLiteral("Label3"))->text());
            // Queued, so the click comes after show() has finished. A direct click would press OK
            // while the window is still being shown.
            QMetaObject::invokeMethod(m_window->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                                      &QPushButton::click, Qt::QueuedConnection);
        }
        return false;
    }

private:
    TForm3 *m_window;
    QStringList m_headings;
    QStringList m_dates;
};

} // namespace

// QTest runs the private slots in the order declared. Each test builds its own data, so none
// depends on that order.
class TestStartUpPass : public QObject
{
    Q_OBJECT

private slots:
    void missedTasksAreShownOnceAndOldOnesDeleted();
    void deletionAsksTasksThenAnniversariesThenPlans();
    void sleepingMachineReportsEachMissedTaskOnce();
    void autoDeleteDialogEditsTheSettings();
    void noticeHidesThePictureForLongTexts();
};

void TestStartUpPass::missedTasksAreShownOnceAndOldOnesDeleted()
{
    test::TestEnvironment env;
    writeSettings(env, "22.12.2026", "8:00:00");
    QString error;
    // With the last run at 8:00 and the start at 10:00, A at 9:00 and C at 9:30 fall in the gap,
    // while B at 7:00 lies before it. D is in the gap too, but its flag 1 means no notice is due.
    // E is three days old against a limit of one day, so it is deleted.
    QVERIFY(saveTaskFile(env.dataFile(".zyu"),
                         {{"A", "zubař", "22.12.2026", "9:00:00", "0"},
                          {"B", "ráno", "22.12.2026", "7:00:00", "0"},
                          {"C", "denně", "vzdy", "9:30:00", "0"},
                          {"D", "bez kontroly", "22.12.2026", "9:00:00", "1"},
                          {"E", "staré", "19.12.2026", "9:00:00", "1"}},
                         &error));
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));

    ApplicationWindows windows(env.services, env.executable());
    NoticeReader reader(windows.missedAlertWindow);
    windows.mainWindow().show();

    // The notices come from the event loop, one after the other.
    QTRY_COMPARE(reader.headings(), QStringList({"C", "A"}));
    QCOMPARE(reader.dates(), QStringList({"Každý den", "22.12.2026"}));
    // A is marked 1 because it was reported, B because its moment is over although no notice came,
    // and C keeps 0 because it is due again tomorrow. Letters are compared as single bytes, such
    // as F8 for ř, so a change to UTF-8 would fail here.
    QCOMPARE(readBytes(env.dataFile(".zyu")),
             QByteArray("A\r\nzuba\xf8\r\n22.12.2026\r\n9:00:00\r\n1\r\n"
                        "B\r\nr\xe1no\r\n22.12.2026\r\n7:00:00\r\n1\r\n"
                        "C\r\ndenn\xec\r\nvzdy\r\n9:30:00\r\n0\r\n"
                        "D\r\nbez kontroly\r\n22.12.2026\r\n9:00:00\r\n1\r\n"));
    QVERIFY(env.prompter.asked().isEmpty());

    // The next start, an hour later, shows nothing again.
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(11, 0, 0)));
    // C still has flag 0 on disk, so the flag cannot be what keeps it quiet at the next start; the
    // last-run time must have moved past 9:30.
    windows.mainWindow().close();
    ApplicationWindows again(env.services, env.executable());
    NoticeReader secondReader(again.missedAlertWindow);
    again.mainWindow().show();
    test::drainPostedEvents();
    QVERIFY(secondReader.headings().isEmpty());
}

void TestStartUpPass::deletionAsksTasksThenAnniversariesThenPlans()
{
    test::TestEnvironment env;
    // A limit of 0 days makes the records dated 20.12. and 21.12. outdated. The clock is left
    // where TestEnvironment starts it.
    writeSettings(env, "22.12.2026", "8:00:00", "true", "0");
    QString error;
    QVERIFY(saveTaskFile(env.dataFile(".zyu"), {{"Úkol", "t", "21.12.2026", "9:00:00", "1"}}, &error));
    QVERIFY(saveAnniversaryFile(
        env.dataFile(".zyv"), {{"Jednou", "j", "20.12.2026", "7", "1"}, {"Každý rok", "k", "1.1", "7", "0"}}, &error));
    QVERIFY(savePlanFile(env.dataFile(".zyp"), {{"Dovolená", "d", "1.12.2026", "21.12.2026"}}, &error));
    // One No for each expected question: the task, the one-time anniversary and the plan. They are
    // queued up front because the questions come while show() is still running.
    for (int i = 0; i < 3; ++i) {
        env.prompter.answer(QMessageBox::No);
    }

    ApplicationWindows windows(env.services, env.executable());
    windows.mainWindow().show();
    QCOMPARE(env.prompter.texts(),
             QStringList({"Chcete smazat upomínku Úkol ze dne 21.12.2026?\n(Text upomínky: t)",
                          "Chcete smazat jednorázové výročí Jednou ze dne 20.12.2026?\n(Text výročí: j)",
                          "Chcete smazat plán Dovolená ze dnů 1.12.2026 až 21.12.2026?\n(Text plánu: d)"}));
    // No keeps the record, so all four are still loaded, and the second start finds them again in
    // the files.
    QCOMPARE(windows.mainWindow().records().tasks().size(), 1);
    QCOMPARE(windows.mainWindow().records().anniversaries().size(), 2);
    QCOMPARE(windows.mainWindow().records().plans().size(), 1);

    // Without asking, the three go and the yearly anniversary stays.
    windows.mainWindow().close();
    // Written after close(), so that nothing the closing window may save can replace these lines,
    // and before the next ApplicationWindows reads them.
    writeSettings(env, "22.12.2026", "8:00:00", "false", "0");
    env.prompter.clear();
    ApplicationWindows again(env.services, env.executable());
    again.mainWindow().show();
    QVERIFY(env.prompter.asked().isEmpty());
    QVERIFY(again.mainWindow().records().tasks().isEmpty());
    QCOMPARE(again.mainWindow().records().anniversaries().size(), 1);
    QVERIFY(again.mainWindow().records().plans().isEmpty());
    QCOMPARE(readBytes(env.dataFile(".zyp")), QByteArray());
}

void TestStartUpPass::sleepingMachineReportsEachMissedTaskOnce()
{
    test::TestEnvironment env;
    // The last run is one minute before the start, so nothing is missed at first and later notices
    // must come from the sleep.
    writeSettings(env, "22.12.2026", "9:59:00");
    QString error;
    QVERIFY(saveTaskFile(env.dataFile(".zyu"),
                         {{"Jednou", "o", "22.12.2026", "11:00:00", "0"},
                          {"Tiše", "s", "22.12.2026", "11:30:00", "1"},
                          {"Vždy", "v", "vzdy", "12:00:00", "0"}},
                         &error));
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
    ApplicationWindows windows(env.services, env.executable());
    NoticeReader reader(windows.missedAlertWindow);
    TForm1 &window = windows.mainWindow();
    window.show();
    window.Timer1Timer();
    test::drainPostedEvents();
    QVERIFY(reader.headings().isEmpty());

    // The machine sleeps for three hours between two ticks.
    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(13, 0, 0)));
    window.Timer1Timer();
    // 11:00, 11:30 and 12:00 all lie between the two ticks. Tiše is left out because of its flag
    // 1, and the later of the other two comes first.
    QTRY_COMPARE(reader.headings(), QStringList({"Vždy", "Jednou"}));
    QCOMPARE(env.beeper.beeps(), 0);
    QCOMPARE(window.records().tasks()[0].retro_check, QString("1"));
    QCOMPARE(window.records().tasks()[2].retro_check, QString("0"));
    QVERIFY(readBytes(env.dataFile(".zyu")).startsWith("Jednou\r\no\r\n22.12.2026\r\n11:00:00\r\n1\r\n"));

    env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(13, 0, 59)));
    window.Timer1Timer();
    test::drainPostedEvents();
    // Vždy is still open with flag 0, but its moment now lies before the previous tick, so it is
    // not reported again.
    QCOMPARE(reader.headings().size(), 2);
    // The first two settings lines are the last-run date and time. They move forward on disk while
    // the program runs, so the next start measures its gap from here and not from 10:00.
    QVERIFY(readBytes(env.dataFile(".ini")).startsWith("22.12.2026\r\n13:00:59\r\n"));
}

void TestStartUpPass::autoDeleteDialogEditsTheSettings()
{
    test::TestEnvironment env;
    writeSettings(env, "22.12.2026", "8:00:00", "false", "7");
    ApplicationWindows windows(env.services, env.executable());
    TForm1 &window = windows.mainWindow();
    window.show();
    TForm5 *dialog = windows.autoDeleteDialog;
    auto *days = dialog->findChild<QSpinBox *>("SpinEdit1");
    auto *ask = dialog->findChild<QCheckBox *>("CheckBox1");

    dialog->show();
    QCOMPARE(days->value(), 7);
    QVERIFY(!ask->isChecked());
    QCOMPARE(days->maximum(), 60);
    days->setValue(60);
    ask->setChecked(true);
    dialog->findChild<QPushButton *>("BitBtn2")->click();
    // BitBtn2 discards the edits: the 60 and the checked box do not reach the settings.
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::delete_days), QString("7"));
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::delete_ask), QString("false"));

    dialog->show();
    // The 60 entered before is gone, so the fields are filled from the settings again on this
    // show, not just when the dialog is built.
    QCOMPARE(days->value(), 7);
    days->setValue(0);
    ask->setChecked(true);
    dialog->findChild<QPushButton *>("BitBtn1")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::delete_days), QString("0"));
    QCOMPARE(window.settings().getpole_lb3(SettingsLine::delete_ask), QString("true"));
}

void TestStartUpPass::noticeHidesThePictureForLongTexts()
{
    // Declared before notice so that it is destroyed after it; a parent on the stack must outlive
    // a child on the stack, or the child is deleted twice.
    QWidget parent;
    TForm3 notice(&parent);
    notice.zobraz_zpet_upoz({0, "Krátký", "text", "22.12.2026", "9:00:00"});
    notice.show();
    QVERIFY(notice.pictureShown());
    QVERIFY(!notice.findChild<QLabel *>("tecky1")->isVisible());
    notice.hide();

    // 80 letters on one line of 200 pixels would leave 2.5 pixels for a W, so the text is too long
    // in any readable font and the result does not hang on the machine's fonts.
    const QString longText(80, u'W');
    notice.zobraz_zpet_upoz({0, "Krátký", longText, "22.12.2026", "9:00:00"});
    notice.show();
    QVERIFY(!notice.pictureShown());
    auto *mark = notice.findChild<QLabel *>("tecky1");
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->toolTip(), longText);
    QCOMPARE(notice.findChild<QLabel *>("Label2")->width(), 200);
}

QTEST_MAIN(TestStartUpPass)
#include "test_start_up_pass.moc"
