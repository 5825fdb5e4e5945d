/*
 * Looks up zones by name and decides which of them can be written as plain UTC.
 */
#include "ical/ical_zone.h"

#include <QDateTime>
#include <QTimeZone>

namespace denovka {

icaltimezone *builtInZone(const QString &id)
{
    // Runs once, at the first call, before a zone is looked up; the prefix is a process-wide
    // setting.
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

bool keepsUtcTime(const QString &id)
{
    if (id.isEmpty()) {
        return false;
    }
    const QTimeZone zone(id.toUtf8());
    if (!zone.isValid()) {
        return false;
    }
    const QDateTime since(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    // Europe/London fails, being an hour ahead at the start of 1970.
    return zone.offsetFromUtc(since) == 0 && zone.transitions(since, since.addYears(200)).isEmpty();
}

} // namespace denovka
