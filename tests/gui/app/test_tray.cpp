/*
 * Runs the whole program on stored records with a clock the tests set themselves, and checks
 * minimising, the tray menu, the two switches, the resting dial, the alert and the closing writes
 * where no notification area exists. Each test builds its own ProgramWithRecords and calls tick()
 * where the program has to react to the clock, since setting the clock alone triggers nothing.
 * Settings are looked at in two places, in memory and in the .ini file, because the two may differ
 * for a while. The _data methods hand their rows to the test of the same name, so column names and
 * types must match the QFETCH lines.
 */
#include "gui/app/dial_image.h"
#include "gui/app/tray_icon.h"
#include "support/files.h"
#include "support/program_with_records.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;
using test::StoredRecords;

namespace {

// What the hands of the dial show, as one comparable value.
QList<QPoint> hands(const ProgramWithRecords &program)
{
    const HandEnds ends = program.widget<DialImage>("Image1")->handEnds();
    return {ends.second, ends.minute, ends.hour};
}

QList<QPoint> handsAt(const QTime &time)
{
    // The expected points come from the free handEnds function at the dial's own width, so a
    // comparison with hands() is exact, point for point.
    const HandEnds ends = handEnds(ClockGeometry::forDialWidth(DialImage::dialWidth), time);
    return {ends.second, ends.minute, ends.hour};
}

bool iconShown(const ProgramWithRecords &program)
{
    // A missing icon object counts as an icon that is not shown.
    const auto *icon = program.window().findChild<QSystemTrayIcon *>(QStringLiteral("NITrayIcon1"));
    return icon && icon->isVisible();
}

QString settingsLine(const ProgramWithRecords &program, int line)
{
    return program.window().settings().getpole_lb3(line);
}

QByteArray settingsFileLine(const ProgramWithRecords &program, int line)
{
    // The line index counts from 0, as in settingsLine(). A line past the end gives an empty
    // array, and trimmed() drops the carriage return that splitting at the line feed leaves
    // behind.
    return test::readBytes(program.env.dataFile(".ini")).split('\n').value(line).trimmed();
}

} // namespace

// The offscreen platform has no notification area, as some Wayland desktops have none; a real one
// is in test_real_tray.
class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void minimisingWithoutANotificationAreaKeepsTheWindowReachable_data();
    void minimisingWithoutANotificationAreaKeepsTheWindowReachable();
    void obnovitOnAVisibleWindowOnlyBringsItToTheFront();
    void switchesChangeTheirSettingsAtOnce_data();
    void switchesChangeTheirSettingsAtOnce();
    void clockRestsWhileNobodySeesIt_data();
    void clockRestsWhileNobodySeesIt();
    void alertShowsADesktopNotification();
    void konecOfTheTrayMenuEndsWithTheWritesOfClosing();
};

void TestTray::minimisingWithoutANotificationAreaKeepsTheWindowReachable_data()
{
    QTest::addColumn<QString>("traySwitch");
    QTest::addColumn<bool>("atStart");

    QTest::newRow("switch on") << "true" << false;
    QTest::newRow("switch off") << "false" << false;
    QTest::newRow("switch on, minimised after start") << "true" << true;
}

void TestTray::minimisingWithoutANotificationAreaKeepsTheWindowReachable()
{
    QFETCH(QString, traySwitch);
    QFETCH(bool, atStart);

    // The expectations below hold only without a notification area, so the test stops here on a
    // platform that has one.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    ProgramWithRecords program(
        StoredRecords{}, QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
        {{SettingsLine::tray_minimise, traySwitch}, {SettingsLine::minimise_after_start, atStart ? "true" : "false"}});
    QCOMPARE(program.action("traybar")->isChecked(), traySwitch == u"true");
    if (atStart) {
        // Nothing asks for a minimise in this branch: the tick has to carry out the start-up
        // setting by itself.
        program.tick();
    } else {
        program.window().showMinimized();
    }
    // The tray part hides the window after the minimise has settled, when it does.
    QCoreApplication::processEvents();
    QVERIFY(program.window().isMinimized());
    // Qt counts a minimised window as visible and a hidden one as not, so this check tells a plain
    // minimise from a move into the tray.
    QVERIFY(program.window().isVisible());
    QVERIFY(!iconShown(program));
    // With no icon to return through, closing the window must still be able to end the program.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

void TestTray::obnovitOnAVisibleWindowOnlyBringsItToTheFront()
{
    ProgramWithRecords program(StoredRecords{});
    program.tick();
    // Puts a page of the test's own choice in front, so that a restore which treated the window as
    // newly shown would be noticed.
    program.pages()->setCurrentIndex(TForm1::PlanPage);
    QSignalSpy restored(program.window().findChild<TrayIcon *>(QStringLiteral("tray")), &TrayIcon::restored);
    program.action("Obnovit1")->trigger();
    QVERIFY(program.window().isVisible());
    QVERIFY(!program.window().isMinimized());
    // No new showing: the tab in front stays.
    QCOMPARE(program.currentPage(), int(TForm1::PlanPage));
    QCOMPARE(program.window().size(), QSize(640, 304));
    QVERIFY(!iconShown(program));
    // The signal belongs to a return from the minimised state, as clockRestsWhileNobodySeesIt
    // shows; a window that was visible all along sends none.
    QCOMPARE(restored.size(), 0);

    const QMenu *menu = program.widget<QMenu>("PopupMenu1");
    QStringList captions;
    // Separators are written as "-", so one list comparison covers texts, order and grouping.
    for (const QAction *item : menu->actions()) {
        captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(captions, QStringList({"Obnovit", "-", "Konec"}));
}

void TestTray::switchesChangeTheirSettingsAtOnce_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("line");

    QTest::newRow("Minimalizace do lišty") << "traybar" << int(SettingsLine::tray_minimise);
    QTest::newRow("Po spuštění minimalizovat") << "minimalizovat" << int(SettingsLine::minimise_after_start);
}

