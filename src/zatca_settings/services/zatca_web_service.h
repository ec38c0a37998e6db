#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>

// The online system's e-invoicing requests to the company server. Each
// answer is a map whose "status" is "success" only when the server said so;
// nothing here throws or shows anything.
class ZatcaWebService {
public:
    using Done = std::function<void(const QVariantMap& answer)>;

    // GET of the server's e-invoicing settings, without fields. The decoded
    // object whatever the HTTP status; a JSON value that is no object gives
    // "رد غير متوقع", a body that is no JSON "رد غير صالح" (both with the
    // body under "raw"); no connection or the time limit "تعذّر الاتصال"
    // with the reason under "detail".
    static void getSettings(QObject* receiver, Done done);

    // POST {"otp": code} as JSON to the server's renewal endpoint; the decoded
    // object whatever the HTTP status, or "status" "error" with the failure's
    // text as "message" (no connection, the time limit, no address).
    static void renewCertificate(const QString& otp, QObject* receiver, Done done);
    static constexpr int kRenewLimitMs = 90 * 1000;
    static void setRenewLimitForTesting(int ms);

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

    static int getSettingsTimeoutMs();
    // Tests shorten the wait for a silent server.
    static void setGetSettingsTimeoutMs(int ms);
};
