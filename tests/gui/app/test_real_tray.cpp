// The tray on a real notification area: a private X server (Xvfb) with a panel that holds tray
// icons (trayer), clicked as a user clicks, with xdotool. The set-up installs the three programs;
// without one the tests fail and say which is missing.
#include "support/event_loop.h"
#include "support/program_with_records.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>

using namespace denovka;
using test::ProgramWithRecords;
using test::StoredRecords;

namespace {

constexpr int startTimeoutMs = 10000;

// An X server of the test's own with a notification area at its bottom right.
class Desktop final
{
public:
    Desktop() = default;
    Q_DISABLE_COPY_MOVE(Desktop)
    ~Desktop()
    {
        for (QProcess *process : {&m_tray, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
    }

    // Starts both and points this process at the server; false with the reason in missing().
    bool start()
    {
        for (const char *program : {"Xvfb", "trayer", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                m_missing = QStringLiteral("%1 is not installed (scripts/install_packages.sh installs it)")
                                .arg(QString::fromLatin1(program));
                return false;
            }
        }
        // The server picks a free display and writes its number to its standard output.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted() || !m_server.waitForReadyRead(startTimeoutMs)) {
            m_missing =
                QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        const QByteArray display = ':' + m_server.readAllStandardOutput().trimmed();
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Qt would prefer a notification area over D-Bus where a session bus offers one.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!startTray()) {
            m_missing = QStringLiteral("trayer did not start");
            return false;
        }
        return true;
    }

    // The panel ends as at a restart of the desktop's panel, and comes back.
    void stopTray()
    {
        m_tray.terminate();
        m_tray.waitForFinished();
    }
    bool startTray()
    {
        m_tray.start(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                      QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                      QStringLiteral("--height"), QStringLiteral("24")});
        return m_tray.waitForStarted();
    }

    QString missing() const { return m_missing; }

private:
    QProcess m_server;
    QProcess m_tray;
    QString m_missing;
};

QString desktopFailure;
Desktop *desktop = nullptr;

bool click(const QPoint &at, int button)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QString::number(button)}) == 0;
}

QSystemTrayIcon *icon(const ProgramWithRecords &program)
{
    return program.window().findChild<QSystemTrayIcon *>(QStringLiteral("NITrayIcon1"));
}

// The icon stands at the origin until the panel has taken it in.
bool docked(const QSystemTrayIcon *icon)
{
    return icon && icon->isVisible() &&
        QTest::qWaitFor([&] { return !icon->geometry().isEmpty() && icon->geometry().topLeft() != QPoint(0, 0); },
                        startTimeoutMs);
}

// Minimised as the window manager does it at the user's click; the tray part hides it then.
bool minimiseIntoTray(ProgramWithRecords &program)
{
    program.window().showMinimized();
    return QTest::qWaitFor([&] { return !program.window().isVisible(); }, startTimeoutMs) && docked(icon(program));
}

} // namespace

class TestRealTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clickOnTheIconBringsTheWindowBack();
    void menuOfTheIcon();
    void uncheckedSwitchMinimisesAsAnyWindow();
    void alertBringsTheWindowBackFromTheTray();
    void minimiseAfterStartGoesStraightIntoTheTray();
    void windowReturnsWhenTheTrayEndsAndUsesItWhenBack();
};

void TestRealTray::initTestCase()
{
    QVERIFY2(desktopFailure.isEmpty(), qPrintable(desktopFailure));
    QVERIFY2(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, startTimeoutMs),
             "trayer never offered its notification area");
}

