#pragma once

#include "data/model/saved_sale.h"
#include "zatca_settings/models/zatca_settings.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

// The invoice as the signing service is asked to sign it.
struct ZatcaSignRequest {
    QString customerName;
    QString customerVatNumber;
    qint64 icv = 0;
    QString invoiceId;
    QString invoiceType;  // "simplified" or "standard"
    QList<SaleLine> items;  // sent as the lines' stored form
    double netAmount = 0;
    double vatAmount = 0;
    QString pih;
    QString customerStreet;
    QString customerDistrict;
    QString customerCity;
    QString customerBuilding;
    QString customerPostal;
};

// What the onboarding page asks the service for (all text).
struct ZatcaOnboardingRequest {
    QString additionalNumber, branchName, buildingNumber, businessCategory, city, companyNameAr, companyNameEn, crn,
        district, otp, postalCode, streetName, vatNumber;
};

// The local system's client of the vendor's signing service: sign and report
// an invoice, onboard (production CSID and certificate against the portal's
// one-time password), renew the certificate. JSON POSTs to the vendor cloud
// base address (the setting "cloud_api_url": https, or plain http to this
// machine only; redirects are not followed, so the credentials in the body
// never go elsewhere). Every answer is a JSON object that the caller treats as
// successful only when its "status" is "success"; nothing throws, and every
// failure is {"status": "error", "message": why}. The done callback runs
// once, from the event loop, and is dropped when receiver dies first. No
// body is ever printed or logged.
class ZatcaServerService {
public:
    using Done = std::function<void(const QJsonObject& answer)>;

    static inline const QString kSignPath = QStringLiteral("/navo_api/zatca_sign/sign_local.php");
    static inline const QString kOnboardingPath = QStringLiteral("/navo_api/zatca_sign/onboarding_local.php");
    static inline const QString kRenewPath = QStringLiteral("/navo_api/zatca_sign/renew_local.php");
    static constexpr int kSignLimitMs = 60 * 1000;
    static constexpr int kOnboardingLimitMs = 120 * 1000;

    static void signInvoice(const ZatcaSignRequest& request, const ZatcaSettings& settings, QObject* receiver,
                            Done done);
    static void runOnboarding(const ZatcaOnboardingRequest& request, QObject* receiver, Done done);
    static void renewCertificate(const QString& otp, const ZatcaSettings& settings, QObject* receiver, Done done);

    // The bodies, members in the service's order.
    static QByteArray signBody(const ZatcaSignRequest& request, const ZatcaSettings& settings);
    static QByteArray onboardingBody(const ZatcaOnboardingRequest& request);
    static QByteArray renewBody(const QString& otp, const ZatcaSettings& settings);

    // An answer read from its body, whatever the HTTP status: a JSON object
    // as it is; another JSON value "استجابة غير متوقّعة"; no JSON "تعذّر قراءة
    // الرد: " and the status code.
    static QJsonObject _decode(const QByteArray& body, int httpStatus);
    // A failure as the service's own answer: {"status": "error", "message": ...}.
    static QJsonObject signingError(const QString& message);

    // The service's base address (no trailing "/"); its host is what the
    // retry queue looks up as its connectivity test.
    static QString baseUrl();

    // Tests shorten the limits (signing; onboarding and renewal).
    static void setTimeLimitsForTesting(int signMs, int onboardingMs);

private:
    static void post(const QString& path, const QByteArray& body, int limitMs, QObject* receiver, Done done);
};
