/*
 * Sends invoices to the signing server one at a time and records what became of each. sendInvoice
 * waits for the chain lock; sendTurn then reads the settings, writes the pending invoice with its
 * queue row and passes the request on, and the answer's callback stores the outcome, releases the
 * lock and replies. The queue processor is given the same lock, because an invoice carries a
 * counter and a previous hash that depend on the last one reported. A turn must release the lock
 * exactly once on whichever path it ends.
 */
#include "zatca_settings/services/zatca_main_service.h"

#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "zatca_settings/services/zatca_chain_lock.h"
#include "zatca_settings/services/zatca_database.h"
#include "zatca_settings/services/zatca_outcome.h"
#include "zatca_settings/services/zatca_queue_processor.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

QString mainErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The result for a fault on this side, as opposed to a refusal by the server; queued must be true
// only when the queue row was really put back.
ZatcaSendResult errorResult(const QString& error, bool queued) {
    ZatcaSendResult r;
    r.message = ZatcaMainService::kSendError;
    r.error = error;
    r.addedToQueue = queued;
    return r;
}

}  // namespace

// The keys depend on the outcome: uuid, invoiceHash and qr appear only on success, error and
// addedToQueue only otherwise. A result that is merely "not ready" has neither error nor
// addedToQueue.
QVariantMap ZatcaSendResult::toMap() const {
    QVariantMap m{{QStringLiteral("success"), success}, {QStringLiteral("message"), message}};
    if (success) {
        m.insert(QStringLiteral("uuid"), uuid);
        m.insert(QStringLiteral("invoiceHash"), invoiceHash);
        m.insert(QStringLiteral("qr"), qr.toVariant());
        return m;
    }
    if (!error.isEmpty() || addedToQueue) m.insert(QStringLiteral("error"), error);
    if (addedToQueue) m.insert(QStringLiteral("addedToQueue"), true);
    return m;
}

ZatcaMainService::ZatcaMainService(QSqlDatabase database, QObject* parent)
    : QObject(parent), db(std::move(database)), m_chain(new ZatcaChainLock(this)) {
    // The processor works on this object's own db and lock through pointers, so both must stay
    // valid for as long as it runs.
    queueProcessor = new ZatcaQueueProcessor(&db, m_chain, this);
    queueProcessor->setTiming({.intervalMs = kRetryIntervalMs, .pauseMs = 2000});
}

ZatcaMainService::~ZatcaMainService() = default;

// The database argument counts only on the call that creates the service; later calls return the
// existing one and ignore it. Recovery of interrupted sends likewise runs once, at creation,
// before this service has started any send that could be mistaken for an interrupted one.
ZatcaMainService* ZatcaMainService::getInstance(QSqlDatabase database) {
    if (ZatcaMainService* existing = Services::find<ZatcaMainService>()) return existing;
    auto* service = Services::put<ZatcaMainService>(new ZatcaMainService(std::move(database)), true);
    service->recoverInterruptedSends();
    return service;
}

// Never creates the service. The preference is tested first, so an unlinked shop costs no database
// read.
ZatcaMainService* ZatcaMainService::linkedAndActive() {
    if (!prefs().getBool(QStringLiteral("link_zatca"), false)) return nullptr;
    ZatcaMainService* service = Services::find<ZatcaMainService>();
    if (!service) return nullptr;
    const std::optional<ZatcaSettings> settings = ZatcaDatabase().getSettings();
    return settings && settings->isActive ? service : nullptr;
}

void ZatcaMainService::enableAutoProcessing() { queueProcessor->startAutoProcessing(); }
bool ZatcaMainService::isAutoProcessing() const { return queueProcessor->isAutoProcessing(); }

QList<ZatcaInvoice> ZatcaMainService::getAllInvoices() const { return db.getAllInvoices(); }
ZatcaStatistics ZatcaMainService::getStatistics() const { return db.getStatistics(); }

void ZatcaMainService::processQueueManually(QObject* receiver, QueueDone done) {
    QPointer<QObject> guard(receiver);
    // Remembers whether a receiver was given at all: a null guard alone could mean either "none
    // given", where done must still run, or "destroyed meanwhile", where it must not.
    const bool hasReceiver = receiver != nullptr;
    queueProcessor->processQueue([guard, hasReceiver, done](const QVariantMap& result) {
        if (hasReceiver && !guard) return;
        if (done) done(result);
    });
}

// A database fault is logged and counted as nothing recovered, so it does not keep getInstance
// from returning the service.
int ZatcaMainService::recoverInterruptedSends() {
    try {
        return db.recoverInterruptedSends();
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("ZatcaMainService"), mainErrorText(e));
        return 0;
    }
}

void ZatcaMainService::sendInvoice(const ZatcaSendInput& input, QObject* receiver, SendDone done) {
    QPointer<QObject> guard(receiver);
    const bool hasReceiver = receiver != nullptr;
    // The timer is bound to this service, so a reply still waiting when the service is destroyed
    // is dropped.
    const auto reply = [this, guard, hasReceiver, done](const ZatcaSendResult& result) {
        // Always from the event loop, never inside the caller's own call.
        QTimer::singleShot(0, this, [guard, hasReceiver, done, result] {
            if (hasReceiver && !guard) return;
            if (done) done(result);
        });
    };
    // The input is captured by value, since the turn may come after the caller's object is gone.
    m_chain->acquire(this, [this, input, reply] { sendTurn(input, reply); });
}

