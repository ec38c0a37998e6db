#include "data/data_source/remote/company_info/company_info_remote.h"

#include "core/class/crud.h"
#include "core/class/secure_http_client.h"
#include "core/constant/app_link.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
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
    if (!receiver) return;
    if (!address.isValid() || address.scheme().isEmpty() || address.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [deliver, url] {
            deliver({0, {}, QStringLiteral("not a server address: ") + url});
        });
        return;
    }
    auto* nam = new QNetworkAccessManager(receiver);
    QNetworkRequest request(address);
    // A redirect is an answer of its own: nothing follows it to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    SecureHttpClient::prepare(request);
    QNetworkReply* reply = nam->get(request);
    auto why = std::make_shared<QString>();
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    QObject::connect(idle, &QTimer::timeout, reply, [reply, why, idleMs] {
        if (why->isEmpty()) *why = QStringLiteral("no progress for %1 ms").arg(idleMs);
        reply->abort();
    });
    QObject::connect(overall, &QTimer::timeout, reply, [reply, why, overallMs] {
        if (why->isEmpty()) *why = QStringLiteral("not finished within %1 ms").arg(overallMs);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, idle, [idle, idleMs] { idle->start(idleMs); });
    idle->start(idleMs);
    overall->start(overallMs);
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, nam, idle, overall, why, deliver] {
        idle->stop();
        overall->stop();
        CompanyGetResult r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.status = status.isValid() ? status.toInt() : 0;
        if (!why->isEmpty()) {
            r.status = 0;
            r.error = *why;
        } else if (r.status == 0) {
            r.error = reply->errorString();
        } else {
            r.body = reply->readAll();
        }
        reply->deleteLater();
        nam->deleteLater();
        deliver(r);
    });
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
        if (obj.value(QStringLiteral("status")).toString() != QLatin1String("success") || data.isEmpty()) {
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
    const QString url = AppLink::imageLogo() + QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(logoName));
    get(url, receiver, [done](const CompanyGetResult& r) {
        if (r.ok()) done(r.body, QString());
        else done({}, r.error.isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : r.error);
    });
}
