/*
 * Retries queued invoices one after another against the signing service. A run goes from
 * processQueue through the host lookup and afterLookup to next; each row then passes tryRow and
 * either onAnswer or errorRoad, and rowDone leads back to next until finish ends the run. The
 * steps are joined by callbacks, with their shared state in a Run that the callbacks keep alive.
 * m_running admits one run at a time, and the chain lock is held from a row's tryRow to its
 * rowDone, so nobody else can use the same counter and previous hash in between.
 */
#include "zatca_settings/services/zatca_queue_processor.h"

#include "core/services/error_log_service.h"
#include "zatca_settings/services/zatca_chain_lock.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_outcome.h"
#include "zatca_settings/services/zatca_server_service.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <exception>

namespace {

QString queueErrorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

QVariantMap queueResult(bool success, const QString& message) {
    return {{QStringLiteral("success"), success}, {QStringLiteral("message"), message}};
}

}  // namespace

// The state of one run. items is a list read once at the start, so rows queued later wait for the
// next run. reported and failed count rows of this run only, and startSettings stands in when the
// settings cannot be found again in tryRow.
struct ZatcaQueueProcessor::Run {
    QList<ZatcaQueueItem> items;
    int index = 0;
    int reported = 0;
    int failed = 0;
    std::optional<ZatcaSettings> startSettings;
    Done done;
    // The row being tried.
    ZatcaQueueItem current;
};

ZatcaQueueProcessor::ZatcaQueueProcessor(ZatcaDatabaseService* db, ZatcaChainLock* chain, QObject* parent)
    : QObject(parent), m_db(db), m_chain(chain) {}

ZatcaQueueProcessor::~ZatcaQueueProcessor() = default;

// A new interval applies at once if the timer exists; a new pause applies from the next rowDone.
void ZatcaQueueProcessor::setTiming(const Timing& timing) {
    m_timing = timing;
    if (m_timer) m_timer->setInterval(timing.intervalMs);
}

// The customer arguments are neighbouring strings in an order different from ZatcaSendInput, so a
// swapped pair compiles without complaint. The designated initialisers below must follow the
// struct's declaration order.
qint64 ZatcaQueueProcessor::addToQueue(const QString& customerCity, const QString& customerDistrict,
                                       const QString& customerName, const QString& customerStreet,
                                       const QString& customerVatNumber, double netAmount, double vatAmount,
                                       const QString& invoiceId, const QString& invoiceType,
                                       const QList<SaleLine>& items) {
    const ZatcaSendInput input{.customerName = customerName, .invoiceId = invoiceId, .invoiceType = invoiceType,
                               .items = items, .netAmount = netAmount, .vatAmount = vatAmount,
                               .customerVatNumber = customerVatNumber, .customerStreet = customerStreet,
                               .customerDistrict = customerDistrict, .customerCity = customerCity};
    return m_db->addToQueue(queueItemOf(input, QStringLiteral("queued"), ZatcaTime::now()));
}

// Stores the amounts as total and tax, and tryRow gets the net back by subtraction: net 100 and
// VAT 15 are stored as 115 and 15, and 115 - 15 gives 100 again. A change to either side needs the
// same change on the other.
ZatcaQueueItem ZatcaQueueProcessor::queueItemOf(const ZatcaSendInput& input, const QString& status,
                                                const QString& createdAt) {
    ZatcaQueueItem item;
    item.invoiceId = input.invoiceId;
    item.invoiceType = input.invoiceType;
    item.totalAmount = input.netAmount + input.vatAmount;
    item.taxAmount = input.vatAmount;
    item.items = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromVariantList(SaleLine::listToJson(input.items))).toJson(QJsonDocument::Compact));
    item.customerName = input.customerName;
    item.customerVatNumber = input.customerVatNumber;
    QStringList address;
    // Empty parts are skipped so that the joined address has no stray commas: a street and a city
    // without a district give "street, city".
    for (const QString& part : {input.customerStreet, input.customerDistrict, input.customerCity})
        if (!part.isEmpty()) address.append(part);
    item.customerAddress = address.join(QStringLiteral(", "));
    item.status = status;
    item.priority = 1;
    item.retryCount = 0;
    // With a limit of 3, the first and second refusals put the row back and the third makes it
    // "failed", as worked out in onAnswer.
    item.maxRetries = 3;
    item.createdAt = createdAt;
    return item;
}

