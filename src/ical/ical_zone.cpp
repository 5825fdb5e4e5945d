#include "ical/ical_zone.h"

namespace denovka {

icaltimezone *builtInZone(const QString &id)
{
    static const bool prefixCleared = [] {
        icaltimezone_set_tzid_prefix("");
        return true;
    }();
    Q_UNUSED(prefixCleared);
    if (id.isEmpty()) {
        return nullptr;
    }
    return icaltimezone_get_builtin_timezone(id.toUtf8().constData());
}

} // namespace denovka
