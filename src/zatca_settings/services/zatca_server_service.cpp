#include "zatca_settings/services/zatca_server_service.h"

#include "core/localization/my_translation.h"
#include "core/services/app_end.h"
#include "data/data_source/remote/auth/vendor_cloud_data.h"
#include "zatca_settings/models/zatca_row_columns.h"
#include "core/class/outside_server_request.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

int g_signLimitMs = ZatcaServerService::kSignLimitMs;
int g_onboardingLimitMs = ZatcaServerService::kOnboardingLimitMs;

QNetworkAccessManager* signingNetwork() {
    // Made at the first request (never during static initialisation), gone
    // at the start of the application's end.
    static QPointer<QNetworkAccessManager> network;
    if (!network) network = new QNetworkAccessManager(AppEnd::owner());
    return network;
}

// Writes `"key":value` pairs in the order given (Qt's objects sort members).
class OrderedJson {
public:
    OrderedJson& text(const char* key, const QString& value) { return raw(key, literal(QJsonValue(value))); }
    OrderedJson& number(const char* key, double value) { return raw(key, literal(QJsonValue(value))); }
    OrderedJson& integer(const char* key, qint64 value) { return raw(key, QByteArray::number(value)); }
    OrderedJson& array(const char* key, const QVariantList& values) {
        return raw(key, QJsonDocument(QJsonArray::fromVariantList(values)).toJson(QJsonDocument::Compact));
    }
    // The settings' texts under their column names, in the order given; an absent one as "".
    OrderedJson& texts(const ZatcaSettings& s, std::initializer_list<ZatcaRow::TextColumn<ZatcaSettings>> columns) {
        for (const ZatcaRow::TextColumn<ZatcaSettings>& c : columns) text(c.key, (s.*c.member).value_or(QString()));
        return *this;
    }
    QByteArray done() const { return "{" + m_body + "}"; }

private:
    static QByteArray literal(const QJsonValue& v) {
        const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    }
    OrderedJson& raw(const char* key, const QByteArray& value) {
        if (!m_body.isEmpty()) m_body += ',';
        m_body += '"' + QByteArray(key) + "\":" + value;
        return *this;
    }
    QByteArray m_body;
};

// The seller as every request names it, and its address.
const std::initializer_list<ZatcaRow::TextColumn<ZatcaSettings>> kSellerNames = {
    {"companyNameAr", &ZatcaSettings::companyNameAr},
    {"companyNameEn", &ZatcaSettings::companyNameEn},
    {"vatNumber", &ZatcaSettings::vatNumber},
    {"crn", &ZatcaSettings::crn},
};
const std::initializer_list<ZatcaRow::TextColumn<ZatcaSettings>> kSellerAddress = {
    {"buildingNumber", &ZatcaSettings::buildingNumber},
    {"streetName", &ZatcaSettings::streetName},
    {"district", &ZatcaSettings::district},
    {"city", &ZatcaSettings::city},
    {"postalCode", &ZatcaSettings::postalCode},
};

bool signingInArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

}  // namespace

void ZatcaServerService::setTimeLimitsForTesting(int signMs, int onboardingMs) {
    g_signLimitMs = signMs;
    g_onboardingLimitMs = onboardingMs;
}


QString ZatcaServerService::baseUrl() { return VendorCloudData::baseUrl(); }

QByteArray ZatcaServerService::signBody(const ZatcaSignRequest& r, const ZatcaSettings& s) {
    OrderedJson j;
    j.text("invoiceId", r.invoiceId)
        .text("invoiceType", r.invoiceType)
        .number("netAmount", r.netAmount)
        .number("vatAmount", r.vatAmount)
        .array("items", SaleLine::listToJson(r.items))
        .integer("icv", r.icv)
        .text("pih", r.pih)
        .texts(s, {{"certificatePem", &ZatcaSettings::certificatePem},
                   {"privateKeyPem", &ZatcaSettings::privateKeyPem},
                   {"productionSecret", &ZatcaSettings::productionSecret}})
        .text("environment", s.environment)
        .texts(s, kSellerNames)
        .texts(s, kSellerAddress)
        .text("customerName", r.customerName)
        .text("customerVatNumber", r.customerVatNumber)
        .text("customerStreet", r.customerStreet)
        .text("customerDistrict", r.customerDistrict)
        .text("customerCity", r.customerCity)
        .text("customerBuilding", r.customerBuilding)
        .text("customerPostal", r.customerPostal);
    return j.done();
}

