/*
 * Sends one form through Crud::sendForm and sorts what came back into a DirectPostResult. A
 * time-out is tested first, then an HTTP status, then the kind of network error, so each request
 * ends in one outcome. Answers go through one guarded lambda.
 */
#include "data/data_source/remote/auth/direct_form_post.h"

#include "core/class/crud.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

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

void post(const QString& address, const QVariantMap& fields, int timeoutMs, QObject* receiver, Callback done,
          int overallMs) {
    if (!receiver) return;  // nobody to hand the answer to
    // Becomes null when the receiver is destroyed, so deliver drops a late answer instead of
    // calling into a dead object.
    QPointer<QObject> guard(receiver);
    auto deliver = [guard, done](const DirectPostResult& r) {
        if (guard && done) done(r);
    };
    const QUrl url(address);
    // QUrl takes relative text such as "server/login" as valid, so the scheme and the host are
    // tested as well. The outcome then keeps its default, Failed.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        DirectPostResult r;
        r.error = QStringLiteral("not a server address: ") + address;
        // Delivered later, like every other outcome, so callers see one order.
        QTimer::singleShot(0, receiver, [deliver, r] { deliver(r); });
        return;
    }
    Crud::sendForm(url, fields, timeoutMs, receiver, [deliver](QNetworkReply* reply, bool timedOut) {
        DirectPostResult r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.httpStatus = status.isValid() ? status.toInt() : 0;
        if (timedOut) {
            r.outcome = DirectPostResult::Outcome::Timeout;
            // Qt also sets a network error for codes such as 404 or 500, so the status is looked
            // at before the error: with a code the body is kept for the caller, and 0 means that
            // no HTTP answer came.
            r.error = QStringLiteral("no reply: ") + Crud::timeLimitText(reply);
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
        deliver(r);
    }, overallMs);
}

}  // namespace DirectFormPost