// Runs while holding the chain lock. The lock stays held across the server call, so the counter
// and hash read here are still current when the answer is stored.
void ZatcaMainService::sendTurn(const ZatcaSendInput& input, const std::function<void(const ZatcaSendResult&)>& reply) {
    // Called from catch handlers, so it must not let a second database error escape; that one goes
    // to the error log with the invoice id.
    const auto logError = [this, id = input.invoiceId](const QString& error) {
        try {
            db.saveLog({QStringLiteral("send_invoice"), id, QStringLiteral("error"), error, std::nullopt});
        } catch (const std::exception& e) {
            ErrorLogService::logError(QStringLiteral("ZatcaMainService"),
                                      QStringLiteral("invoice %1: %2").arg(id, mainErrorText(e)));
        }
    };
    std::optional<ZatcaSettings> settings;
    qint64 queueRowId = 0;
    ZatcaSignRequest request;
    try {
        settings = db.getSettings();
        if (!settings || !settings->isReadyToSend()) {
            ZatcaSendResult r;
            r.message = kNotReady;
            // Released before anything is written: the invoice gets no row and does not enter the
            // queue.
            m_chain->release();
            reply(r);
            return;
        }
        request.customerName = input.customerName;
        request.customerVatNumber = input.customerVatNumber;
        // With a counter at 41 this invoice goes out as 42. The new value is handed to the chain
        // only on success, so after a refusal the next invoice is numbered 42 again.
        request.icv = settings->icvCounter + 1;
        request.invoiceId = input.invoiceId;
        request.invoiceType = input.invoiceType;
        request.items = input.items;
        request.netAmount = input.netAmount;
        request.vatAmount = input.vatAmount;
        request.pih = ZatcaOutcome::pihOf(*settings);
        request.customerStreet = input.customerStreet;
        request.customerDistrict = input.customerDistrict;
        request.customerCity = input.customerCity;
        request.customerBuilding = input.customerBuilding;
        request.customerPostal = input.customerPostal;

        const QString now = ZatcaTime::now();
        ZatcaInvoice invoice;
        invoice.invoiceId = input.invoiceId;
        invoice.invoiceType = input.invoiceType;
        invoice.uuid = QString();
        invoice.icv = request.icv;
        invoice.netAmount = input.netAmount;
        invoice.vatAmount = input.vatAmount;
        invoice.totalAmount = input.netAmount + input.vatAmount;
        invoice.status = QStringLiteral("pending");
        invoice.retryCount = 0;
        invoice.createdAt = now;
        // The queue row exists from the start ("processing": this try), so
        // an invoice interrupted at any point can still be sent again.
        ZatcaQueueItem queued = ZatcaQueueProcessor::queueItemOf(input, QStringLiteral("processing"), now);
        // An empty lastAttempt counts as stuck for recoverStuckProcessing, which would put the row
        // back to "queued" while this try is still running.
        queued.lastAttempt = now;
        queueRowId = db.beginSend(invoice, queued);
    } catch (const std::exception& e) {
        // Nothing of this invoice was written (a stored invoice id, a
        // database fault): it is not queued.
        const QString error = mainErrorText(e);
        logError(error);
        m_chain->release();
        reply(errorResult(error, false));
        return;
    }

    // Copied out because the callback may run after input, held only by reference, has gone; the
    // queue row id and icv tie the answer to this very invoice.
    const QString invoiceId = input.invoiceId;
    const qint64 icv = request.icv;
    ZatcaServerService::signInvoice(request, *settings, this, [this, invoiceId, icv, queueRowId, reply,
                                                               logError](const QJsonObject& answer) {
        try {
            if (ZatcaOutcome::isSuccess(answer)) {
                const QString hash = ZatcaOutcome::textOf(answer, QStringLiteral("invoiceHash"));
                // Invoice, chain step, queue row and log go in one call, so the chain cannot
                // advance without the invoice being marked as sent.
                db.markSentAndDequeue(invoiceId, ZatcaOutcome::sentColumns(answer), queueRowId,
                                      ZatcaChainStep{icv, hash},
                                      {QStringLiteral("send_invoice"), invoiceId, QStringLiteral("success"),
                                       std::nullopt, ZatcaOutcome::jsonText(answer)});
                ZatcaSendResult r;
                r.success = true;
                r.message = kReported;
                r.uuid = ZatcaOutcome::textOf(answer, QStringLiteral("uuid"));
                r.invoiceHash = hash;
                r.qr = answer.value(QLatin1String("qr"));
                m_chain->release();
                reply(r);
                return;
            }
            const QString failure = ZatcaOutcome::failureText(answer, true, QStringLiteral("فشل غير معروف"));
            // No chain step is passed, which leaves the counter and hash as they were for the next
            // turn.
            db.recordSendFailure(invoiceId, queueRowId, failure,
                                 {QStringLiteral("send_invoice"), invoiceId, QStringLiteral("failed"), failure,
                                  std::nullopt});
            ZatcaSendResult r;
            r.message = kQueued;
            r.error = failure;
            r.addedToQueue = true;
            m_chain->release();
            reply(r);
        } catch (const std::exception& e) {
            // The outcome could not be recorded: the invoice must not stay
            // "pending"; it fails with the fault and waits in the queue.
            const QString error = mainErrorText(e);
            // Turns true only once the failure is stored, so the caller is not told that the
            // invoice waits in the queue when that write failed as well.
            bool queued = false;
            try {
                db.recordSendFailure(invoiceId, queueRowId, error,
                                     {QStringLiteral("send_invoice"), invoiceId, QStringLiteral("error"), error,
                                      std::nullopt});
                queued = true;
            } catch (const std::exception&) {
                logError(error);
            }
            m_chain->release();
            reply(errorResult(error, queued));
        }
    });
}
