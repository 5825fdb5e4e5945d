/*
 * Runs the main window with a test clock, beeper, media player and prompter to pin down how tasks
 * are shown, deleted and announced. Program holds the set-up: it saves the given tasks, starts the
 * application at a given time and finds widgets by name. Time passes through tickAt, which sets
 * the clock and calls the timer's slot itself, so a test decides which seconds a tick covers. The
 * outcome is read from counts of beeps and plays, label texts, the records and the files. A tick
 * depends on the ticks before it, so their order within a test matters.
 */
#include "core/records/record_files.h"
#include "gui/app/application_windows.h"
#include "gui/widgets/record_list.h"
#include "support/files.h"
#include "support/test_environment.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::readBytes;
using test::writeBytes;

namespace {

// The main window of a fresh installation, shown, with the given tasks loaded from its file.
struct Program
{
    // Declared before windows so that it is destroyed after them; they are built on its services.
    test::TestEnvironment env;
    std::unique_ptr<ApplicationWindows> windows;

    // The clock and the task file have to be in place before ApplicationWindows is built, since
    // the start-up pass judges the loaded tasks by this time. Several alert tests pass a time just
    // before the first task, so that the first tick covers a second or two.
    explicit Program(const TaskList &tasks, const QDateTime &now = QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)))
    {
        env.clock.set(now);
        QString error;
        QVERIFY2(saveTaskFile(env.dataFile(".zyu"), tasks, &error), qPrintable(error));
        windows = std::make_unique<ApplicationWindows>(env.services, env.executable());
        // The widgets of every tab, looked up by name before their tabs are shown.
        windows->mainWindow().buildAllPages();
        window().show();
    }

    TForm1 &window() const { return windows->mainWindow(); }
    // findChild gives null for an unknown name or a type that does not fit, so T has to match the
    // widget's class. Actions are found the same way.
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return window().findChild<T *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const { return widget<QAction>(name); }
    QString label(const char *name) const { return widget<QLabel>(name)->text(); }
    // The list is reached on its tab, as the user reaches it.
    void select(int row) const
    {
        widget<QTabWidget>("PageControl1")->setCurrentIndex(TForm1::TaskPage);
        widget<RecordList>("lvZaznamy")->selectRow(row);
    }
    // Keeps the date and replaces the time. The new time may lie before the old one, which is how
    // a clock set back is tested.
    void tickAt(const QTime &time)
    {
        env.clock.set(QDateTime(env.clock.now().date(), time));
        window().Timer1Timer();
    }
    // An alert sounds once, as a beep or as a play, so the sum counts alerts. A play that fails
    // afterwards adds a beep and would count double, so the test for that reads the two counters
    // separately.
    int alerts() const { return env.beeper.beeps() + env.mediaPlayer.plays(); }
    // An empty file is enough for the test player. The setting holds the bare name, while the
    // player is handed the full path in the data directory.
    void useSound()
    {
        QFile sound(env.dataFile(".wav"));
        sound.open(QIODevice::WriteOnly);
        window().settings().setPole_lb3(SettingsLine::alert_sound, QStringLiteral(".wav"));
    }
};

} // namespace

// A slot ending in _data is no test of its own: QTest calls it first and then runs the test of the
// same name once per row.
class TestTaskTab : public QObject
{
    Q_OBJECT

private slots:
    void emptyListOffersOnlyNewTask();
    void detailPanelShowsTheSelectedTask_data();
    void detailPanelShowsTheSelectedTask();
    void deleteAsksFirst();
    void oneOffTaskIsAnnouncedInItsSecond();
    void tasksOfOneSecondAreAnnouncedInListOrder();
    void alertBringsAHiddenWindowBackOnTheTaskTab();
    void alertWhileTheSoundPlaysAlsoLeavesCompactMode();
    void everySecondIsScannedExactlyOnce();
    void changedTaskIsScannedAtItsNewTime();
    void alertWritesTheFilesThatChanged();
    void vanishedSoundGivesTheBeep();
    void soundThatFailsWhilePlayingGivesTheBeep();
    void okButtonStopsTheSoundAndIdlesThePanel();
};

