/*
 * Builds test records with their fields in the order the sync expects, and plays one device's
 * sync: its records and state go into a CaldavSync, and what the outcome permits comes back into
 * the device for its next sync.
 */
#include "sync_device.h"

#include "core/sync/sync_setup.h"
#include "sync/caldav_sync.h"

#include <QUrl>

namespace denovka::test {

const RecordContext syncContext{SystemFormats::czech(), QDateTime(QDate(2027, 6, 15), QTime(12, 0, 0)),
                                QStringLiteral("Europe/Prague")};

SyncRecord task(const QString &name, const QString &text, const QString &when)
{
    return {RecordKind::Task, {name, text, when, QStringLiteral("8:30:00"), QStringLiteral("0")}};
}

SyncRecord anniversary(const QString &name, const QString &date)
{
    return {RecordKind::Anniversary, {name, name, date, QStringLiteral("0"), QStringLiteral("0")}};
}

SyncRecord plan(const QString &name, const QString &first, const QString &last)
{
    return {RecordKind::Plan, {name, name, first, last}};
}

SyncOutcome Device::syncWith(const QString &calendarUrl, const QString &password)
{
    SyncSetup setup;
    // Resolving "/" keeps scheme, host and port but drops the path, so a calendar reached through
    // a proxy gets the proxy as its server too.
    setup.server = QUrl(calendarUrl).resolved(QUrl(QStringLiteral("/"))).toString();
    setup.user = RadicaleServer::user();
    setup.calendar = calendarUrl;
    CaldavSync client;
    SyncOutcome outcome = client.sync({setup, password, state, {}, local, zoned});
    if (outcome.writable) {
        local = outcome.local;
    }
    // With stateUnchanged the state already held stays in place and the outcome's copy is not
    // read.
    if (outcome.writable && !outcome.stateUnchanged) {
        state = outcome.state;
    }
    return outcome;
}

QStringList Device::names() const
{
    QStringList out;
    for (const SyncRecord &record : local) {
        // An anniversary or a plan repeats its name in field 1, so Eva gives "Eva:Eva".
        out.append(record.name() + u':' + record.fields.value(1));
    }
    out.sort();
    return out;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace denovka::test
