#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>

namespace denovka {

struct DavReply
{
    int status = 0; // the HTTP status; 0 when no answer came
    QByteArray body;
    QString etag;
    QString networkError; // why no answer came
    bool answered() const { return status != 0; }
    bool ok() const { return status >= 200 && status < 300; }
};

// Blocking WebDAV requests to one server, each with the user's login. Certificates are checked as
// Qt checks them, and redirects stay on the same server, so the login goes nowhere else.
class DavClient final
{
public:
    DavClient(QString user, QString password);

    DavReply send(const QByteArray &verb, const QUrl &url, const QByteArray &body = {},
                  const QList<QPair<QByteArray, QByteArray>> &headers = {});

private:
    QNetworkAccessManager m_network;
    QByteArray m_authorization;
};

} // namespace denovka
