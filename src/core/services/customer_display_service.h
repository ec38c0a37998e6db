#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// The second screen that faces the customer at the till. Start-up creates it
// and starts it; the sales carts feed it.
class CustomerDisplayService : public QObject {
    Q_OBJECT
public:
    explicit CustomerDisplayService(QObject* parent = nullptr) : QObject(parent) {}
    // Never fails start-up: problems go to the console only.
    virtual void start() {}
    virtual void stop() {}
    virtual bool isRunning() const { return false; }

    virtual void updateCart(const QVariantList& items, const QVariantMap& totals) { Q_UNUSED(items) Q_UNUSED(totals) }
    virtual void showIdle() {}
    virtual void showPayment(const QVariantMap& payment) { Q_UNUSED(payment) }
    virtual void showPaymentQr(const QVariantMap& payment) { Q_UNUSED(payment) }
    virtual void showThankYou(const QVariantMap& summary) { Q_UNUSED(summary) }
};
