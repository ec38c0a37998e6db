#pragma once

#include <QNetworkRequest>

#include <memory>

class QNetworkReply;
class QTimer;
class QUrl;

// The rules every request to a server outside the company's form posts
// follows (the signing service, card payments, e-mail, item pictures, the
// e-invoicing requests): the application's trust context (SecureHttpClient),
// no redirect followed (a redirect is an answer of its own, so nothing
// follows it to another host) and a time limit of the caller's.
namespace OutsideServerRequest {

// Puts a request under those rules; idleLimitMs, when above 0, abandons it
// after that long without progress.
void prepare(QNetworkRequest& request, int idleLimitMs = 0);
// A request to url under those rules.
QNetworkRequest make(const QUrl& url, int idleLimitMs = 0);

// The whole time a reply may take: when limitMs pass before it finishes,
// the reply is aborted and timedOut set, so its finished handler tells a
// time-out from a network error. The timer belongs to the reply; stop it
// once the reply has finished.
struct Limit {
    QTimer* timer = nullptr;
    std::shared_ptr<bool> timedOut;
};
Limit limit(QNetworkReply* reply, int limitMs);

}  // namespace OutsideServerRequest
