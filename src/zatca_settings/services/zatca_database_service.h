#pragma once

#include "zatca_settings/models/zatca_invoice.h"
#include "zatca_settings/models/zatca_queue_item.h"
#include "zatca_settings/models/zatca_settings.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariant>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// One row of zatca_logs as written.
struct ZatcaLogEntry {
    QString action;     // "send_invoice" or "process_queue"
    QString invoiceId;
    QString status;     // "success", "failed" or "error"
    std::optional<QString> errorMessage;
    std::optional<QString> response;
};

// The five counts of the e-invoices screen ("queued" counts queued and
// processing rows of the queue, so a failed invoice waiting there counts
// under both "failed" and "queued").
struct ZatcaStatistics {
    qint64 total = 0;
    qint64 sent = 0;
    qint64 pending = 0;
    qint64 failed = 0;
    qint64 queued = 0;
    // {"total", "sent", "pending", "failed", "queued"}.
    QVariantMap toMap() const;
    bool operator==(const ZatcaStatistics&) const = default;
};

// The chain after a reported invoice: the counter becomes its ICV and the
// previous hash its hash.
struct ZatcaChainStep {
    qint64 icv = 0;
    QString hash;
};

// The store of the four e-invoicing tables on the local database. Every
// operation is synchronous and lets database errors reach its caller as
// SqlRunner::Error (a record that cannot be read as JsonRead::RecordReadError).
// The two credentials of the settings row (private key, production secret)
// live in the secret store; the row holds "secret-store:<name>" references.
class ZatcaDatabaseService {
public:
    static inline const QString kPrivateKeySecret = QStringLiteral("zatca_private_key");
    static inline const QString kProductionSecret = QStringLiteral("zatca_production_secret");
    // The error text an invoice gets when the program stopped between its
    // "pending" row and its outcome.
    static inline const QString kInterrupted = QStringLiteral("انقطع الإرسال قبل تسجيل النتيجة");

    // An invalid handle means SqliteService::db() at each call.
    explicit ZatcaDatabaseService(QSqlDatabase db = {});

    QSqlDatabase database() const;

    // Row 1, credentials readable; nothing when there is no row.
    std::optional<ZatcaSettings> getSettings() const;
    // Rewrites row 1 whole with updatedAt = now; the credentials go to the
    // secret store. Throws when the secret store refuses them.
    void saveSettings(const ZatcaSettings& settings) const;

    qint64 saveInvoice(const ZatcaInvoice& invoice) const;
    // Only columns of zatca_invoices; any other name is refused.
    void updateInvoice(const QString& invoiceId, const QVariantMap& columns) const;
    // The 500 newest by createdAt.
    QList<ZatcaInvoice> getAllInvoices() const;
    std::optional<ZatcaInvoice> getInvoice(const QString& invoiceId) const;

    // Secret-named fields in the texts are masked before they are written.
    qint64 saveLog(const ZatcaLogEntry& entry) const;
    // The 200 newest log rows as column maps.
    QList<QVariantMap> getLogs() const;

    ZatcaStatistics getStatistics() const;

    qint64 addToQueue(const ZatcaQueueItem& item) const;
    // Status "queued": priority descending, then oldest first.
    QList<ZatcaQueueItem> getQueuedItems() const;
    // Only columns of zatca_queue; any other name is refused.
    void updateQueueItem(qint64 rowId, const QVariantMap& columns) const;
    // "processing" rows whose lastAttempt is empty or older than 300 s go
    // back to "queued"; the number changed.
    int recoverStuckProcessing() const;

    // --- the invoice chain: each outcome is one transaction ---------------

    // The invoice's "pending" row and its queue row (status "processing",
    // the try under way) together, so an invoice interrupted at any point
    // can still be sent again. The queue row's id.
    qint64 beginSend(const ZatcaInvoice& invoice, const ZatcaQueueItem& queueRow) const;
    // Reported: the invoice update, the chain's two columns (when given and
    // a settings row exists), the deletion of the queue row and the log row,
    // in one transaction.
    void markSentAndDequeue(const QString& invoiceId, const QVariantMap& invoiceColumns, qint64 queueRowId,
                            const std::optional<ZatcaChainStep>& chain, const ZatcaLogEntry& log) const;
    // Refused at the sale: the invoice "failed" (retryCount 1), its queue
    // row back to "queued" and the log row, in one transaction.
    void recordSendFailure(const QString& invoiceId, qint64 queueRowId, const QString& failure,
                           const ZatcaLogEntry& log) const;
    // Refused by a queue try: the queue row's columns, the invoice's (when
    // its tries ran out) and the log row, in one transaction.
    void recordQueueFailure(qint64 queueRowId, const QVariantMap& queueColumns, const QString& invoiceId,
                            const QVariantMap& invoiceColumns, const ZatcaLogEntry& log) const;
    // Start-up: invoices left "pending" become "failed" (kInterrupted,
    // retryCount 1) and their queue rows "queued". The number of invoices.
    int recoverInterruptedSends() const;

    // The credentials of a record read straight from the row made readable
    // (a "secret-store:" reference replaced by the store's text).
    static void revealCredentials(ZatcaSettings& settings);


private:
    // The credentials as last read from the secret store, with the row's
    // references and updatedAt they were read for: the queue reads the
    // settings once per invoice, and every save changes updatedAt.
    // The row as last read whole, with the columns that tell whether it is
    // still that row (the queue reads the settings once per invoice; every
    // save through saveSettings changes updatedAt, and the chain's advance
    // changes only the counter and the hash, which are read each time).
    struct LastRead {
        QVariantList marks;
        ZatcaSettings settings;
    };
    QSqlDatabase m_db;
    mutable std::optional<LastRead> m_lastRead;
};
