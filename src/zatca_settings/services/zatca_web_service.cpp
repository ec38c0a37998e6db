#include "zatca_settings/services/zatca_web_service.h"

#include "core/class/crud.h"
#include "core/class/outside_server_request.h"
#include "core/functions/json_read.h"
#include "core/constant/app_link.h"
#include "core/services/app_end.h"
#include "core/functions/json_read.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QCoreApplication>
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

ZatcaWebService::Limits& zatcaWebLimits() {
    static ZatcaWebService::Limits limits;
    return limits;
}

// A failure to reach the server as the request's own error map.
using FailureMap = std::function<QVariantMap(const QString& why)>;

FailureMap failureWithDetail(const QString& message) {
    return [message](const QString& why) { return ZatcaWebService::zatcaError(message, QStringLiteral("detail"), why); };
}

QVariantMap failureAsMessage(const QString& why) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), why}};
}

enum class ZatcaVerb { Get, PostForm, PostJson };

// One client for these requests, made at the first request and gone at the
// start of the application's end. A request never belongs to its receiver: a page that closes
// (and deletes its children first) only drops the answer.
QNetworkAccessManager* zatcaWebNetwork() {
    static QPointer<QNetworkAccessManager> network;
    if (!network) network = new QNetworkAccessManager(AppEnd::owner());
    return network;
}

// What a request came to: the reply when the server answered in time, else
// nothing and the reason.
using ReplyRead = std::function<void(QNetworkReply* answered, const QString& why)>;

void zatcaRequest(const QString& address, ZatcaVerb verb, const QByteArray& body, int limitMs, QObject* receiver,
                  ReplyRead read) {
    if (!receiver) return;
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [read] { read(nullptr, QStringLiteral("no server address")); });
        return;
    }
    QNetworkAccessManager* nam = zatcaWebNetwork();
    QNetworkRequest request = OutsideServerRequest::make(url);
    QNetworkReply* reply = nullptr;
    switch (verb) {
    case ZatcaVerb::Get:
        reply = nam->get(request);
        break;
    case ZatcaVerb::PostForm:
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        reply = nam->post(request, body);
        break;
    case ZatcaVerb::PostJson:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        reply = nam->post(request, body);
        break;
    }
    const OutsideServerRequest::Limit replyLimit = OutsideServerRequest::limit(reply, limitMs);
    QTimer* limit = replyLimit.timer;
    const std::shared_ptr<bool> timedOut = replyLimit.timedOut;
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, limit, timedOut, read] {
        limit->stop();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (*timedOut || !answered) read(nullptr, *timedOut ? QStringLiteral("timed out") : reply->errorString());
        else read(reply, QString());
    });
}

void zatcaSend(const QString& address, ZatcaVerb verb, const QByteArray& body, int limitMs, QObject* receiver,
               const FailureMap& failure, ZatcaWebService::Done done) {
    zatcaRequest(address, verb, body, limitMs, receiver, [failure, done](QNetworkReply* reply, const QString& why) {
        const QVariantMap answer = reply ? ZatcaWebService::_decode(reply->readAll()) : failure(why);
        if (done) done(answer);
    });
}

}  // namespace

ZatcaWebService::Limits ZatcaWebService::limits() { return zatcaWebLimits(); }
void ZatcaWebService::setLimitsForTesting(const Limits& limits) { zatcaWebLimits() = limits; }
void ZatcaWebService::setRenewLimitForTesting(int ms) { zatcaWebLimits().renewMs = ms; }
void ZatcaWebService::setGetSettingsTimeoutMs(int ms) { zatcaWebLimits().getSettingsMs = ms; }

QByteArray ZatcaWebService::submissionBody(const Submission& s) {
    Crud::FormFields fields{
        {QStringLiteral("invoiceId"), s.invoiceId},
        {QStringLiteral("invoiceType"), s.invoiceType},
        {QStringLiteral("netAmount"), JsonRead::realText(s.netAmount)},
        {QStringLiteral("vatAmount"), JsonRead::realText(s.vatAmount)},
        {QStringLiteral("items"),
         QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(s.items)).toJson(QJsonDocument::Compact))}};
    if (s.customerName) fields.append({QStringLiteral("customerName"), *s.customerName});
    if (s.customerVatNumber) fields.append({QStringLiteral("customerVatNumber"), *s.customerVatNumber});
    if (s.customerStreet) fields.append({QStringLiteral("customerStreet"), *s.customerStreet});
    return Crud::encodeFormInOrder(fields);
}

