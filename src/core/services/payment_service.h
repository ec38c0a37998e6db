#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>

// Card-payment links for a sale. Registered at start-up; nothing runs until a
// cart asks for a link.
class PaymentService : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QVariantMap& result)>;
    explicit PaymentService(QObject* parent = nullptr) : QObject(parent) {}

    virtual void createPaymentLink(const QVariantMap& request, Callback done) {
        Q_UNUSED(request)
        if (done) done({{QStringLiteral("status"), QStringLiteral("error")}});
    }
    virtual void cancel() {}
};
