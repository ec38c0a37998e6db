#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QByteArray;

// The outcome of asking for a card-payment link.
struct PaymentLinkResult {
    bool success = false;
    std::optional<QString> paymentId;  // the id the status checks use
    std::optional<QString> url;        // the page on which the customer pays
    std::optional<QString> message;    // why no link was created
};

// The outcome of one status check or of a whole wait: the vendor's status
// ("paid", "failed", anything not settled yet) or one of ours ("error",
// "timeout", "cancelled").
struct PaymentCheckResult {
    QString status;
    bool isPaid() const { return status == QLatin1String("paid"); }
    bool isFailed() const { return status == QLatin1String("failed"); }
};

// Card-payment links for a sale through the vendor's cloud service, which
// speaks to the Moyasar gateway for us. Registered at start-up; nothing runs
// until a cart asks for a link.
//
// The merchant key is read from the secret store at every request and is
// never kept here. It travels only where the vendor's protocol puts it (the
// create body's "secret_key", the check's "key" parameter) and only to an
// https address, or plain http to this machine; redirects are not followed,
// so it cannot be carried elsewhere. Every text this service hands out or
// prints has the key masked.
class PaymentService : public QObject {
    Q_OBJECT
public:
    using LinkCallback = std::function<void(const PaymentLinkResult&)>;
    using CheckCallback = std::function<void(const PaymentCheckResult&)>;

    static inline const QString kNotConfigured = QStringLiteral("Moyasar غير مفعَّل أو المفتاح غير موجود");
    static inline const QString kLinkFailed = QStringLiteral("فشل إنشاء رابط الدفع");
    static inline const QString kConnectionError = QStringLiteral("خطأ في الاتصال: ");
    // Under the cloud service's base address.
    static inline const QString kFolder = QStringLiteral("/navo_api/payment/");
    static inline const QString kCreatePath = QStringLiteral("create_payment.php");
    static inline const QString kCheckPath = QStringLiteral("check_payment.php");
    static inline const QString kWebhookPath = QStringLiteral("payment_webhook.php");

    // The wait's rhythm and the requests' limits; tests shorten them.
    struct Timing {
        int stepMs = 3000;
        int limitMs = 300000;
        int createTimeoutMs = 15000;
        int checkTimeoutMs = 10000;
    };

    explicit PaymentService(QObject* parent = nullptr);
    ~PaymentService() override;

    void setTiming(const Timing& timing) { m_timing = timing; }
    const Timing& timing() const { return m_timing; }

    // "moyasar_enabled", off while unset.
    bool moyasarEnabled() const;
    // The merchant's Moyasar key; empty when none is stored.
    QString _moyasarKey() const;

    // Refuses at once, sending nothing, while Moyasar is off or has no key.
    // done is always called exactly once, after this call has returned.
    void createMoyasarLink(const QString& description, const QString& invoiceReference, double amount,
                           LinkCallback done);
    // Never fails: any trouble is the status "error".
    void checkPayment(const QString& paymentId, CheckCallback done);
    // Checks every step until "paid" or "failed", the limit ("timeout") or a
    // cancel noticed at a wake-up ("cancelled"). A check already running
    // when the cancel comes finishes first, and its "paid" or "failed" wins.
    void waitForPayment(const QString& paymentId, CheckCallback done);
    bool cancelPayment();
    bool cancelRequested() const { return m_cancelRequested; }

    // The nearest whole number of halalas, halves away from zero.
    static qint64 halalas(double amount);
    // The folder of the vendor's payment scripts, ending in "/".
    static QString serviceAddress();
    // The text with every occurrence of the key replaced by "***".
    static QString masked(const QString& text, const QString& key);

protected:
    // The create request, reached once the switch and the key allow it.
    virtual void requestMoyasarLink(const QString& key, const QString& description, const QString& invoiceReference,
                                    double amount, LinkCallback done);

private:
    struct Wait;
    void step(const std::shared_ptr<Wait>& wait);
    QNetworkAccessManager* network();
    // Sends and answers done exactly once: the body, or the failure's text
    // (key masked) when there is no JSON object to read.
    using Answer = std::function<void(const std::optional<QJsonObject>& reply, const QString& failure)>;
    void send(QNetworkRequest request, const QByteArray* body, int limitMs, const QString& key, Answer done);

    Timing m_timing;
    bool m_cancelRequested = false;
    QNetworkAccessManager* m_network = nullptr;
};