QByteArray ZatcaWebService::invoicesListBody() {
    return Crud::encodeFormInOrder({{QStringLiteral("status"), QStringLiteral("all")}, {QStringLiteral("limit"), QStringLiteral("500")}});
}

QByteArray ZatcaWebService::onboardingBody(const ZatcaOnboardingRequest& request, bool confirmReactivate) {
    // The signing service's body, members in its order, with the flag last.
    QByteArray body = ZatcaServerService::onboardingBody(request);
    body.chop(1);
    body += confirmReactivate ? ",\"confirmReactivate\":true}" : ",\"confirmReactivate\":false}";
    return body;
}

void ZatcaWebService::getSettings(QObject* receiver, Done done) {
    zatcaSend(AppLink::zatcaGetSettings(), ZatcaVerb::Get, {}, zatcaWebLimits().getSettingsMs, receiver,
              failureWithDetail(QStringLiteral("تعذّر الاتصال")), std::move(done));
}

void ZatcaWebService::signAndSubmit(const Submission& invoice, QObject* receiver, Done done) {
    zatcaSend(AppLink::zatcaSignAndSubmit(), ZatcaVerb::PostForm, submissionBody(invoice), zatcaWebLimits().signAndSubmitMs,
              receiver, failureWithDetail(QStringLiteral("تعذّر إرسال الفاتورة")), std::move(done));
}

void ZatcaWebService::getInvoicesList(QObject* receiver, Done done) {
    zatcaSend(AppLink::zatcaInvoicesList(), ZatcaVerb::PostForm, invoicesListBody(), zatcaWebLimits().invoicesListMs, receiver,
              failureWithDetail(QStringLiteral("تعذّر جلب الفواتير")), std::move(done));
}

void ZatcaWebService::runOnboarding(const ZatcaOnboardingRequest& request, bool confirmReactivate, QObject* receiver, Done done) {
    zatcaSend(AppLink::zatcaOnboarding(), ZatcaVerb::PostJson, onboardingBody(request, confirmReactivate),
              zatcaWebLimits().onboardingMs, receiver, failureAsMessage, std::move(done));
}

void ZatcaWebService::renewCertificate(const QString& otp, QObject* receiver, Done done) {
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("otp"), otp}}).toJson(QJsonDocument::Compact);
    zatcaSend(AppLink::zatcaRenew(), ZatcaVerb::PostJson, body, zatcaWebLimits().renewMs, receiver, failureAsMessage,
              std::move(done));
}

void ZatcaWebService::getCertificate(const QString& user, const QString& password, QObject* receiver,
                                     CertificateDone done) {
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("userName"), user}, {QStringLiteral("password"), password}})
            .toJson(QJsonDocument::Compact);
    zatcaRequest(AppLink::zatcaGetCertificate(), ZatcaVerb::PostJson, body, zatcaWebLimits().getCertificateMs, receiver,
                 [done](QNetworkReply* reply, const QString&) {
                     QJsonParseError err{};
                     const QJsonDocument doc = reply ? QJsonDocument::fromJson(reply->readAll(), &err) : QJsonDocument();
                     if (!reply || err.error != QJsonParseError::NoError || !doc.isObject()) done(std::nullopt);
                     else done(doc.object());
                 });
}

void ZatcaWebService::signAndSubmit(const SubmitInput& in, QObject* receiver, Done done) {
    if (!receiver) return;
    const QUrl url(AppLink::zatcaSignAndSubmit());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QTimer::singleShot(0, receiver, [done] {
            if (done) done(ZatcaWebService::zatcaError(QStringLiteral("تعذّر الاتصال"), QStringLiteral("detail"), QStringLiteral("no server address")));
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
            answer = ZatcaWebService::zatcaError(QStringLiteral("تعذّر الاتصال"), QStringLiteral("detail"),
                                timedOut ? Crud::timeLimitText(reply) : reply->errorString());
        else
            answer = _decode(Crud::jsonBytes(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()));
        if (done) done(answer);
    }, kSubmitLimitMs);
}
