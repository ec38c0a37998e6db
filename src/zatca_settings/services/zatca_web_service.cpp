#include "zatca_settings/services/zatca_web_service.h"

#include "core/class/crud.h"
#include "core/class/secure_http_client.h"
#include "data/model/json_read.h"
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

#include <memory>

namespace {

int& zatcaGetLimitMs() {
    static int ms = 30000;
    return ms;
}

QVariantMap zatcaError(const QString& message, const QString& key, const QVariant& value) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}, {key, value}};
}

}  // namespace

namespace {
int& zatcaRenewLimitMs() {
    static int ms = ZatcaWebService::kRenewLimitMs;
    return ms;
}
}  // namespace

void ZatcaWebService::setRenewLimitForTesting(int ms) { zatcaRenewLimitMs() = ms; }

void ZatcaWebService::renewCertificate(const QString& otp, QObject* receiver, Done done) {
    if (!receiver) return;
    const QUrl url(AppLink::zatcaRenew());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [done] {
            if (done) done({{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), QStringLiteral("no server address")}});
        });
        return;
    }
    auto* nam = new QNetworkAccessManager(receiver);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    SecureHttpClient::prepare(request);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("otp"), otp}}).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = nam->post(request, body);
    auto timedOut = std::make_shared<bool>(false);
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    limit->start(zatcaRenewLimitMs());
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, nam, limit, timedOut, done] {
        limit->stop();
        QVariantMap answer;
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (*timedOut || !answered)
            answer = {{QStringLiteral("status"), QStringLiteral("error")},
                      {QStringLiteral("message"), *timedOut ? QStringLiteral("timed out") : reply->errorString()}};
        else
            answer = _decode(reply->readAll());
        reply->deleteLater();
        nam->deleteLater();
        if (done) done(answer);
    });
}

int ZatcaWebService::getSettingsTimeoutMs() { return zatcaGetLimitMs(); }
void ZatcaWebService::setGetSettingsTimeoutMs(int ms) { zatcaGetLimitMs() = ms; }

QVariantMap ZatcaWebService::_decode(const QByteArray& body) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    const QString raw = QString::fromUtf8(body);
    if (err.error != QJsonParseError::NoError) {
        // Qt reads only an object or an array at the top; a lone JSON value
        // ("null", 5, "text") is still JSON, only not the expected object.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &err);
        const bool lone = err.error == QJsonParseError::NoError && wrapped.array().size() == 1;
        return zatcaError(lone ? QStringLiteral("رد غير متوقع") : QStringLiteral("رد غير صالح"), QStringLiteral("raw"), raw);
    }
    if (!doc.isObject()) return zatcaError(QStringLiteral("رد غير متوقع"), QStringLiteral("raw"), raw);
    return doc.object().toVariantMap();
}

void ZatcaWebService::getSettings(QObject* receiver, Done done) {
    if (!receiver) return;
    const QString notReached = QStringLiteral("تعذّر الاتصال");
    const QUrl url(AppLink::zatcaGetSettings());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [done, notReached] {
            if (done) done(zatcaError(notReached, QStringLiteral("detail"), QStringLiteral("no server address")));
        });
        return;
    }
    auto* nam = new QNetworkAccessManager(receiver);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    SecureHttpClient::prepare(request);
    QNetworkReply* reply = nam->get(request);
    auto timedOut = std::make_shared<bool>(false);
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    limit->start(zatcaGetLimitMs());
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, nam, limit, timedOut, done, notReached] {
        limit->stop();
        QVariantMap answer;
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (*timedOut || !answered)
            answer = zatcaError(notReached, QStringLiteral("detail"),
                                *timedOut ? QStringLiteral("timed out") : reply->errorString());
        else
            answer = _decode(reply->readAll());
        reply->deleteLater();
        nam->deleteLater();
        if (done) done(answer);
    });
}

void ZatcaWebService::signAndSubmit(const SubmitInput& in, QObject* receiver, Done done) {
    if (!receiver) return;
    const QUrl url(AppLink::zatcaSignAndSubmit());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [done] {
            if (done) done(zatcaError(QStringLiteral("تعذّر الاتصال"), QStringLiteral("detail"), QStringLiteral("no server address")));
        });
        return;
    }
    Crud::FormFields fields{{QStringLiteral("invoiceId"), in.invoiceId},
                            {QStringLiteral("invoiceType"), in.invoiceType},
                            {QStringLiteral("netAmount"), JsonRead::realText(in.netAmount)},
                            {QStringLiteral("vatAmount"), JsonRead::realText(in.vatAmount)},
                            {QStringLiteral("items"), QString::fromUtf8(in.itemsJson)}};
    if (in.invoiceType == QLatin1String("standard")) {
        fields.append({QStringLiteral("customerName"), in.customerName});
        fields.append({QStringLiteral("customerVatNumber"), in.customerVatNumber});
        fields.append({QStringLiteral("customerStreet"), in.customerStreet});
    }
    Crud::sendFormInOrder(url, fields, kSubmitLimitMs, receiver, [done](QNetworkReply* reply, bool timedOut) {
        QVariantMap answer;
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (timedOut || !answered)
            answer = zatcaError(QStringLiteral("تعذّر الاتصال"), QStringLiteral("detail"),
                                timedOut ? Crud::timeLimitText(reply) : reply->errorString());
        else
            answer = _decode(Crud::jsonBytes(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()));
        if (done) done(answer);
    }, kSubmitLimitMs);
}
