#pragma once

#include "data/model/saved_sale.h"
#include "zatca_settings/models/zatca_queue_item.h"

#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

class ZatcaChainLock;
struct ZatcaSendInput;
class ZatcaDatabaseService;

// The retry queue (zatca_queue): invoices whose send failed are tried again
// every 300 seconds and on request, each with the chain's next ICV, until
// reported or their tries run out. A run works through the rows one at a
// time on the interface thread, asking the chain lock for each invoice, and
// reports progress (done, total) per invoice.
//
// Result of processQueue (a map, never an exception):
//   {"success": false, "message": "Already processing"}      a run is going on
//   {"success": true, "processed": 0, "message": "Queue is empty"}
//   {"success": false, "message": "No internet connection"}   the service's host does not resolve
//   {"success": false, "message": "ZATCA not active"}         no settings or not ready to send
//   {"success": true, "processed": n, "successful": r, "failed": f}
//   {"success": false, "message": why}                        a fault outside one invoice
class ZatcaQueueProcessor : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const QVariantMap& result)>;

    // The rhythm; tests and the benchmark shorten it.
    struct Timing {
        int intervalMs = 300 * 1000;  // between automatic runs
        int pauseMs = 2000;           // after each tried invoice
    };

    ZatcaQueueProcessor(ZatcaDatabaseService* db, ZatcaChainLock* chain, QObject* parent = nullptr);
    ~ZatcaQueueProcessor() override;

    void setTiming(const Timing& timing);
    const Timing& timing() const { return m_timing; }

    // A new queue row ("queued", priority 1, 3 tries); its id. Database
    // errors reach the caller.
    qint64 addToQueue(const QString& customerCity, const QString& customerDistrict, const QString& customerName,
                      const QString& customerStreet, const QString& customerVatNumber, double netAmount,
                      double vatAmount, const QString& invoiceId, const QString& invoiceType,
                      const QList<SaleLine>& items);
    // The queue row of an invoice handed to e-invoicing: its amounts, lines
    // and customer (the address of street, district and city), priority 1,
    // 3 tries, none made yet.
    static ZatcaQueueItem queueItemOf(const ZatcaSendInput& input, const QString& status, const QString& createdAt);

    // (Re)starts the periodic run; the first comes one interval later.
    void startAutoProcessing();
    void stopAutoProcessing();
    bool isAutoProcessing() const { return m_timer && m_timer->isActive(); }

    // One run; done gets the result from the event loop.
    void processQueue(Done done = {});
    bool isRunning() const { return m_running; }

    // The stored lines: a JSON list of objects, each read as a sold line;
    // anything else is no line at all.
    static QList<SaleLine> _parseItems(const QString& text);

Q_SIGNALS:
    void progress(int done, int total);
    void runFinished(const QVariantMap& result);

private:
    struct Run;
    void finish(const std::shared_ptr<Run>& run, const QVariantMap& result);
    void afterLookup(const std::shared_ptr<Run>& run, bool online);
    void next(const std::shared_ptr<Run>& run);
    void tryRow(const std::shared_ptr<Run>& run);
    void onAnswer(const std::shared_ptr<Run>& run, qint64 icv, const QJsonObject& answer);
    void errorRoad(const std::shared_ptr<Run>& run, const QString& error);
    void rowDone(const std::shared_ptr<Run>& run, bool pause);

    ZatcaDatabaseService* m_db;
    ZatcaChainLock* m_chain;
    Timing m_timing;
    bool m_running = false;
    QTimer* m_timer = nullptr;
};
