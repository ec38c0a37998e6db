#include "data/data_source/remote/auth/direct_form_post.h"

#include "core/class/crud.h"
#include "core/class/secure_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

bool isConnectionError(QNetworkReply::NetworkError e) {
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

}  // namespace

namespace DirectFormPost {

void post(const QString& address, const QVariantMap& fields, int timeoutMs, QObject* receiver, Callback done) {
    if (!receiver) return;  // nobody to hand the answer to
    QPointer<QObject> guard(receiver);
    auto deliver = [guard, done](const DirectPostResult& r) {
        if (guard && done) done(r);
    };
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        DirectPostResult r;
        r.error = QStringLiteral("not a server address: ") + address;
        // Delivered later, like every other outcome, so callers see one order.
        QTimer::singleShot(0, receiver, [deliver, r] { deliver(r); });
        return;
    }
    auto* nam = new QNetworkAccessManager(receiver);
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    SecureHttpClient::prepare(req);
    QNetworkReply* reply = nam->post(req, Crud::encodeForm(fields));

    auto timedOut = std::make_shared<bool>(false);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(timeoutMs);

    QObject::connect(reply, &QNetworkReply::finished, nam, [reply, nam, timer, timedOut, timeoutMs, deliver] {
        timer->stop();
        DirectPostResult r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.httpStatus = status.isValid() ? status.toInt() : 0;
        if (*timedOut) {
            r.outcome = DirectPostResult::Outcome::Timeout;
            r.error = QStringLiteral("no reply within %1 ms").arg(timeoutMs);
        } else if (r.httpStatus != 0) {
            r.outcome = DirectPostResult::Outcome::Replied;
            r.body = reply->readAll();
        } else if (isConnectionError(reply->error())) {
            r.outcome = DirectPostResult::Outcome::NoConnection;
            r.error = reply->errorString();
        } else {
            r.outcome = DirectPostResult::Outcome::Failed;
            r.error = reply->errorString();
        }
        reply->deleteLater();
        nam->deleteLater();
        deliver(r);
    });
}

}  // namespace DirectFormPost