void TestTaskTab::emptyListOffersOnlyNewTask()
{
    Program program({});
    QVERIFY(program.action("Novzznam1")->isEnabled());
    QVERIFY(!program.action("upravit1")->isEnabled());
    QVERIFY(!program.action("vymazat1")->isEnabled());
    auto *menu = program.widget<QMenu>("popup_ukol");
    // The context menu sets the state of its actions when it is about to open. Emitting the signal
    // does that without opening the menu.
    emit menu->aboutToShow();
    QVERIFY(program.action("pop_novy_uk")->isEnabled());
    QVERIFY(!program.action("pop_upr_uk")->isEnabled());
    QVERIFY(!program.action("pop_maz_uk")->isEnabled());
    // isVisibleTo asks whether the label would show if the group box did, so the result does not
    // depend on which tab is in front.
    QVERIFY(!program.widget("text")->isVisibleTo(program.widget("groupbox1")));
}

void TestTaskTab::detailPanelShowsTheSelectedTask_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("retro");
    QTest::addColumn<QString>("shownWhen");
    QTest::addColumn<QString>("shownRetro");

    // The flag reads the opposite way to what one may expect: a stored 0 is shown as Ano, a 1 as
    // Ne.
    QTest::newRow("every day") << "vzdy"
                               << "0"
                               << "Každý den"
                               << "Ano";
    // A weekday, counted from Monday as 0, so 5 is Saturday.
    QTest::newRow("Saturday") << "5"
                              << "1"
                              << "Každou sobotu"
                              << "Ne";
    // 10 plus the day of the month: 25 gives the 15th.
    QTest::newRow("monthly") << "25"
                             << "0"
                             << "Pokaždé 15. den v měsíci"
                             << "Ano";
    // 1000 plus 100 times the month plus the day: 1105 leaves 105, which is month 1, day 5.
    QTest::newRow("yearly") << "1105"
                            << "0"
                            << "Pokaždé 5. ledna"
                            << "Ano";
    // 100 times the month of the quarter plus the day: 215 is month 2, day 15. Without the leading
    // 1000 it is not taken for a yearly date.
    QTest::newRow("quarterly") << "215"
                               << "0"
                               << "15. den 2. měsíce čtvrtletí"
                               << "Ano";
    QTest::newRow("date") << "24.12.2026"
                          << "1"
                          << "24.12.2026"
                          << "Ne";
    // A value that fits none of the forms is shown as stored, so the user can still see and
    // correct it. The unknown flag 7 counts as Ne, like 1.
    QTest::newRow("damaged when") << "zítra"
                                  << "7"
                                  << "zítra"
                                  << "Ne";
}

void TestTaskTab::detailPanelShowsTheSelectedTask()
{
    QFETCH(QString, when);
    QFETCH(QString, retro);
    QFETCH(QString, shownWhen);
    QFETCH(QString, shownRetro);

    Program program({{"Schůzka", "Porada", when, "9:30:00", retro}});
    program.select(0);
    QCOMPARE(program.label("nazev"), QString("Schůzka"));
    QCOMPARE(program.label("text"), QString("Porada"));
    QCOMPARE(program.label("datum"), shownWhen);
    QCOMPARE(program.label("cas"), QString("9:30:00"));
    QCOMPARE(program.label("zpetne"), shownRetro);
    QVERIFY(program.action("upravit1")->isEnabled());
    QVERIFY(program.action("vymazat1")->isEnabled());
    QVERIFY(!program.widget("tecky1")->isVisibleTo(program.widget("groupbox1")));

    // Each value stands 6 pixels right of its caption.
    const QWidget *details = program.widget("groupbox1");
    for (const char *value : {"text", "datum", "cas", "zpetne"}) {
        const QWidget *shown = program.widget(value);
        QLabel *caption = nullptr;
        // Captions have no object name, so the one belonging to a value is found by its equal y.
        // The name check also keeps the value label from matching itself.
        for (QLabel *candidate : details->findChildren<QLabel *>()) {
            if (candidate->objectName().isEmpty() && candidate->y() == shown->y()) {
                caption = candidate;
            }
        }
        QVERIFY(caption);
        // Measured from the caption's actual width, which varies with the font: a caption at 10
        // that is 40 wide puts its value at 56.
        QCOMPARE(shown->x(), caption->x() + caption->width() + 6);
    }
}

