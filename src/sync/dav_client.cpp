#include "sync/dav_client.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace denovka {

namespace {

// A server answers a listing of a large calendar only once it has read it all, which a first
// request can take long for; a server that stays silent longer counts as gone.
constexpr int transferTimeoutMs = 120000;

} // namespace

DavClient::DavClient(QString user, QString password)
    : m_authorization("Basic " + (user + u':' + password).toUtf8().toBase64())
{
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

DavReply DavClient::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                         const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("Authorization", m_authorization);
    if (!body.isEmpty()) {
        request.setRawHeader("Content-Type",
                             verb == "PUT" ? QByteArrayLiteral("text/calendar; charset=utf-8")
                                           : QByteArrayLiteral("application/xml; charset=utf-8"));
    }
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // Deleted here, not later: a command-line sync runs no event loop that would delete it.
    const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    DavReply answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen()) {
        answer.body = reply->readAll();
    }
    answer.etag = QString::fromUtf8(reply->rawHeader("ETag"));
    if (!answer.answered()) {
        answer.networkError = reply->errorString();
    }
    return answer;
}

} // namespace denovka