// May be called again: the timer and its connection are made once, and a later call only restarts
// the countdown. The first run comes after a full interval, not at once.
void ZatcaQueueProcessor::startAutoProcessing() {
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { processQueue(); });
    }
    m_timer->stop();
    m_timer->setInterval(m_timing.intervalMs);
    m_timer->start();
}

// Stops future ticks only; a run already under way goes on to its end.
void ZatcaQueueProcessor::stopAutoProcessing() {
    if (m_timer) m_timer->stop();
}

// Reads back the JSON that queueItemOf wrote. It is all or nothing: empty text, a parse error, a
// value other than an array or one member that is not an object gives an empty list, never part of
// the lines.
QList<SaleLine> ZatcaQueueProcessor::_parseItems(const QString& text) {
    if (text.isEmpty()) return {};
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isArray()) return {};
    QList<SaleLine> out;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isObject()) return {};
        out.append(SaleLine::fromJson(v.toObject().toVariantMap()));
    }
    return out;
}

// Every early ending goes through a zero timer, so done never runs inside this call and the caller
// can finish its own set-up first. The timers and the lookup are tied to this object, so done is
// not called once the processor is destroyed.
void ZatcaQueueProcessor::processQueue(Done done) {
    if (m_running) {
        // This reply goes round finish on purpose: finish would clear m_running, which belongs to
        // the run still working, and announce an end that has not come.
        QTimer::singleShot(0, this, [done] {
            if (done) done(queueResult(false, QStringLiteral("Already processing")));
        });
        return;
    }
    m_running = true;
    auto run = std::make_shared<Run>();
    run->done = std::move(done);
    try {
        // The recovery must come before the read so that the list reflects its changes. m_running
        // ensures that no row of this processor is in the middle of a try at this point.
        m_db->recoverStuckProcessing();
        run->items = m_db->getQueuedItems();
    } catch (const std::exception& e) {
        // The text is copied now because the exception is gone by the time the timer fires.
        QTimer::singleShot(0, this, [this, run, why = queueErrorText(e)] { finish(run, queueResult(false, why)); });
        return;
    }
    if (run->items.isEmpty()) {
        QTimer::singleShot(0, this, [this, run] {
            QVariantMap r = queueResult(true, QStringLiteral("Queue is empty"));
            r.insert(QStringLiteral("processed"), 0);
            finish(run, r);
        });
        return;
    }
    // The connectivity test: the signing service's host must resolve.
    const QString host = QUrl(ZatcaServerService::baseUrl()).host();
    if (host.isEmpty()) {
        QTimer::singleShot(0, this, [this, run] { afterLookup(run, false); });
        return;
    }
    QHostInfo::lookupHost(host, this, [this, run](const QHostInfo& info) {
        bool online = false;
        if (info.error() == QHostInfo::NoError)
            for (const QHostAddress& a : info.addresses())
                if (!a.isNull()) online = true;
        afterLookup(run, online);
    });
}

// An ending here touches no row, so being offline or inactive costs an invoice none of its tries.
void ZatcaQueueProcessor::afterLookup(const std::shared_ptr<Run>& run, bool online) {
    if (!online) {
        finish(run, queueResult(false, QStringLiteral("No internet connection")));
        return;
    }
    try {
        run->startSettings = m_db->getSettings();
    } catch (const std::exception& e) {
        finish(run, queueResult(false, queueErrorText(e)));
        return;
    }
    if (!run->startSettings || !run->startSettings->isReadyToSend()) {
        finish(run, queueResult(false, QStringLiteral("ZATCA not active")));
        return;
    }
    next(run);
}