void TestTaskTab::deleteAsksFirst()
{
    Program program({{"A", "a", "vzdy", "9:30:00", "0"}});
    program.select(0);
    // The answer has to be queued before trigger(), which asks and acts before it returns.
    program.env.prompter.answer(QMessageBox::No);
    program.action("vymazat1")->trigger();
    QCOMPARE(program.window().records().tasks().size(), 1);
    const Prompt &question = program.env.prompter.asked().last();
    QCOMPARE(question.text, QString("Opravdu chcete vymazat aktuální záznam?\nNázev úkolu :A"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);

    // The row is still selected after No, so the action works again without another select().
    program.env.prompter.answer(QMessageBox::Yes);
    program.action("vymazat1")->trigger();
    QVERIFY(program.window().records().tasks().isEmpty());
    QCOMPARE(program.widget<RecordList>("lvZaznamy")->count(), 0);
    QCOMPARE(readBytes(program.env.dataFile(".zyu")), QByteArray());
    QVERIFY(!program.action("vymazat1")->isEnabled());
}

void TestTaskTab::oneOffTaskIsAnnouncedInItsSecond()
{
    // Both tasks share the time 10:15:00, so the date alone decides which one is announced.
    Program program({{"Vlak", "Odjezd", "22.12.2026", "10:15:00", "0"}, {"Včera", "", "21.12.2026", "10:15:00", "0"}});
    program.tickAt(QTime(10, 14, 59));
    QCOMPARE(program.alerts(), 0);
    program.tickAt(QTime(10, 15, 0));
    // No sound is set here, so the alert is a beep.
    QCOMPARE(program.env.beeper.beeps(), 1);
    QCOMPARE(program.label("nazev2"), QString("Upozornění na akci: Vlak"));
    QCOMPARE(program.label("text2"), QString("Odjezd"));
    // The panel's idle text is blank while an alert stands; the OK button brings it back.
    QCOMPARE(program.label("Panel2"), QString());
    QVERIFY(program.widget("BitBtn1")->isVisible());
    QCOMPARE(program.window().records().tasks()[0].retro_check, QString("1"));
    // Yesterday's task is never announced; the start-up check marked it done silently.
    QCOMPARE(program.window().records().tasks()[1].retro_check, QString("1"));
    QVERIFY(readBytes(program.env.dataFile(".zyu")).startsWith("Vlak\r\nOdjezd\r\n22.12.2026\r\n10:15:00\r\n1\r\n"));
    program.tickAt(QTime(10, 15, 1));
    QCOMPARE(program.alerts(), 1);
}

void TestTaskTab::tasksOfOneSecondAreAnnouncedInListOrder()
{
    Program program({{"A", "první", "vzdy", "7:00:00", "0"}, {"B", "druhý", "vzdy", "7:00:00", "0"}},
                    QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    program.useSound();
    program.tickAt(QTime(7, 0, 0));
    // A starts the sound. B follows in the same tick while it still plays, so B gets a beep
    // instead of a second play, and its text replaces A's.
    QCOMPARE(program.label("nazev2"), QString("Upozornění na akci: B"));
    QCOMPARE(program.env.mediaPlayer.plays(), 1);
    QCOMPARE(program.env.mediaPlayer.opened(), QStringList{program.env.dataFile(".wav")});
    QCOMPARE(program.env.beeper.beeps(), 1);
    // Repeating tasks stay as they are.
    QCOMPARE(program.window().records().tasks()[0].retro_check, QString("0"));
}

void TestTaskTab::alertBringsAHiddenWindowBackOnTheTaskTab()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}}, QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    // Compact mode and hiding are combined, so the alert has to undo both.
    program.window().Skrtkolnek1Click();
    program.window().hide();
    program.tickAt(QTime(7, 0, 0));
    QVERIFY(program.window().isVisible());
    // The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(program.widget<QTabWidget>("PageControl1")->currentIndex(), int(TForm1::TaskPage));
    QVERIFY(!program.window().isCompact());
    QCOMPARE(program.window().size(), QSize(640, 305));
}

void TestTaskTab::alertWhileTheSoundPlaysAlsoLeavesCompactMode()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}, {"B", "", "vzdy", "7:00:05", "0"}},
                    QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    program.useSound();
    program.tickAt(QTime(7, 0, 0));
    // Nothing stops the sound before B is due five seconds later, so the second alert meets a busy
    // player.
    QVERIFY(program.env.mediaPlayer.isPlaying());
    program.window().Skrtkolnek1Click();
    QVERIFY(program.window().isCompact());
    // Only the beep, as the sound still plays; the lists come back all the same.
    program.tickAt(QTime(7, 0, 5));
    QCOMPARE(program.env.beeper.beeps(), 1);
    QCOMPARE(program.env.mediaPlayer.plays(), 1);
    QVERIFY(!program.window().isCompact());
    QCOMPARE(program.label("nazev2"), QString("Upozornění na akci: B"));
}

