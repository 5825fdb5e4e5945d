/*
 * Chooses the notifier at build time: the D-Bus one where DENOVKA_HAS_DBUS is set, otherwise one
 * that refuses each notification, so that its caller shows it another way.
 */
#include "platform/system_notifier.h"

#if DENOVKA_HAS_DBUS
#include "platform/dbus_notifier.h"
#endif

namespace denovka {

#if DENOVKA_HAS_DBUS

std::unique_ptr<Notifier> makeSystemNotifier()
{
    return std::make_unique<DBusNotifier>();
}

#else

namespace {

class NoNotificationService final : public Notifier
{
public:
    bool notify(const QString &, const QString &) override { return false; }
};

} // namespace

std::unique_ptr<Notifier> makeSystemNotifier()
{
    return std::make_unique<NoNotificationService>();
}

#endif

} // namespace denovka
