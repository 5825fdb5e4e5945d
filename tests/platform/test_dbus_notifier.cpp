/*
 * Checks DBusNotifier against a real message bus that the test starts for itself, so the desktop's
 * own notifications stay out of it. initTestCase starts dbus-daemon and reads its address, which
 * the notifier and the fake service then use to connect separately. The service records each
 * Notify call for the tests to compare. Both ends live in this process and move on only while the
 * event loop runs, hence the QTRY macros after notify. The last two cases take away the service
 * and then the bus itself.
 */
#include "platform/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace denovka;

namespace {

// The desktop's notification service as the program meets it, on a bus of the test's own.
class NotificationService final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // The fields stand in the order of Notify's parameters, because Notify fills them by position
    // from a braced list.
    struct Call
    {
        QString application;
        uint replaces = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    // What the service claims to support; set it before a notifier asks.
    QStringList capabilities;
    QList<Call> calls;

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // Qt derives the D-Bus signature from these parameter types, so with int in place of uint the
    // notifier's call would no longer match. The slot's name is likewise the method name seen on
    // the bus.
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        calls.append({application, replaces, icon, summary, body, actions, hints, timeout});
        // The id is the number of calls so far, starting at 1, since the protocol doesn't allow 0
        // as an id.
        return uint(calls.size());
    }
};

} // namespace

class TestDBusNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notificationReachesTheService_data();
    void notificationReachesTheService();
    void notificationsWaitingForTheServiceComeInOrder();
    void busWithoutTheServiceDropsIt();
    void noBusLeavesItToTheCaller();

private:
    QProcess m_bus;
    QString m_address;
};

void TestDBusNotifier::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed (scripts/install_packages.sh installs it)");
    // With --nofork the daemon stays the direct child of m_bus, so cleanupTestCase can end it.
    // --print-address makes it write its address to standard output.
    m_bus.start(daemon,
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                 QStringLiteral("--print-address")});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY(m_bus.canReadLine());
    // Read only once a whole line is there, as a part of the address would be useless; trimmed()
    // takes off the line feed.
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestDBusNotifier::cleanupTestCase()
{
    // This runs even when initTestCase failed, so the daemon may never have started.
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

void TestDBusNotifier::notificationReachesTheService_data()
{
    // The first column is what the service offers, the second the body it must receive; the text
    // given to the notifier is the same in both rows.
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");

    // The text is the user's: a service that reads markup must see it as text.
    QTest::newRow("service with markup") << QStringList{"body", "body-markup"} << "Oběd &lt;v&gt; 12 &amp; dost";
    QTest::newRow("service without markup") << QStringList{"body"} << "Oběd <v> 12 & dost";
}

void TestDBusNotifier::notificationReachesTheService()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);

    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    NotificationService service;
    service.capabilities = capabilities;
    // The object is registered before the name, so whoever finds the name on the bus also finds
    // the object behind it.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    {
        // The inner block ends the notifier while the service is still on the bus.
        DBusNotifier notifier(m_address);
        QVERIFY(notifier.notify(QStringLiteral("Upozornění na akci: Oběd"), QStringLiteral("Oběd <v> 12 & dost")));
        QTRY_COMPARE(service.calls.size(), 1);
        const NotificationService::Call &call = service.calls.first();
        QCOMPARE(call.application, QString("Denovka"));
        // Zero asks for a new notification instead of replacing an earlier one.
        QCOMPARE(call.replaces, 0u);
        QCOMPARE(call.icon, QString("denovka"));
        QCOMPARE(call.summary, QString("Upozornění na akci: Oběd"));
        QCOMPARE(call.body, body);
        QVERIFY(call.actions.isEmpty());
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QString("denovka"));
        // With -1 the service itself decides how long to show it.
        QCOMPARE(call.timeout, -1);
    }
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    // Frees the connection name, so that the next row or test opens a new connection under it
    // instead of getting this one back.
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

void TestDBusNotifier::notificationsWaitingForTheServiceComeInOrder()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    NotificationService service;
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DBusNotifier notifier(m_address);
    // Both are given before the service has said what it reads.
    QVERIFY(notifier.notify(QStringLiteral("A"), QStringLiteral("první")));
    QVERIFY(notifier.notify(QStringLiteral("B"), QStringLiteral("druhá")));
    QTRY_COMPARE(service.calls.size(), 2);
    // Given after the first two have arrived, so it also covers a notifier that has nothing left
    // waiting.
    QVERIFY(notifier.notify(QStringLiteral("C"), QStringLiteral("třetí")));
    QTRY_COMPARE(service.calls.size(), 3);
    QCOMPARE(service.calls[0].summary, QString("A"));
    QCOMPARE(service.calls[1].summary, QString("B"));
    QCOMPARE(service.calls[2].body, QString("třetí"));

    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

void TestDBusNotifier::busWithoutTheServiceDropsIt()
{
    DBusNotifier notifier(m_address);
    // True although nobody listens: the bus is there, and the missing service shows only later.
    // The pending call watchers are children of the notifier, so their absence below means that
    // the question has been answered.
    QVERIFY(notifier.notify(QStringLiteral("A"), QStringLiteral("nikdo neposlouchá")));
    // The bus answers the question with an error; the notifier goes on.
    QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());
    // The earlier error must not make the notifier refuse later calls.
    QVERIFY(notifier.notify(QStringLiteral("B"), QStringLiteral("ani teď")));
}

void TestDBusNotifier::noBusLeavesItToTheCaller()
{
    DBusNotifier notifier(QStringLiteral("unix:path=/nonexistent/denovka-test-bus"));
    // With no bus to connect to, false tells the caller that the message wasn't taken.
    QVERIFY(!notifier.notify(QStringLiteral("A"), QStringLiteral("text")));
}

QTEST_GUILESS_MAIN(TestDBusNotifier)
#include "test_dbus_notifier.moc"