void TestTaskTab::everySecondIsScannedExactlyOnce()
{
    TaskList tasks;
    for (int second = 0; second < 60; ++second) {
        // Padded to two digits, so second 7 gives T07 at 8:00:07, while the hour keeps its single
        // digit.
        tasks.append({QStringLiteral("T%1").arg(second, 2, 10, QChar(u'0')), "", "vzdy",
                      QStringLiteral("8:00:%1").arg(second, 2, 10, QChar(u'0')), "0"});
    }
    Program program(tasks, QDateTime(QDate(2026, 12, 22), QTime(7, 59, 59)));
    program.tickAt(QTime(7, 59, 59));
    QCOMPARE(program.alerts(), 0);
    // A skipped second is caught up, two ticks in one second alert once.
    program.tickAt(QTime(8, 0, 1));
    // The tick covers 8:00:00 and 8:00:01, so T00 and T01 are announced.
    QCOMPARE(program.alerts(), 2);
    program.tickAt(QTime(8, 0, 1));
    QCOMPARE(program.alerts(), 2);
    // A busy moment of 45 seconds: each task of the gap once, in order, the last one shown.
    program.tickAt(QTime(8, 0, 46));
    // T02 to T46 are 45 tasks, added to the 2 before. A gap this short is caught up with ordinary
    // alerts, whereas one of three hours leads to missed-alert notices.
    QCOMPARE(program.alerts(), 47);
    QCOMPARE(program.label("nazev2"), QString("Upozornění na akci: T46"));
    // The clock set back ten minutes announces nothing a second time.
    program.tickAt(QTime(7, 50, 46));
    program.tickAt(QTime(8, 0, 0));
    program.tickAt(QTime(8, 0, 46));
    // The latest second scanned, 8:00:46, has to survive the set-back. If scanning simply
    // restarted from the earlier time, T00 to T46 would sound again.
    QCOMPARE(program.alerts(), 47);
    // The first second beyond that mark is scanned as usual, and T47 makes it 48.
    program.tickAt(QTime(8, 0, 47));
    QCOMPARE(program.alerts(), 48);
}

void TestTaskTab::changedTaskIsScannedAtItsNewTime()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}}, QDateTime(QDate(2026, 12, 22), QTime(6, 59, 58)));
    // Lets the window scan once with the old time, so that anything worked out ahead for 7:00:00
    // has to give way when the task changes.
    program.tickAt(QTime(6, 59, 58));
    program.window().records().changeTask(0, [](Upominka &task) { task.time = QStringLiteral("7:00:01"); });
    // Covers 6:59:59 and 7:00:00, the old time included, and must stay quiet.
    program.tickAt(QTime(7, 0, 0));
    QCOMPARE(program.alerts(), 0);
    program.tickAt(QTime(7, 0, 1));
    QCOMPARE(program.alerts(), 1);
}

