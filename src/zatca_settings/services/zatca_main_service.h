#pragma once

#include "data/model/saved_sale.h"
#include "zatca_settings/models/zatca_invoice.h"
#include "zatca_settings/services/zatca_database_service.h"

#include <QJsonValue>
#include <QObject>
#include <QSqlDatabase>
#include <QVariantMap>

#include <functional>

class ZatcaChainLock;
class ZatcaQueueProcessor;

// One taxed invoice handed to e-invoicing.
struct ZatcaSendInput {
    QString customerName{};  // empty for a sale without customer
    QString invoiceId{};
    QString invoiceType{};   // "standard" with a customer, "simplified" without
    QList<SaleLine> items{};  // the sold lines
    double netAmount = 0;
    double vatAmount = 0;
    QString customerVatNumber{};
    QString customerStreet{};
    QString customerDistrict{};
    QString customerCity{};
    QString customerBuilding{};
    QString customerPostal{};
};

// The outcome of sendInvoice.
struct ZatcaSendResult {
    bool success = false;
    QString message;
    QString error;             // the failure's text (queued and error results)
    bool addedToQueue = false; // the invoice waits in the retry queue
    QString uuid;
    QString invoiceHash;
    QJsonValue qr;
    // The map the screens read: "success", "message" and, by outcome,
    // "uuid"/"invoiceHash"/"qr", "error"/"addedToQueue", or "error".
    QVariantMap toMap() const;
};

// The one entry of the local system's e-invoicing (registered at start-up in
// both systems; screens find it with Services::find<ZatcaMainService>()).
//
//   sendInvoice(input, receiver, done)  sign and report one invoice with the
//       chain's next ICV and previous hash; a refusal or an unreachable
//       service queues it. The outcome, its chain advance and its log row
//       are one transaction. done runs once, from the event loop, unless
//       receiver died first.
//   getAllInvoices() / getStatistics()   the 500 newest rows / the counts
//   processQueueManually(receiver, done) one retry-queue run (map results
//       documented on ZatcaQueueProcessor)
//   db / queueProcessor                   the store and the queue, for the
//       e-invoicing screens (logs, queued rows, progress signal)
//
// The chain lock lets one invoice be in flight, from a sale or the queue.
class ZatcaMainService : public QObject {
    Q_OBJECT
public:
    using SendDone = std::function<void(const ZatcaSendResult&)>;
    using QueueDone = std::function<void(const QVariantMap&)>;

    static constexpr int kRetryIntervalMs = 300 * 1000;
    static inline const QString kReported = QStringLiteral("تم إرسال الفاتورة بنجاح");
    static inline const QString kQueued = QStringLiteral("تمت إضافة الفاتورة لقائمة الانتظار - فشل الإرسال");
    static inline const QString kNotReady = QStringLiteral("نظام ZATCA غير مفعّل أو البيانات ناقصة");
    static inline const QString kSendError = QStringLiteral("خطأ في الإرسال");

    // An invalid handle means SqliteService::db() at each call.
    explicit ZatcaMainService(QSqlDatabase db = {}, QObject* parent = nullptr);
    ~ZatcaMainService() override;

    // The registered instance; made, registered (permanent) and its
    // interrupted sends recovered on the first call.
    static ZatcaMainService* getInstance(QSqlDatabase db = {});
    // The registered instance when this device is linked to e-invoicing (the
    // preference "link_zatca") and the stored settings are active; nullptr
    // otherwise, and a sale or a converted quotation is not sent.
    static ZatcaMainService* linkedAndActive();

    ZatcaDatabaseService db;
    ZatcaQueueProcessor* queueProcessor = nullptr;

    void enableAutoProcessing();
    bool isAutoProcessing() const;

    virtual void sendInvoice(const ZatcaSendInput& input, QObject* receiver, SendDone done);
    QList<ZatcaInvoice> getAllInvoices() const;
    ZatcaStatistics getStatistics() const;
    void processQueueManually(QObject* receiver, QueueDone done);

    // Start-up: invoices the program left "pending" (it stopped between
    // their first row and their outcome) become "failed" and wait in the
    // queue. The number recovered; faults go to the error log.
    int recoverInterruptedSends();

    ZatcaChainLock* chainLock() const { return m_chain; }

private:
    void sendTurn(const ZatcaSendInput& input, const std::function<void(const ZatcaSendResult&)>& reply);

    ZatcaChainLock* m_chain = nullptr;
};
