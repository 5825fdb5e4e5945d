#include "sync/dav_response.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace denovka {

namespace {

const QString davNamespace = QStringLiteral("DAV:");
const QString caldavNamespace = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString calendarServerNamespace = QStringLiteral("http://calendarserver.org/ns/");

struct PropertyStat
{
    DavResource found;
    bool ok = false;
};

bool isOkStatus(const QString &status)
{
    const QStringList parts = status.simplified().split(u' ');
    return parts.size() >= 2 && parts[1].startsWith(u'2');
}

// Reads one <propstat> into `stat`, the reader standing on its start; `path` holds the elements
// open below it.
void readPropstat(QXmlStreamReader &xml, PropertyStat &stat)
{
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (path.isEmpty()) {
                return;
            }
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        const bool dav = xml.namespaceUri() == davNamespace;
        const bool caldav = xml.namespaceUri() == caldavNamespace;
        const QString parent = path.value(path.size() - 1);
        if (dav && name == u"status") {
            stat.ok = isOkStatus(xml.readElementText());
        } else if (dav && name == u"getetag") {
            stat.found.etag = xml.readElementText().trimmed();
        } else if (caldav && name == u"calendar-data") {
            stat.found.calendarData = xml.readElementText().toUtf8();
        } else if (dav && name == u"sync-token") {
            stat.found.syncToken = xml.readElementText().trimmed();
        } else if (xml.namespaceUri() == calendarServerNamespace && name == u"getctag") {
            stat.found.ctag = xml.readElementText().trimmed();
        } else if (dav && name == u"displayname") {
            stat.found.displayName = xml.readElementText().trimmed();
        } else if (dav && name == u"href" && parent == u"current-user-principal") {
            stat.found.principal = decodedHref(xml.readElementText().trimmed());
        } else if (dav && name == u"href" && parent == u"calendar-home-set") {
            stat.found.calendarHome = decodedHref(xml.readElementText().trimmed());
        } else if (caldav && name == u"calendar" && parent == u"resourcetype") {
            stat.found.isCalendar = true;
            xml.skipCurrentElement();
        } else if (caldav && name == u"comp" && parent == u"supported-calendar-component-set") {
            if (xml.attributes().value(QStringLiteral("name")).compare(u"VEVENT", Qt::CaseInsensitive) == 0) {
                stat.found.namesEvents = true;
            }
            stat.found.namesComponents = true;
            xml.skipCurrentElement();
        } else {
            path.append(name.toString());
        }
    }
}

void merge(DavResource &into, const DavResource &from)
{
    const auto take = [](QString &to, const QString &value) {
        if (!value.isEmpty()) {
            to = value;
        }
    };
    take(into.etag, from.etag);
    take(into.syncToken, from.syncToken);
    take(into.ctag, from.ctag);
    take(into.principal, from.principal);
    take(into.calendarHome, from.calendarHome);
    take(into.displayName, from.displayName);
    if (!from.calendarData.isEmpty()) {
        into.calendarData = from.calendarData;
    }
    into.isCalendar = into.isCalendar || from.isCalendar;
    into.namesComponents = into.namesComponents || from.namesComponents;
    into.namesEvents = into.namesEvents || from.namesEvents;
}

DavResource readResponse(QXmlStreamReader &xml)
{
    DavResource resource;
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == davNamespace && xml.name() == u"href") {
            resource.href = decodedHref(xml.readElementText().trimmed());
        } else if (xml.namespaceUri() == davNamespace && xml.name() == u"propstat") {
            PropertyStat stat;
            readPropstat(xml, stat);
            if (stat.ok) {
                merge(resource, stat.found);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return resource;
}

} // namespace

QList<DavResource> parseMultistatus(const QByteArray &body)
{
    QList<DavResource> resources;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || xml.namespaceUri() != davNamespace || xml.name() != u"multistatus") {
        return resources;
    }
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == davNamespace && xml.name() == u"response") {
            resources.append(readResponse(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        resources.clear();
    }
    return resources;
}

QString decodedHref(const QString &href)
{
    const QUrl url(href);
    return QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
}

} // namespace denovka