void ZatcaQueueProcessor::next(const std::shared_ptr<Run>& run) {
    if (run->index >= run->items.size()) {
        // "success" means that the run reached its end, not that every invoice was accepted. Three
        // rows with one refusal give processed 3, successful 2 and failed 1; "failed" also counts
        // rows that went back to the queue.
        finish(run, {{QStringLiteral("success"), true},
                     {QStringLiteral("processed"), run->reported + run->failed},
                     {QStringLiteral("successful"), run->reported},
                     {QStringLiteral("failed"), run->failed}});
        return;
    }
    run->current = run->items.at(run->index);
    // The lock is taken for each row and not for the whole run, so a sale can get its turn between
    // two rows.
    m_chain->acquire(this, [this, run] { tryRow(run); });
}

// Runs with the chain lock held. Each way out must lead to rowDone exactly once, through onAnswer
// or errorRoad, or the lock stays taken and the queue and the sales stop.
void ZatcaQueueProcessor::tryRow(const std::shared_ptr<Run>& run) {
    const ZatcaQueueItem& item = run->current;
    try {
        m_db->updateQueueItem(*item.id, {{QStringLiteral("status"), QStringLiteral("processing")},
                                         {QStringLiteral("lastAttempt"), ZatcaTime::now()}});
        // Read again for each row, under the lock, because the row before or a sale may have moved
        // the chain. With a stored counter of 41 this row signs as 42; the copy from the start of
        // the run could repeat a number already used.
        const std::optional<ZatcaSettings> now = m_db->getSettings();
        const ZatcaSettings& settings = now ? *now : *run->startSettings;
        // Without a settings row the chain is treated as new: counter 0 gives ICV 1, together with
        // the initial previous hash below.
        const qint64 counter = now ? now->icvCounter : 0;
        ZatcaSignRequest request;
        request.customerName = item.customerName.value_or(QString());
        request.customerVatNumber = item.customerVatNumber.value_or(QString());
        request.icv = counter + 1;
        request.invoiceId = item.invoiceId;
        request.invoiceType = item.invoiceType;
        request.items = _parseItems(item.items.value_or(QString()));
        request.vatAmount = item.taxAmount.value_or(0);
        request.netAmount = item.totalAmount.value_or(0) - request.vatAmount;
        request.pih = now ? ZatcaOutcome::pihOf(*now) : ZatcaOutcome::kInitialPih;
        const qint64 icv = request.icv;
        ZatcaServerService::signInvoice(request, settings, this,
                                        [this, run, icv](const QJsonObject& answer) { onAnswer(run, icv, answer); });
    } catch (const std::exception& e) {
        errorRoad(run, queueErrorText(e));
    }
}