void TestTaskTab::alertWritesTheFilesThatChanged()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"},
                     {"B", "", "vzdy", "7:00:01", "0"},
                     {"C", "", "22.12.2026", "7:00:02", "0"},
                     {"D", "", "vzdy", "7:00:04", "0"}},
                    QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    // LF line ends would become CR LF on any rewrite.
    const QByteArray plans("Plán\nText\n1.1.2027\n2.1.2027\n");
    // The same records as the program has loaded, so the line ends alone tell whether this file
    // was rewritten. A task takes five lines, and an empty text leaves a blank one.
    const QByteArray tasks(
        "A\n\nvzdy\n7:00:00\n0\nB\n\nvzdy\n7:00:01\n0\nC\n\n22.12.2026\n7:00:02\n0\nD\n\nvzdy\n7:00:04\n0\n");
    // Both files are put in place after the start, so the program does not know of Plán and sees
    // no change in its own records.
    writeBytes(program.env.dataFile(".zyp"), plans);
    writeBytes(program.env.dataFile(".zyu"), tasks);
    // A repeating task's alert changes no record: the files stay as they are.
    program.tickAt(QTime(7, 0, 0));
    QCOMPARE(readBytes(program.env.dataFile(".zyp")), plans);
    QCOMPARE(readBytes(program.env.dataFile(".zyu")), tasks);

    program.window().records().appendPlan({"Nový", "", "3.1.2027", "4.1.2027"});
    program.tickAt(QTime(7, 0, 1));
    // What is in memory replaces the whole file: Nový is there, and Plán, which was never loaded,
    // is gone. The tasks have not changed, so their file keeps its LF line ends.
    QCOMPARE(readBytes(program.env.dataFile(".zyp")), QByteArray("Nov\xfd\r\n\r\n3.1.2027\r\n4.1.2027\r\n"));
    QCOMPARE(readBytes(program.env.dataFile(".zyu")), tasks);

    // A one-off task's alert marks it done, on disk at once.
    program.tickAt(QTime(7, 0, 2));
    QVERIFY(readBytes(program.env.dataFile(".zyu")).contains("C\r\n\r\n22.12.2026\r\n7:00:02\r\n1\r\n"));

    // A task file that went missing is written again by the next alert.
    QVERIFY(QFile::remove(program.env.dataFile(".zyu")));
    program.tickAt(QTime(7, 0, 3));
    // No task is due at 7:00:03, and a tick without an alert does not restore the file.
    QVERIFY(!QFile::exists(program.env.dataFile(".zyu")));
    program.tickAt(QTime(7, 0, 4));
    // D repeats, so its alert changes no record; it is the missing file that causes this write,
    // with the full list from memory.
    QVERIFY(readBytes(program.env.dataFile(".zyu")).startsWith("A\r\n"));
}

void TestTaskTab::vanishedSoundGivesTheBeep()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}, {"B", "", "vzdy", "7:00:00", "0"}},
                    QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    program.useSound();
    // useSound has created the file, so it exists on disk and the refusal comes from the player
    // when it is asked to open it.
    program.env.mediaPlayer.refuseFiles();
    program.tickAt(QTime(7, 0, 0));
    // Both alerts fall back to the beep. Neither counts as a play, so B does not find a busy
    // player either.
    QCOMPARE(program.env.beeper.beeps(), 2);
    QCOMPARE(program.env.mediaPlayer.plays(), 0);
    QCOMPARE(program.label("nazev2"), QString("Upozornění na akci: B"));
}

// A file that opens but cannot be played (damaged, a format without its plugin) is no silent alert.
void TestTaskTab::soundThatFailsWhilePlayingGivesTheBeep()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}}, QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    program.useSound();
    program.tickAt(QTime(7, 0, 0));
    QCOMPARE(program.env.mediaPlayer.plays(), 1);
    QCOMPARE(program.env.beeper.beeps(), 0);
    // The failure is reported after the tick has ended and the play had seemed to work, so the
    // beep has to be made up for from the player's error report.
    program.env.mediaPlayer.fail(QStringLiteral("Neznámý formát"));
    QCOMPARE(program.env.beeper.beeps(), 1);
    // Only the alert's own sound: a later failure of the player plays no beep.
    program.env.mediaPlayer.fail(QStringLiteral("Neznámý formát"));
    QCOMPARE(program.env.beeper.beeps(), 1);
}

void TestTaskTab::okButtonStopsTheSoundAndIdlesThePanel()
{
    Program program({{"A", "", "vzdy", "7:00:00", "0"}}, QDateTime(QDate(2026, 12, 22), QTime(6, 59, 59)));
    program.useSound();
    program.tickAt(QTime(7, 0, 0));
    QVERIFY(program.env.mediaPlayer.isPlaying());
    QTest::mouseClick(program.widget("BitBtn1"), Qt::LeftButton);
    // OK ends the alert as a whole: the sound stops, and the panel goes back to its idle text with
    // the button and the heading hidden.
    QVERIFY(!program.env.mediaPlayer.isPlaying());
    QCOMPARE(program.label("Panel2"), QString("Žádná poznámka není aktuální"));
    QVERIFY(!program.widget("BitBtn1")->isVisible());
    QVERIFY(!program.widget("nazev2")->isVisible());
}

QTEST_MAIN(TestTaskTab)
#include "test_task_tab.moc"
