#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace denovka {

// One <response> of a WebDAV multistatus, in the properties this program asks for; only the
// properties the server found (status 200) are filled.
struct DavResource
{
    QString href; // decoded path
    QString etag;
    QByteArray calendarData;
    QString syncToken;
    QString ctag; // CalendarServer's getctag
    QString principal; // current-user-principal, decoded path
    QString calendarHome; // calendar-home-set, decoded path
    QString displayName;
    bool isCalendar = false;
    // What supported-calendar-component-set named: a calendar that names nothing holds events too.
    bool namesComponents = false;
    bool namesEvents = false;

    bool holdsEvents() const { return !namesComponents || namesEvents; }
};

// The responses of a multistatus body; nothing for a body that is not one.
QList<DavResource> parseMultistatus(const QByteArray &body);

// A path as the server may write it, percent-encoded or not, in one decoded form.
QString decodedHref(const QString &href);

} // namespace denovka
