#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The outcome of asking for a card-payment link.
struct PaymentLinkResult {
    bool success = false;
    std::optional<QString> paymentId;  // the id the status checks use
    std::optional<QString> url;        // the page on which the customer pays
    std::optional<QString> message;    // why no link was created
};

// Card-payment links for a sale. Registered at start-up; nothing runs until a
// cart asks for a link. The gateway switch is a preference; the merchant key
// is read from the secret store at every request, never kept here.
class PaymentService : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QVariantMap& result)>;
    using LinkCallback = std::function<void(const PaymentLinkResult&)>;

    static inline const QString kNotConfigured = QStringLiteral("Moyasar غير مفعَّل أو المفتاح غير موجود");
    static inline const QString kLinkFailed = QStringLiteral("فشل إنشاء رابط الدفع");

    explicit PaymentService(QObject* parent = nullptr) : QObject(parent) {}

    // "moyasar_enabled", off while unset.
    bool moyasarEnabled() const;
    // The merchant's Moyasar key; empty when none is stored.
    QString _moyasarKey() const;

    // Refuses at once, sending nothing, while Moyasar is off or has no key.
    // done is always called, after this call has returned.
    void createMoyasarLink(const QString& description, const QString& invoiceReference, double amount,
                           LinkCallback done);

    virtual void createPaymentLink(const QVariantMap& request, Callback done) {
        Q_UNUSED(request)
        if (done) done({{QStringLiteral("status"), QStringLiteral("error")}});
    }
    virtual void cancel() {}

protected:
    // The request to the gateway's service, reached once the switch and the
    // key allow it. The point of sale brings the real request; until then no
    // link can be made.
    virtual void requestMoyasarLink(const QString& key, const QString& description, const QString& invoiceReference,
                                    double amount, LinkCallback done);
};
