#pragma once

#include <QObject>
#include <QTimer>
#include <QVariantMap>

// Hands local invoices to e-invoicing and retries the queued ones every 300
// seconds once automatic processing is on.
class ZatcaMainService : public QObject {
    Q_OBJECT
public:
    static constexpr int kRetryIntervalMs = 300 * 1000;

    explicit ZatcaMainService(QObject* parent = nullptr);

    virtual void enableAutoProcessing();
    virtual void disableAutoProcessing();
    bool isAutoProcessing() const { return m_retry.isActive(); }
    // Sends one invoice; queued for the retry run when it fails.
    virtual void sendInvoice(const QVariantMap& invoice) { Q_UNUSED(invoice) }
    // One pass over the retry queue.
    virtual void processQueue() {}

private:
    QTimer m_retry;
};