// icv is the number the request was signed with, carried along so that the chain step stores that
// same number and not one read again later.
void ZatcaQueueProcessor::onAnswer(const std::shared_ptr<Run>& run, qint64 icv, const QJsonObject& answer) {
    const ZatcaQueueItem& item = run->current;
    try {
        if (ZatcaOutcome::isSuccess(answer)) {
            // The sent columns, the row's removal, the chain step and the log entry go to the
            // database in one call, so the hash of this answer is stored with the counter it
            // belongs to.
            m_db->markSentAndDequeue(item.invoiceId, ZatcaOutcome::sentColumns(answer), *item.id,
                                     ZatcaChainStep{icv, ZatcaOutcome::textOf(answer, QStringLiteral("invoiceHash"))},
                                     {QStringLiteral("process_queue"), item.invoiceId, QStringLiteral("success"),
                                      std::nullopt, ZatcaOutcome::jsonText(answer)});
            // Counted only after the store call has returned; if that throws, errorRoad counts the
            // row, and it is never counted twice.
            ++run->reported;
        } else {
            const QString failure = ZatcaOutcome::failureText(answer, false, QStringLiteral("فشل"));
            const qint64 n = item.retryCount + 1;
            // With maxRetries 3 and a stored retryCount of 2, n is 3 and the row is given up; with
            // a stored 1, n is 2 and it goes back as "queued".
            const bool exhausted = n >= item.maxRetries;
            const QString now = ZatcaTime::now();
            QVariantMap invoiceColumns;
            // While tries remain, the column map stays empty, so only the last refusal carries a
            // "failed" status for the invoice itself. No chain step is passed for a refusal.
            if (exhausted)
                invoiceColumns = {{QStringLiteral("status"), QStringLiteral("failed")},
                                  {QStringLiteral("errorMessage"), failure},
                                  {QStringLiteral("retryCount"), n}};
            m_db->recordQueueFailure(*item.id,
                                     {{QStringLiteral("status"), exhausted ? QStringLiteral("failed") : QStringLiteral("queued")},
                                      {QStringLiteral("retryCount"), n},
                                      {QStringLiteral("errorMessage"), failure},
                                      {QStringLiteral("lastAttempt"), now}},
                                     item.invoiceId, invoiceColumns,
                                     {QStringLiteral("process_queue"), item.invoiceId, QStringLiteral("failed"), failure,
                                      std::nullopt});
            ++run->failed;
        }
    } catch (const std::exception& e) {
        errorRoad(run, queueErrorText(e));
        // errorRoad has already called rowDone. Going on to the call below would release the lock
        // a second time and skip a row.
        return;
    }
    rowDone(run, true);
}

// Takes the rows whose try ended in an exception, whether before the request left or while the
// answer was being stored. It raises the same retryCount that onAnswer compares with maxRetries,
// but makes no such comparison itself.
void ZatcaQueueProcessor::errorRoad(const std::shared_ptr<Run>& run, const QString& error) {
    const ZatcaQueueItem& item = run->current;
    // No limit of tries here: a passing local fault must never keep an
    // invoice from the authority. The row goes back and the run goes on.
    ErrorLogService::logError(QStringLiteral("ZatcaQueueProcessor"),
                              QStringLiteral("invoice %1: %2").arg(item.invoiceId, error));
    try {
        m_db->updateQueueItem(*item.id, {{QStringLiteral("status"), QStringLiteral("queued")},
                                         {QStringLiteral("retryCount"), item.retryCount + 1},
                                         {QStringLiteral("errorMessage"), error},
                                         {QStringLiteral("lastAttempt"), ZatcaTime::now()}});
        m_db->saveLog({QStringLiteral("process_queue"), item.invoiceId, QStringLiteral("error"), error, std::nullopt});
    } catch (const std::exception& e) {
        ErrorLogService::logError(QStringLiteral("ZatcaQueueProcessor"),
                                  QStringLiteral("invoice %1: %2").arg(item.invoiceId, queueErrorText(e)));
    }
    ++run->failed;
    rowDone(run, false);
}

// The one place that releases the chain lock. It does so before the pause, so a sale need not wait
// the pause out. The index moves first, so the first of five rows reports 1 of 5, and the timer
// starts the next row from the event loop instead of nesting calls ever deeper.
void ZatcaQueueProcessor::rowDone(const std::shared_ptr<Run>& run, bool pause) {
    m_chain->release();
    ++run->index;
    Q_EMIT progress(run->index, int(run->items.size()));
    QTimer::singleShot(pause ? m_timing.pauseMs : 0, this, [this, run] { next(run); });
}

void ZatcaQueueProcessor::finish(const std::shared_ptr<Run>& run, const QVariantMap& result) {
    // Cleared before the callback and the signal, so that either of them may start a new run
    // without being told that one is already going. No chain lock is held here, since rowDone has
    // released the last row's.
    m_running = false;
    if (run->done) run->done(result);
    Q_EMIT runFinished(result);
}