QByteArray ZatcaServerService::onboardingBody(const ZatcaOnboardingRequest& r) {
    OrderedJson j;
    j.text("otp", r.otp)
        .text("environment", QStringLiteral("production"))
        .text("companyNameAr", r.companyNameAr)
        .text("companyNameEn", r.companyNameEn)
        .text("vatNumber", r.vatNumber)
        .text("crn", r.crn)
        .text("branchName", r.branchName)
        .text("buildingNumber", r.buildingNumber)
        .text("streetName", r.streetName)
        .text("district", r.district)
        .text("city", r.city)
        .text("postalCode", r.postalCode)
        .text("additionalNumber", r.additionalNumber)
        .text("businessCategory", r.businessCategory)
        .text("invoiceType", QStringLiteral("1100"));
    return j.done();
}

QByteArray ZatcaServerService::renewBody(const QString& otp, const ZatcaSettings& s) {
    OrderedJson j;
    j.text("otp", otp)
        .text("environment", s.environment)
        .texts(s, {{"certificatePem", &ZatcaSettings::certificatePem},
                   {"productionSecret", &ZatcaSettings::productionSecret}})
        .texts(s, kSellerNames)
        .text("branchName", QStringLiteral("Main"))
        .texts(s, kSellerAddress)
        .text("businessCategory", QStringLiteral("General"));
    return j.done();
}

void ZatcaServerService::signInvoice(const ZatcaSignRequest& request, const ZatcaSettings& settings,
                                     QObject* receiver, Done done) {
    post(kSignPath, signBody(request, settings), g_signLimitMs, receiver, std::move(done));
}

void ZatcaServerService::runOnboarding(const ZatcaOnboardingRequest& request, QObject* receiver, Done done) {
    post(kOnboardingPath, onboardingBody(request), g_onboardingLimitMs, receiver, std::move(done));
}

void ZatcaServerService::renewCertificate(const QString& otp, const ZatcaSettings& settings, QObject* receiver,
                                          Done done) {
    post(kRenewPath, renewBody(otp, settings), g_onboardingLimitMs, receiver, std::move(done));
}

void ZatcaServerService::post(const QString& path, const QByteArray& body, int limitMs, QObject* receiver, Done done) {
    QObject* context = receiver ? receiver : QCoreApplication::instance();
    const QString base = baseUrl();
    const QString problem = VendorCloudData::addressProblem(base);
    if (!problem.isEmpty()) {
        // The credentials never travel in clear to another machine.
        QTimer::singleShot(0, context, [done, problem] {
            if (done) done(ZatcaServerService::signingError(problem));
        });
        return;
    }
    QNetworkRequest request = OutsideServerRequest::make(QUrl(base + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* reply = signingNetwork()->post(request, body);
    const std::shared_ptr<bool> timedOut = OutsideServerRequest::limit(reply, limitMs).timedOut;
    // The reply is dropped with its receiver; the request is then cancelled.
    if (receiver)
        QObject::connect(receiver, &QObject::destroyed, reply, [reply] {
            reply->abort();
            reply->deleteLater();
        });
    QPointer<QObject> guard(receiver);
    const bool hasReceiver = receiver != nullptr;
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, timedOut, limitMs, done, guard, hasReceiver] {
        reply->deleteLater();
        if (hasReceiver && !guard) return;
        QJsonObject answer;
        if (*timedOut) {
            answer = ZatcaServerService::signingError(signingInArabic()
                                      ? QStringLiteral("انتهت مهلة الاتصال بخدمة التوقيع بعد %1 ث").arg(limitMs / 1000.0)
                                      : QStringLiteral("The signing service did not answer within %1 s").arg(limitMs / 1000.0));
        } else {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray bytes = reply->readAll();
            if (status == 0 && reply->error() != QNetworkReply::NoError)
                answer = ZatcaServerService::signingError(reply->errorString());
            else
                answer = _decode(bytes, status);
        }
        if (done) done(answer);
    });
}
