#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

struct ZatcaOnboardingRequest;

// The online system's e-invoicing requests to the company server. Each
// answer is a map whose "status" is "success" only when the server said so;
// nothing here throws or shows anything. The requests go straight to the
// server with the application's HTTP client (the trust context, no
// redirects): no connectivity check first and no branch or user field added.
// The done callback runs once, from the event loop, and is dropped when the
// receiver dies first.
class ZatcaWebService {
public:
    using Done = std::function<void(const QVariantMap& answer)>;

    // One sale handed to the server for signing and reporting.
    struct Submission {
        std::optional<QString> customerName;
        QString invoiceId;
        QString invoiceType;  // "simplified" or "standard"
        QVariantList items;   // one map per line, sent as JSON text
        double netAmount = 0;
        double vatAmount = 0;
        std::optional<QString> customerVatNumber;
        std::optional<QString> customerStreet;
    };

    // GET of the server's e-invoicing settings, without fields. The decoded
    // object whatever the HTTP status; a JSON value that is no object gives
    // "رد غير متوقع", a body that is no JSON "رد غير صالح" (both with the
    // body under "raw"); no connection or the time limit "تعذّر الاتصال"
    // with the reason under "detail".
    static void getSettings(QObject* receiver, Done done);

    // Form POST of invoiceId, invoiceType, netAmount, vatAmount, items and,
    // each only when given, customerName, customerVatNumber, customerStreet.
    // No connection or the time limit: "تعذّر إرسال الفاتورة" with "detail".
    static void signAndSubmit(const Submission& invoice, QObject* receiver, Done done);

    // Form POST of status "all" and limit "500": the reported invoices
    // ("data") and their counts ("statistics"). No connection or the time
    // limit: "تعذّر جلب الفواتير" with "detail".
    static void getInvoicesList(QObject* receiver, Done done);

    // JSON POST of the activation data (the signing service's onboarding
    // body) with confirmReactivate last. A failure to reach the server gives
    // its reason as "message".
    static void runOnboarding(const ZatcaOnboardingRequest& request, bool confirmReactivate, QObject* receiver, Done done);

    // POST {"otp": code} as JSON to the server's renewal endpoint; the decoded
    // object whatever the HTTP status, or "status" "error" with the failure's
    // text as "message" (no connection, the time limit, no address).
    static void renewCertificate(const QString& otp, QObject* receiver, Done done);

    // JSON POST of userName and password, to read the device's certificate
    // and keys: the server's answer when it is a JSON object, nothing when
    // no answer came in time or it is no JSON object.
    using CertificateDone = std::function<void(const std::optional<QJsonObject>& answer)>;
    static void getCertificate(const QString& user, const QString& password, QObject* receiver, CertificateDone done);

    // The bodies, fields and members in the server's order.
    static QByteArray submissionBody(const Submission& invoice);
    static QByteArray invoicesListBody();
    static QByteArray onboardingBody(const ZatcaOnboardingRequest& request, bool confirmReactivate);

    // A form POST of one sale to the server's sign-and-submit endpoint:
    // "invoiceId", "invoiceType" ("standard" or "simplified"), "netAmount",
    // "vatAmount", "items" (the lines as JSON text) and, when given,
    // "customerName", "customerVatNumber", "customerStreet". The decoded
    // answer, or "status" "error" with why (no answer within the limit, a
    // body that is no JSON object).
    struct SubmitInput {
        QString invoiceId;
        QString invoiceType;
        QByteArray itemsJson;
        double netAmount = 0;
        double vatAmount = 0;
        QString customerName;       // standard only
        QString customerVatNumber;  // standard only
        QString customerStreet;     // standard only
    };
    static constexpr int kSubmitLimitMs = 60 * 1000;
    static void signAndSubmit(const SubmitInput& input, QObject* receiver, Done done);

    // The answer of any of these requests read from its body.
    static QVariantMap _decode(const QByteArray& body);
    // A failure as the server's own reply, with one more member (key, value).
    static QVariantMap zatcaError(const QString& message, const QString& key, const QVariant& value);

    // How long each request may wait for the server.
    struct Limits {
        int getSettingsMs = 30 * 1000;
        int signAndSubmitMs = 60 * 1000;
        int invoicesListMs = 30 * 1000;
        int onboardingMs = 90 * 1000;
        int renewMs = 90 * 1000;
        int getCertificateMs = 30 * 1000;
    };
    static Limits limits();
    // Tests shorten the waits for a silent server; Limits{} restores them.
    static void setLimitsForTesting(const Limits& limits);

    static constexpr int kRenewLimitMs = 90 * 1000;
    static void setRenewLimitForTesting(int ms);
    static void setGetSettingsTimeoutMs(int ms);
};