void TestRealTray::init()
{
    // A test that ends with its window in the tray leaves Qt's switch off behind it.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TestRealTray::clickOnTheIconBringsTheWindowBack()
{
    ProgramWithRecords program(StoredRecords{});
    program.tick();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    program.pages()->setCurrentIndex(TForm1::PlanPage);

    QVERIFY(minimiseIntoTray(program));
    QCOMPARE(icon(program)->toolTip(), QString("Denovka"));
    QVERIFY(!icon(program)->icon().isNull());
    // A message box closing meanwhile must not end the program with its window hidden.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());

    QVERIFY(click(icon(program)->geometry().center(), 1));
    QTRY_VERIFY(program.window().isVisible());
    QVERIFY(!program.window().isMinimized());
    QVERIFY(!icon(program)->isVisible());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // A new showing: the first tab comes to the front.
    QCOMPARE(program.currentPage(), int(TForm1::AnniversaryPage));
}

void TestRealTray::menuOfTheIcon()
{
    ProgramWithRecords program(StoredRecords{});
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QVERIFY(minimiseIntoTray(program));

    QVERIFY(click(icon(program)->geometry().center(), 3));
    auto *menu = program.widget<QMenu>("PopupMenu1");
    QTRY_VERIFY(menu->isVisible());
    QStringList captions;
    for (const QAction *item : menu->actions()) {
        captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(captions, QStringList({"Obnovit", "-", "Konec"}));
    QVERIFY(click(menu->mapToGlobal(menu->actionGeometry(program.action("Obnovit1")).center()), 1));
    QTRY_VERIFY(program.window().isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(!icon(program)->isVisible());
}

void TestRealTray::uncheckedSwitchMinimisesAsAnyWindow()
{
    ProgramWithRecords program(StoredRecords{});
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    program.action("traybar")->trigger();
    QCOMPARE(program.window().settings().getpole_lb3(SettingsLine::tray_minimise), QString("false"));
    program.window().showMinimized();
    QGuiApplication::sync();
    test::drainPostedEvents();
    QVERIFY(program.window().isMinimized());
    QVERIFY(program.window().isVisible());
    QVERIFY(!icon(program) || !icon(program)->isVisible());
}

void TestRealTray::alertBringsTheWindowBackFromTheTray()
{
    ProgramWithRecords program({{}, {}, {{"Oběd", "Jídelna", "vzdy", "12:00:00", "0"}}},
                               QDateTime(QDate(2026, 12, 22), QTime(11, 59, 59)));
    program.tick();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QVERIFY(minimiseIntoTray(program));
    program.env.clock.set(QDateTime(QDate(2026, 12, 22), QTime(12, 0, 0)));
    program.tick();
    QVERIFY(program.window().isVisible());
    QVERIFY(!program.window().isMinimized());
    QVERIFY(!icon(program)->isVisible());
    QCOMPARE(program.currentPage(), int(TForm1::TaskPage));
    QCOMPARE(program.env.notifier.shown().size(), 1);
}

void TestRealTray::minimiseAfterStartGoesStraightIntoTheTray()
{
    ProgramWithRecords program(StoredRecords{}, QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)),
                               {{SettingsLine::minimise_after_start, QStringLiteral("true")}});
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    program.tick();
    QVERIFY(!program.window().isVisible());
    // Never minimised on the way: it comes back as it was.
    QVERIFY(!program.window().isMinimized());
    QVERIFY(docked(icon(program)));
}

void TestRealTray::windowReturnsWhenTheTrayEndsAndUsesItWhenBack()
{
    ProgramWithRecords program(StoredRecords{});
    program.tick();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QVERIFY(minimiseIntoTray(program));

    // Without the area nothing could bring the window back: it returns as an ordinary window.
    desktop->stopTray();
    QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), startTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(program.window().isVisible(), startTimeoutMs);
    QVERIFY(!icon(program)->isVisible());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    // Meanwhile a minimise is an ordinary one.
    program.window().showMinimized();
    QTRY_VERIFY(program.window().isMinimized());
    QVERIFY(program.window().isVisible());
    program.window().showNormal();
    QTRY_VERIFY(!program.window().isMinimized());

    QVERIFY(desktop->startTray());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), startTimeoutMs);
    QVERIFY(minimiseIntoTray(program));
}

int main(int argc, char *argv[])
{
    Desktop realDesktop;
    desktop = &realDesktop;
    // Before the application: the platform takes its display as it starts.
    if (!realDesktop.start()) {
        desktopFailure = realDesktop.missing();
    }
    QApplication app(argc, argv);
    TestRealTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_tray.moc"
