#include "sync/caldav_sync.h"

#include "core/ical/event_patch.h"
#include "sync/dav_client.h"
#include "sync/dav_response.h"
#include "sync/secret_store.h"

#include <QSet>
#include <QUrl>

namespace denovka {

namespace {

// A few changed events are read in batches of a multiget, so that they cost few requests and no
// answer holds the whole calendar for them.
constexpr qsizetype fetchBatch = 200;

const QByteArray principalQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:current-user-principal/></d:prop></d:propfind>)");
const QByteArray homeQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><c:calendar-home-set/></d:prop></d:propfind>)");
const QByteArray calendarsQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:resourcetype/><d:displayname/><c:supported-calendar-component-set/></d:prop></d:propfind>)");
const QByteArray ctagQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:cs="http://calendarserver.org/ns/"><d:prop><cs:getctag/></d:prop></d:propfind>)");
const QByteArray tokenQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:sync-token/></d:prop></d:propfind>)");
const QByteArray tagsQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/></d:prop><c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VEVENT"/></c:comp-filter></c:filter></c:calendar-query>)");
const QByteArray eventsQuery = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/></d:prop><c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VEVENT"/></c:comp-filter></c:filter></c:calendar-query>)");

QByteArray multigetQuery(QList<QString>::const_iterator first, QList<QString>::const_iterator last, const QUrl &base)
{
    QByteArray body = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/></d:prop>)");
    for (auto it = first; it != last; ++it) {
        QUrl url = base;
        url.setPath(*it, QUrl::DecodedMode);
        body += "<d:href>" + url.path(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() + "</d:href>";
    }
    return body + "</c:calendar-multiget>";
}

QString failureText(const DavReply &reply, const QUrl &url)
{
    if (!reply.answered()) {
        return QStringLiteral("Server %1 není dostupný (%2).").arg(url.host(), reply.networkError);
    }
    if (reply.status == 401 || reply.status == 403) {
        return QStringLiteral("Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo.");
    }
    return QStringLiteral("Server odpověděl chybou %1.").arg(reply.status);
}

QSet<RecordKind> syncedKinds(const SyncSetup &setup)
{
    QSet<RecordKind> kinds;
    if (setup.tasks) {
        kinds.insert(RecordKind::Task);
    }
    if (setup.anniversaries) {
        kinds.insert(RecordKind::Anniversary);
    }
    if (setup.plans) {
        kinds.insert(RecordKind::Plan);
    }
    return kinds;
}

QString lastSegment(const QString &path)
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? path : parts.last();
}

// One run against one server; the first failure ends it with its text.
class Session
{
public:
    Session(const QString &address, const SyncSetup &setup, const QString &password)
        : m_base(address)
        , m_client(setup.user, password)
    { }

    QUrl at(const QString &path) const
    {
        QUrl url = m_base;
        url.setPath(path, QUrl::DecodedMode);
        url.setQuery(QString());
        url.setFragment(QString());
        return url;
    }

    std::optional<QList<DavResource>> query(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                                            const QByteArray &depth)
    {
        const DavReply reply = m_client.send(verb, url, body, {{"Depth", depth}});
        if (reply.status != 207) {
            error = reply.ok() ? QStringLiteral("Server %1 nerozumí kalendářům (CalDAV).").arg(url.host())
                               : failureText(reply, url);
            return std::nullopt;
        }
        return parseMultistatus(reply.body);
    }

    DavReply write(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                   const QList<QPair<QByteArray, QByteArray>> &headers)
    {
        return m_client.send(verb, url, body, headers);
    }

    QString error;

private:
    QUrl m_base;
    DavClient m_client;
};

std::variant<QList<CalendarInfo>, QString> findCalendars(Session &session, const QString &server)
{
    const QUrl start(server);
    const auto principal = session.query("PROPFIND", start, principalQuery, "0");
    if (!principal) {
        return session.error;
    }
    QString principalPath = start.path();
    for (const DavResource &resource : *principal) {
        if (!resource.principal.isEmpty()) {
            principalPath = resource.principal;
        }
    }
    const auto home = session.query("PROPFIND", session.at(principalPath), homeQuery, "0");
    if (!home) {
        return session.error;
    }
    QString homePath = principalPath;
    for (const DavResource &resource : *home) {
        if (!resource.calendarHome.isEmpty()) {
            homePath = resource.calendarHome;
        }
    }
    const auto calendars = session.query("PROPFIND", session.at(homePath), calendarsQuery, "1");
    if (!calendars) {
        return session.error;
    }
    QList<CalendarInfo> found;
    for (const DavResource &resource : *calendars) {
        if (resource.isCalendar && resource.holdsEvents()) {
            found.append({session.at(resource.href).toString(),
                          resource.displayName.isEmpty() ? lastSegment(resource.href) : resource.displayName});
        }
    }
    return found;
}

} // namespace