void TestTray::switchesChangeTheirSettingsAtOnce()
{
    QFETCH(QString, item);
    QFETCH(int, line);

    // Both settings start as "true", so either row begins with a checked action and its first
    // trigger switches off.
    ProgramWithRecords program(StoredRecords{}, QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::tray_minimise, "true"}, {SettingsLine::minimise_after_start, "true"}});
    QAction *action = program.action(qPrintable(item));
    QVERIFY(action->isChecked());
    action->trigger();
    QVERIFY(!action->isChecked());
    QCOMPARE(settingsLine(program, line), QString("false"));
    // The file follows with the next write of the last-run moment.
    QCOMPARE(settingsFileLine(program, line), QByteArray("true"));
    // This write takes the changed switch along, although the switch itself did not ask for one.
    program.window().writers().zapsat_cas();
    QCOMPARE(settingsFileLine(program, line), QByteArray("false"));

    action->trigger();
    QVERIFY(action->isChecked());
    QCOMPARE(settingsLine(program, line), QString("true"));
}

void TestTray::clockRestsWhileNobodySeesIt_data()
{
    QTest::addColumn<bool>("hidden");

    QTest::newRow("hidden") << true;
    QTest::newRow("minimised") << false;
}

void TestTray::clockRestsWhileNobodySeesIt()
{
    QFETCH(bool, hidden);

    ProgramWithRecords program(StoredRecords{});
    program.tick();
    // The start time is 10:00:00 when the test gives none. This check proves that the dial was
    // running before it is put to rest.
    QCOMPARE(hands(program), handsAt(QTime(10, 0, 0)));
    if (hidden) {
        program.window().hide();
    } else {
        program.window().showMinimized();
    }
    QSignalSpy restored(program.window().findChild<TrayIcon *>(QStringLiteral("tray")), &TrayIcon::restored);
    program.env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 20, 30)));
    program.tick();
    // The clock stands at 10:20:30 and a tick has passed, yet the hands keep the old time because
    // the window is out of sight.
    QCOMPARE(hands(program), handsAt(QTime(10, 0, 0)));

    // The time is there as the window comes back, before the next tick.
    if (hidden) {
        program.window().show();
    } else {
        program.window().setWindowState(Qt::WindowNoState);
        // Only the way back from the minimised state is expected to send the signal; the row that
        // hides the window does not look at it.
        QCOMPARE(restored.size(), 1);
    }
    QCOMPARE(hands(program), handsAt(QTime(10, 20, 30)));
}

void TestTray::alertShowsADesktopNotification()
{
    // The task is dated "vzdy", so it comes due at 12:00:00 on the 22nd and again on the 23rd. The
    // clock starts one second early to let the first tick pass without an alert.
    ProgramWithRecords program({{}, {}, {{"Oběd", "Jídelna ve 2. patře", "vzdy", "12:00:00", "0"}}},
                               QDateTime(QDate(2026, 12, 22), QTime(11, 59, 59)));
    program.tick();
    program.env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(12, 0, 0)));
    program.tick();
    QCOMPARE(program.env.notifier.shown(),
             QList<test::FakeNotifier::Notification>({{"Upozornění na akci: Oběd", "Jídelna ve 2. patře"}}));

    // Without a notification service and without an icon, the window alone announces it.
    program.env.notifier.serviceAvailable = false;
    program.env.clock.set(QDateTime(QDate(2026, 12, 23), QTime(12, 0, 0)));
    program.tick();
    // The count still includes the notification of the first day, so 1 means that nothing was
    // added.
    QCOMPARE(program.env.notifier.shown().size(), 1);
    QVERIFY(program.window().isVisible());
    QCOMPARE(program.currentPage(), int(TForm1::TaskPage));
}

void TestTray::konecOfTheTrayMenuEndsWithTheWritesOfClosing()
{
    ProgramWithRecords program(StoredRecords{});
    program.tick();
    // The file is removed first, so finding it again after the menu item proves that closing wrote
    // it.
    QFile::remove(program.env.dataFile(".ini"));
    program.action("Konec2")->trigger();
    QVERIFY(!program.window().isVisible());
    QVERIFY(QFile::exists(program.env.dataFile(".ini")));
    QVERIFY(QFile::exists(program.env.dataFile(".zyo")));
}

QTEST_MAIN(TestTray)
#include "test_tray.moc"
