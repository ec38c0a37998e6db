#include "core/class/outside_server_request.h"

#include "core/class/secure_http_client.h"

#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace OutsideServerRequest {

void prepare(QNetworkRequest& request, int idleLimitMs) {
    SecureHttpClient::prepare(request);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (idleLimitMs > 0) request.setTransferTimeout(idleLimitMs);
}

QNetworkRequest make(const QUrl& url, int idleLimitMs) {
    QNetworkRequest request(url);
    prepare(request, idleLimitMs);
    return request;
}

Limit limit(QNetworkReply* reply, int limitMs) {
    Limit l{new QTimer(reply), std::make_shared<bool>(false)};
    l.timer->setSingleShot(true);
    QObject::connect(l.timer, &QTimer::timeout, reply, [reply, timedOut = l.timedOut] {
        *timedOut = true;
        reply->abort();
    });
    l.timer->start(limitMs);
    return l;
}

}  // namespace OutsideServerRequest