std::variant<QList<CalendarInfo>, QString> CaldavSync::discover(const SyncSetup &setup, const QString &password)
{
    if (const std::optional<QString> refused = refusedAddressReason(setup.server)) {
        return *refused;
    }
    Session session(setup.server, setup, password);
    return findCalendars(session, setup.server);
}

SyncOutcome CaldavSync::sync(const SyncRequest &request)
{
    SyncOutcome outcome;
    const SyncSetup &setup = request.setup;
    QString calendarUrl = setup.calendar;
    if (const std::optional<QString> refused =
            refusedAddressReason(calendarUrl.isEmpty() ? setup.server : calendarUrl)) {
        outcome.error = *refused;
        return outcome;
    }
    Session session(calendarUrl.isEmpty() ? setup.server : calendarUrl, setup, request.password);
    if (calendarUrl.isEmpty()) {
        const auto calendars = findCalendars(session, setup.server);
        if (const QString *error = std::get_if<QString>(&calendars)) {
            outcome.error = *error;
            return outcome;
        }
        const auto &found = std::get<QList<CalendarInfo>>(calendars);
        if (found.isEmpty()) {
            outcome.error = QStringLiteral("Na serveru není žádný kalendář.");
            return outcome;
        }
        calendarUrl = found.first().url;
    }
    const QUrl calendar(calendarUrl);
    QString calendarPath = QUrl::fromPercentEncoding(calendar.path(QUrl::FullyEncoded).toUtf8());
    if (!calendarPath.endsWith(u'/')) {
        calendarPath += u'/';
    }
    // The cheapest answer that says whether anything changed there: the getctag, which a server
    // such as Radicale gives for a third less work than the sync-token; the sync-token where it
    // has none.
    const auto ctag = session.query("PROPFIND", session.at(calendarPath), ctagQuery, "0");
    if (!ctag) {
        outcome.error = session.error;
        return outcome;
    }
    QString serverTag;
    if (!ctag->isEmpty() && !ctag->first().ctag.isEmpty()) {
        serverTag = QStringLiteral("ctag ") + ctag->first().ctag;
    } else {
        const auto token = session.query("PROPFIND", session.at(calendarPath), tokenQuery, "0");
        if (!token) {
            outcome.error = session.error;
            return outcome;
        }
        if (!token->isEmpty() && !token->first().syncToken.isEmpty()) {
            serverTag = QStringLiteral("sync-token ") + token->first().syncToken;
        }
    }
    const QSet<RecordKind> kinds = syncedKinds(setup);
    const SyncState &head = request.state;
    if (!serverTag.isEmpty() && head.calendarUrl == calendarUrl && head.calendarTag == serverTag &&
        head.recordsDigest == recordsDigest(request.local, kinds)) {
        // Nothing changed there, nor here since the last sync: nothing to match, send or write.
        outcome.writable = true;
        outcome.stateUnchanged = true;
        outcome.local = request.local;
        outcome.report.unsynced = head.unsynced;
        return outcome;
    }
    SyncState state = request.state;
    if (request.readState) {
        SyncStateLoad load = request.readState();
        if (!load.error.isEmpty()) {
            outcome.error = load.error;
            return outcome;
        }
        outcome.stateNotice = load.message;
        state = std::move(load.state);
    }
    if (state.calendarUrl != calendarUrl) {
        // Another calendar: what was synced with the old one says nothing about this one.
        state = SyncState{calendarUrl, {}, {}, {}, {}};
    }

    QHash<QString, QString> tags;
    QHash<QString, ServerEvent> fetched;
    if (!serverTag.isEmpty() && serverTag == state.calendarTag) {
        // Nothing changed there since the last sync: its tags are the ones the state holds.
        for (const SyncEntry &entry : state.entries) {
            tags.insert(entry.href, entry.etag);
        }
    } else {
        const auto listing = session.query("REPORT", session.at(calendarPath), tagsQuery, "1");
        if (!listing) {
            outcome.error = session.error;
            return outcome;
        }
        for (const DavResource &resource : *listing) {
            if (resource.href != calendarPath) {
                tags.insert(resource.href, resource.etag);
            }
        }
        const QStringList wanted = hrefsToFetch(state, tags);
        // Most of a large calendar to read (a first sync, a damaged state) is one calendar-query
        // with the events: a server such as Xandikos finds each href of a multiget by going
        // through the whole calendar, which makes batches of a large one take hours.
        const bool readAll = wanted.size() > fetchBatch && wanted.size() * 2 > tags.size();
        const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());
        for (qsizetype first = 0; first < wanted.size(); first += readAll ? wanted.size() : fetchBatch) {
            const auto from = wanted.cbegin() + first;
            const auto to = wanted.cbegin() + std::min(wanted.size(), first + fetchBatch);
            const auto events = session.query("REPORT", session.at(calendarPath),
                                              readAll ? eventsQuery : multigetQuery(from, to, calendar), "1");
            if (!events) {
                outcome.error = session.error;
                return outcome;
            }
            for (const DavResource &resource : *events) {
                if (readAll && !wantedSet.contains(resource.href)) {
                    continue;
                }
                CalendarRead read = m_codec.read(resource.calendarData, request.context.timeZoneId);
                CalendarEvent event;
                if (!read.ok() || read.data.events.isEmpty()) {
                    event.summary = lastSegment(resource.href);
                    event.problems = {read.ok() ? QStringLiteral("žádná událost") : read.error};
                } else {
                    event = std::move(read.data.events.first());
                    if (read.data.events.size() > 1) {
                        event.problems.append(QStringLiteral("výjimky z opakování"));
                    }
                }
                fetched.insert(resource.href, {resource.etag, std::move(event)});
            }
        }
    }

    SyncPlan plan = planSync({state, request.local, tags, fetched, kinds, calendarPath, request.context});

    bool wrote = false;
    bool reachable = true;
    const auto attempt = [&](const QByteArray &verb, const QString &href, const QByteArray &body,
                             const QList<QPair<QByteArray, QByteArray>> &headers) -> std::optional<DavReply> {
        if (!reachable) {
            ++plan.report.failed;
            return std::nullopt;
        }
        const DavReply reply = session.write(verb, session.at(href), body, headers);
        wrote = wrote || verb != "GET";
        if (!reply.answered()) {
            reachable = false;
            outcome.error = failureText(reply, calendar);
        }
        if (!reply.ok() && !(verb == "DELETE" && reply.status == 404)) {
            ++plan.report.failed;
            return std::nullopt;
        }
        return reply;
    };
    for (const Upload &upload : plan.uploads) {
        CalendarData data;
        data.timeZoneId = request.context.timeZoneId;
        data.stamp = request.context.now;
        data.events = {upload.event};
        QByteArray body = m_codec.write(data);
        if (upload.synced && !upload.ifMatch.isEmpty()) {
            // A changed record goes over the server's event as it is now, so that what other
            // clients put in it stays; one changed there meanwhile waits for the next sync.
            const auto current = attempt("GET", upload.href, {}, {});
            if (!current) {
                continue;
            }
            if (!current->etag.isEmpty() && current->etag != upload.ifMatch) {
                ++plan.report.failed;
                continue;
            }
            body = patchedEvent({current->body, body, *upload.synced, upload.event});
        }
        const QPair<QByteArray, QByteArray> condition = upload.ifMatch.isEmpty()
            ? qMakePair(QByteArrayLiteral("If-None-Match"), QByteArrayLiteral("*"))
            : qMakePair(QByteArrayLiteral("If-Match"), upload.ifMatch.toUtf8());
        if (const auto reply = attempt("PUT", upload.href, body, {condition})) {
            uploaded(plan.state, upload, reply->etag);
            ++plan.report.sent;
        }
    }
    for (const Removal &removal : plan.removals) {
        if (attempt("DELETE", removal.href, {}, {{"If-Match", removal.etag.toUtf8()}})) {
            removed(plan.state, removal);
            ++plan.report.removedThere;
        }
    }
    // The tag read before the listing stands for what the listing saw; after writes of our own
    // the next sync lists the tags again rather than trust a tag that may cover others' changes.
    plan.state.calendarTag = wrote ? QString() : serverTag;
    plan.state.recordsDigest = recordsDigest(plan.local, kinds);
    plan.state.unsynced = plan.report.unsynced;
    outcome.writable = true;
    outcome.localChanged = plan.localChanged;
    outcome.local = std::move(plan.local);
    outcome.state = std::move(plan.state);
    outcome.report = std::move(plan.report);
    return outcome;
}

void CaldavSync::readPassword(const SyncSetup &setup, std::function<void(const SecretRead &)> done)
{
    readSecret(setup, std::move(done));
}

void CaldavSync::storePassword(const SyncSetup &setup, const QString &password, std::function<void(bool stored)> done)
{
    storeSecret(setup, password, std::move(done));
}

} // namespace denovka
