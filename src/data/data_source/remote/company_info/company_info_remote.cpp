/*
 * Runs plain GET requests against the company server and turns each reply into a status, a body or
 * an error text. The record read and the logo read both go through get, and the StoreReply
 * overload wraps the record read in turn, so the time limits and the check that the receiver still
 * lives sit in one place. Results come through callbacks, which are dropped once the receiver is
 * gone.
 */
#include "data/data_source/remote/company_info/company_info_remote.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

void CompanyInfoRemote::get(const QString& url, QObject* receiver, GetDone done) {
    const Crud* crud = Crud::get();
    const int idleMs = crud ? crud->timeoutMs() : Crud::kDefaultTimeoutMs;
    const int overallMs = crud ? crud->overallLimitMs() : Crud::kDefaultOverallLimitMs;
    QPointer<QObject> guard(receiver);
    auto deliver = [guard, done](const CompanyGetResult& r) {
        if (guard && done) done(r);
    };
    const QUrl address(url);
    // With a null receiver nothing is sent and done is not called.
    if (!receiver) return;
    if (!address.isValid() || address.scheme().isEmpty() || address.host().isEmpty()) {
        // The zero timer leaves the refusal to the event loop, so done does not run before get has
        // returned. An address such as "shop/view" has neither scheme nor host and ends here.
        QTimer::singleShot(0, receiver, [deliver, url] {
            deliver({0, {}, QStringLiteral("not a server address: ") + url});
        });
        return;
    }
    Crud::Request request;
    request.url = address;
    request.method = QByteArrayLiteral("GET");
    Crud::sendRequest(request, idleMs, receiver, [deliver](QNetworkReply* reply, bool timedOut) {
        CompanyGetResult r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.status = status.isValid() ? status.toInt() : 0;
        if (timedOut) {
            // A reply cut off by the limit may already carry a status, say 200 with half a body.
            // Setting it back to 0 and leaving the body unread keeps such a reply from passing as
            // an answer.
            r.status = 0;
            r.error = Crud::timeLimitText(reply);
        } else if (r.status == 0) {
            // Only a reply with no status becomes an error. A 404 or 500 keeps its status and body
            // with error empty, so callers have to test the status as well.
            r.error = reply->errorString();
        } else {
            r.body = reply->readAll();
        }
        deliver(r);
    }, overallMs);
}

void CompanyInfoRemote::viewCompanyInfo(QObject* receiver, InfoDone done) {
    get(AppLink::companyInfoView(), receiver, [done](const CompanyGetResult& r) {
        if (!r.error.isEmpty()) {
            done(std::nullopt, r.error);
            return;
        }
        if (r.status != 200) {
            done(std::nullopt, QStringLiteral("HTTP %1").arg(r.status));
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(r.body)).toUtf8(), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            done(std::nullopt, QStringLiteral("invalid JSON: ") + err.errorString());
            return;
        }
        const QJsonObject obj = doc.object();
        const QJsonArray data = obj.value(QStringLiteral("data")).toArray();
        // An empty data list is turned away even when the status is a success, because
        // data.first() below needs at least one element.
        if (!CrudOutcome::succeeded(obj) || data.isEmpty()) {
            done(std::nullopt, QStringLiteral("no company information in the answer"));
            return;
        }
        done(CompanyInfoModel::fromJson(data.first().toObject().toVariantMap()), QString());
    });
}

void CompanyInfoRemote::loadLogo(const QString& logoName, QObject* receiver, LogoDone done) {
    if (logoName.isEmpty()) {
        if (!receiver) return;
        QPointer<QObject> guard(receiver);
        QTimer::singleShot(0, receiver, [guard, done] {
            if (guard && done) done({}, QStringLiteral("no logo"));
        });
        return;
    }
    // The name is encoded as a single path segment: "my logo.png" becomes "my%20logo.png", and a
    // slash inside a name becomes "%2F" and does not start a new segment.
    const QString url = AppLink::imageLogo() + QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(logoName));
    get(url, receiver, [done](const CompanyGetResult& r) {
        if (r.ok()) done(r.body, QString());
        else done({}, r.error.isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : r.error);
    });
}

void CompanyInfoRemote::viewCompanyInfo(StoreReply<CompanyInfoModel> reply) {
    viewCompanyInfo(reply.receiver(), [reply](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!info) {
            Console::print(QStringLiteral("⚠️ company information: ") + error);
            reply(StoreAnswer<CompanyInfoModel>::unreachable(StatusRequest::serverFailure, error));
            return;
        }
        reply(StoreAnswer<CompanyInfoModel>::done(*info));
    });
}
