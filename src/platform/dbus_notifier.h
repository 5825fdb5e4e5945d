#pragma once

#include "platform/notifier.h"

#include <QObject>

#include <optional>

class QDBusConnection;

namespace denovka {

// The freedesktop notification service (org.freedesktop.Notifications) on the session bus, asked
// without waiting: a bus that does not answer never holds up the program. The bus is reached at
// the first notification, not at start.
class DBusNotifier final : public QObject, public Notifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DBusNotifier)

public:
    // `busAddress` empty: the user's session bus.
    explicit DBusNotifier(const QString &busAddress = QString(), QObject *parent = nullptr);
    ~DBusNotifier() override;

    // True once the notification is on its way: a bus with no such service drops it, unseen.
    bool notify(const QString &title, const QString &text) override;

private:
    struct Pending
    {
        QString title;
        QString text;
    };

    QDBusConnection connection();
    void askCapabilities();
    void send(const Pending &notification);

    QString m_busAddress;
    QString m_connectionName;
    // Whether the service reads the text as markup; unknown until it has said so.
    std::optional<bool> m_bodyMarkup;
    bool m_askingCapabilities = false;
    QList<Pending> m_waiting;
};

} // namespace denovka
