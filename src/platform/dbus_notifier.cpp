/*
 * Sends desktop notifications over D-Bus without waiting for replies. Whether the text must be
 * escaped depends on the service's capabilities, so notify queues what arrives before they are
 * known and askCapabilities requests them. The answer fills m_bodyMarkup and sends the queue in
 * order; from then on notify sends directly.
 */
#include "platform/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace denovka {

namespace {

const QString notificationService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage notificationCall(const QString &method)
{
    // The service's name serves as its interface name too.
    return QDBusMessage::createMethodCall(notificationService, notificationPath, notificationService, method);
}

// The few characters the service's markup would take for its own.
QString escapedForMarkup(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Going through the input once keeps the ampersand of an inserted escape from being escaped
    // again.
    for (const QChar c : text) {
        if (c == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (c == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (c == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

DBusNotifier::DBusNotifier(const QString &busAddress, QObject *parent)
    : QObject(parent)
    , m_busAddress(busAddress)
{ }

DBusNotifier::~DBusNotifier()
{
    // Only a connection opened for a given address has a name; the shared session bus is left
    // alone.
    if (!m_connectionName.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
}

QDBusConnection DBusNotifier::connection()
{
    if (m_busAddress.isEmpty()) {
        return QDBusConnection::sessionBus();
    }
    if (m_connectionName.isEmpty()) {
        // The object's own address in hexadecimal keeps the names of coexisting notifiers apart.
        // Later calls find the open connection by this name.
        m_connectionName = QStringLiteral("denovka-notifier-%1").arg(quintptr(this), 0, 16);
        return QDBusConnection::connectToBus(m_busAddress, m_connectionName);
    }
    return QDBusConnection(m_connectionName);
}

bool DBusNotifier::notify(const QString &title, const QString &text)
{
    if (!connection().isConnected()) {
        return false;
    }
    const Pending notification{title, text};
    // Tests whether the answer is known, not whether it is yes: a known "no" also sends at once.
    if (m_bodyMarkup) {
        send(notification);
    } else {
        m_waiting.append(notification);
        askCapabilities();
    }
    return true;
}

void DBusNotifier::askCapabilities()
{
    // One request serves all the notifications queued while it is under way.
    if (m_askingCapabilities) {
        return;
    }
    m_askingCapabilities = true;
    // The call also starts a service that the bus starts on demand.
    auto *watcher =
        new QDBusPendingCallWatcher(connection().asyncCall(notificationCall(QStringLiteral("GetCapabilities"))), this);
    // This object is both the watcher's parent and the connection's context, so the lambda cannot
    // run after its destruction.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answer) {
        const QDBusPendingReply<QStringList> capabilities = *answer;
        answer->deleteLater();
        m_askingCapabilities = false;
        // An error counts as "no markup": the queue still goes out, unescaped, and the question is
        // not asked again.
        m_bodyMarkup = !capabilities.isError() && capabilities.value().contains(QStringLiteral("body-markup"));
        const QList<Pending> waiting = std::exchange(m_waiting, {});
        for (const Pending &notification : waiting) {
            send(notification);
        }
    });
}

// Dereferences m_bodyMarkup, so it must hold a value by now; both callers see to that.
void DBusNotifier::send(const Pending &notification)
{
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    // The urgency hint has to travel as a D-Bus byte, hence uchar; an int would go out as a 32-bit
    // number.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("denovka")},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    // Application, no notification to replace, icon, title, text, no actions, hints, the
    // service's own time on screen.
    call << QStringLiteral("Denovka") << 0u << QStringLiteral("denovka") << notification.title
         << (*m_bodyMarkup ? escapedForMarkup(notification.text) : notification.text) << QStringList() << hints << -1;
    connection().asyncCall(call);
}

} // namespace denovka
