// The e-invoicing retry queue at shop scale: 200,000 invoices stored and
// 10,000 of them queued, the signing stand-in on 127.0.0.1 answering at once,
// no pause between invoices. One processQueue beside a bare loop that posts
// the same bodies one after the other and commits the same writes per
// invoice (the "processing" mark, then the sent mark, the chain, the queue
// row's deletion and the log row in one transaction); getStatistics and
// getQueuedItems beside the bare indexed queries. A 50 ms probe timer on the
// interface thread records its longest wait during each run, and the run's
// progress signals are counted. Prints "ratio <target>: X" (ours / bare).
//
// Both sides run with "PRAGMA synchronous = OFF": with the file's default a
// commit waits for the disk (20-40 ms on a shared build machine, with stalls
// of half a second), which would measure the disk rather than the code and
// hide our own cost in the ratio. NAVO_BENCH_SYNC=1 keeps the default.

#include "core/class/secure_http_client.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "zatca_settings/services/zatca_database_service.h"
#include "zatca_settings/services/zatca_main_service.h"
#include "zatca_settings/services/zatca_outcome.h"
#include "zatca_settings/services/zatca_queue_processor.h"
#include "zatca_settings/services/zatca_server_service.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kInvoices = 200000;
// NAVO_BENCH_QUEUED makes a smaller queue for a quick look.
const int kQueued = [] {
    const int n = qEnvironmentVariableIntValue("NAVO_BENCH_QUEUED");
    return n > 0 ? n : 10000;
}();

QHttpServer& standIn() {
    static QHttpServer* server = nullptr;
    if (!server) {
        server = new QHttpServer(QCoreApplication::instance());
        server->route(QStringLiteral("/navo_api/zatca_sign/sign_local.php"), [](const QHttpServerRequest& req) {
            const QString id = QJsonDocument::fromJson(req.body()).object().value(QStringLiteral("invoiceId")).toString();
            return QHttpServerResponse(QJsonObject{{"status", "success"},
                                                   {"uuid", "uuid-" + id},
                                                   {"invoiceHash", "HASH-" + id},
                                                   {"xmlBase64", "PEludm9pY2UvPg=="},
                                                   {"zatcaResponse", QJsonObject{{"reportingStatus", "REPORTED"}}}});
        });
        const quint16 port = server->listen(QHostAddress::LocalHost, 0);
        prefs().setString(QStringLiteral("cloud_api_url"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    }
    return *server;
}

QString queuedId(int i) { return QStringLiteral("Q%1").arg(i); }

bool fillInvoices() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, "
                             "totalAmount, invoiceHash, status, retryCount, createdAt, sentAt) "
                             "VALUES (?, 'simplified', ?, ?, 100, 15, 115, ?, 'sent', 0, ?, ?)"));
    const QDateTime start = QDateTime::fromString(QStringLiteral("2024-01-01T08:00:00.000"), Qt::ISODateWithMs);
    for (int i = 1; i <= kInvoices - kQueued; ++i) {
        const QString at = ZatcaTime::text(start.addSecs(i * 60));
        q.addBindValue(QString::number(i));
        q.addBindValue(QStringLiteral("uuid-%1").arg(i));
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("HASH-%1").arg(i));
        q.addBindValue(at);
        q.addBindValue(at);
        if (!q.exec()) return false;
    }
    QSqlQuery f(db);
    f.prepare(QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, "
                             "totalAmount, status, retryCount, createdAt) "
                             "VALUES (?, 'simplified', '', ?, 100, 15, 115, 'failed', 1, ?)"));
    for (int i = 1; i <= kQueued; ++i) {
        f.addBindValue(queuedId(i));
        f.addBindValue(kInvoices - kQueued + 1);
        f.addBindValue(ZatcaTime::text(start.addSecs((kInvoices - kQueued + i) * 60)));
        if (!f.exec()) return false;
    }
    if (!db.commit()) return false;
    ZatcaSettings s;
    s.companyNameAr = QStringLiteral("متجر النخبة");
    s.vatNumber = QStringLiteral("300000000000003");
    s.productionSecret = QStringLiteral("bench-secret");
    s.privateKeyPem = QStringLiteral("-----BEGIN PRIVATE KEY-----\nBENCH\n-----END PRIVATE KEY-----");
    s.certificatePem = QStringLiteral("MIIBENCH");
    s.isActive = true;
    ZatcaDatabaseService().saveSettings(s);
    standIn();
    return true;
}

// The 10,000 queue rows as the sale's failed sends left them, the invoices
// "failed" again, the chain and the log back to where they were.
bool resetQueue() {
    QSqlDatabase db = SqliteService::db();
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("DELETE FROM zatca_queue")) && q.exec(QStringLiteral("DELETE FROM zatca_logs")) &&
              q.exec(QStringLiteral("UPDATE zatca_settings SET icvCounter = 0, lastPih = NULL WHERE id = 1")) &&
              q.exec(QStringLiteral("UPDATE zatca_invoices SET status = 'failed', uuid = '', invoiceHash = NULL, "
                                    "xmlBase64 = NULL, zatcaResponse = NULL, sentAt = NULL, clearedAt = NULL "
                                    "WHERE invoiceId LIKE 'Q%'"));
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("INSERT INTO zatca_queue (invoiceId, invoiceType, jsonFilePath, totalAmount, taxAmount, "
                               "items, customerName, customerVatNumber, customerAddress, status, priority, retryCount, "
                               "maxRetries, createdAt) VALUES (?, 'simplified', '', 115, 15, ?, '', '', '', 'queued', "
                               "1, 0, 3, ?)"));
    const QString items = QStringLiteral(R"([{"product_id":"7","product_name":"شاي","quantity":2,"unit_price":50,)"
                                         R"("total_price":100,"unit":"","addons":[],"addons_price":0}])");
    const QDateTime start = QDateTime::fromString(QStringLiteral("2025-06-01T08:00:00.000"), Qt::ISODateWithMs);
    for (int i = 1; ok && i <= kQueued; ++i) {
        ins.addBindValue(queuedId(i));
        ins.addBindValue(items);
        ins.addBindValue(ZatcaTime::text(start.addSecs(i)));
        ok = ins.exec();
    }
    return ok && db.commit();
}

// The probe: a 50 ms timer on the interface thread and its longest wait.
class Probe {
public:
    Probe() {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_worst = std::max(m_worst, m_clock.restart());
        });
    }
    void start() {
        m_worst = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop() {
        m_timer.stop();
        m_worst = std::max(m_worst, m_clock.elapsed());
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

void reportProbe(benchmark::State& state, qint64 worst, int progress) {
    state.counters["probe_worst_ms"] = double(worst);
    state.counters["progress_signals"] = progress;
    if (worst > 100) std::fprintf(stderr, "probe waited %lld ms (over 100)\n", static_cast<long long>(worst));
    if (progress != kQueued) std::fprintf(stderr, "progress reported %d times, not %d\n", progress, kQueued);
}

void BM_ProcessQueue_Ours(benchmark::State& state) {
    ZatcaMainService service;
    service.queueProcessor->setTiming({.intervalMs = 300000, .pauseMs = 0});
    int progress = 0;
    QObject::connect(service.queueProcessor, &ZatcaQueueProcessor::progress, [&progress](int, int) { ++progress; });
    Probe probe;
    for (auto _ : state) {
        state.PauseTiming();
        if (!resetQueue()) {
            state.SkipWithError("reset failed");
            break;
        }
        progress = 0;
        state.ResumeTiming();
        probe.start();
        QEventLoop loop;
        QVariantMap result;
        service.processQueueManually(&loop, [&](const QVariantMap& r) {
            result = r;
            loop.quit();
        });
        loop.exec();
        const qint64 worst = probe.stop();
        if (result.value(QStringLiteral("successful")).toInt() != kQueued) {
            state.SkipWithError(qPrintable(QStringLiteral("run: ") + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(result)).toJson(QJsonDocument::Compact))));
            break;
        }
        reportProbe(state, worst, progress);
    }
}

// The same requests and writes without the queue: rows read once, each body
// posted when the previous answer has come, each outcome committed.
void BM_ProcessQueue_Bare(benchmark::State& state) {
    QNetworkAccessManager network;
    const QString url = prefs().getString(QStringLiteral("cloud_api_url")) + ZatcaServerService::kSignPath;
    const std::optional<ZatcaSettings> settings = ZatcaDatabaseService().getSettings();
    Probe probe;
    for (auto _ : state) {
        state.PauseTiming();
        if (!resetQueue()) {
            state.SkipWithError("reset failed");
            break;
        }
        state.ResumeTiming();
        probe.start();
        QSqlDatabase db = SqliteService::db();
        QSqlQuery read(db);
        read.setForwardOnly(true);
        read.exec(QStringLiteral("SELECT id, invoiceId, invoiceType, totalAmount, taxAmount, items FROM zatca_queue "
                                 "WHERE status = 'queued' ORDER BY priority DESC, createdAt ASC"));
        struct Row {
            qint64 id;
            QString invoiceId, type, items;
            double total, tax;
        };
        std::vector<Row> rows;
        while (read.next())
            rows.push_back({read.value(0).toLongLong(), read.value(1).toString(), read.value(2).toString(),
                            read.value(5).toString(), read.value(3).toDouble(), read.value(4).toDouble()});
        read.finish();
        QSqlQuery mark(db), sent(db), chain(db), drop(db), log(db);
        mark.prepare(QStringLiteral("UPDATE zatca_queue SET status = 'processing', lastAttempt = ? WHERE id = ?"));
        sent.prepare(QStringLiteral("UPDATE zatca_invoices SET clearedAt = ?, invoiceHash = ?, sentAt = ?, status = ?, "
                                    "uuid = ?, xmlBase64 = ?, zatcaResponse = ?, clearedInvoice = ? WHERE invoiceId = ?"));
        chain.prepare(QStringLiteral("UPDATE zatca_settings SET icvCounter = ?, lastPih = ? WHERE id = 1"));
        drop.prepare(QStringLiteral("DELETE FROM zatca_queue WHERE id = ?"));
        log.prepare(QStringLiteral("INSERT INTO zatca_logs (invoiceId, action, status, request, response, errorMessage, "
                                   "createdAt) VALUES (?, 'process_queue', 'success', '', ?, NULL, ?)"));
        QEventLoop loop;
        size_t index = 0;
        qint64 counter = 0;
        QString pih = ZatcaOutcome::kInitialPih;
        bool failed = false;
        std::function<void()> postNext = [&] {
            if (index >= rows.size()) {
                loop.quit();
                return;
            }
            const Row& r = rows[index];
            const QString now = ZatcaTime::now();
            if (!bareExec(state, mark, {now, r.id})) {
                failed = true;
                loop.quit();
                return;
            }
            ZatcaSignRequest req;
            req.icv = counter + 1;
            req.invoiceId = r.invoiceId;
            req.invoiceType = r.type;
            req.items = SaleLine::listFromJson(QJsonDocument::fromJson(r.items.toUtf8()).toVariant().toList());
            req.vatAmount = r.tax;
            req.netAmount = r.total - r.tax;
            req.pih = pih;
            QNetworkRequest request{QUrl(url)};
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            QNetworkReply* reply = network.post(request, ZatcaServerService::signBody(req, *settings));
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
                reply->deleteLater();
                const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
                const QString hash = answer.value(QStringLiteral("invoiceHash")).toString();
                const QString at = ZatcaTime::now();
                db.transaction();
                const Row& row = rows[index];
                const bool ok =
                    bareExec(state, sent,
                             {at, hash, at, QStringLiteral("sent"), answer.value(QStringLiteral("uuid")).toString(),
                              answer.value(QStringLiteral("xmlBase64")).toString(),
                              QString::fromUtf8(QJsonDocument(answer.value(QStringLiteral("zatcaResponse")).toObject())
                                                    .toJson(QJsonDocument::Compact)),
                              QVariant(), row.invoiceId}) &&
                    bareExec(state, chain, {counter + 1, hash}) && bareExec(state, drop, {row.id}) &&
                    bareExec(state, log,
                             {row.invoiceId, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), at}) &&
                    db.commit();
                if (!ok) {
                    db.rollback();
                    failed = true;
                    loop.quit();
                    return;
                }
                ++counter;
                pih = hash;
                ++index;
                QTimer::singleShot(0, &loop, postNext);
            });
        };
        QTimer::singleShot(0, &loop, postNext);
        loop.exec();
        const qint64 worst = probe.stop();
        if (failed) break;
        reportProbe(state, worst, int(index));
    }
}

void BM_Statistics_Ours(benchmark::State& state) {
    const ZatcaDatabaseService db;
    for (auto _ : state) benchmark::DoNotOptimize(db.getStatistics());
}

void BM_Statistics_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const QStringList counts = {
        QStringLiteral("SELECT COUNT(*) FROM zatca_invoices"),
        QStringLiteral("SELECT COUNT(*) FROM zatca_invoices WHERE status = 'sent'"),
        QStringLiteral("SELECT COUNT(*) FROM zatca_invoices WHERE status = 'pending'"),
        QStringLiteral("SELECT COUNT(*) FROM zatca_invoices WHERE status = 'failed'"),
        QStringLiteral("SELECT COUNT(*) FROM zatca_queue WHERE status IN ('queued', 'processing')")};
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString& sql : counts) {
            QSqlQuery q(db);
            q.exec(sql);
            if (q.next()) sum += q.value(0).toLongLong();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_QueuedItems_Ours(benchmark::State& state) {
    if (!resetQueue()) state.SkipWithError("reset failed");
    const ZatcaDatabaseService db;
    for (auto _ : state) {
        const QList<ZatcaQueueItem> items = db.getQueuedItems();
        if (items.size() != kQueued) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(items.size());
    }
}

void BM_QueuedItems_Bare(benchmark::State& state) {
    if (!resetQueue()) state.SkipWithError("reset failed");
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT id, invoiceId, invoiceType, jsonFilePath, totalAmount, taxAmount, items, "
                              "customerName, customerVatNumber, customerAddress, status, priority, retryCount, "
                              "maxRetries, errorMessage, lastAttempt, createdAt FROM zatca_queue WHERE status = 'queued' "
                              "ORDER BY priority DESC, createdAt ASC"));
        QList<QVariantList> rows;
        rows.reserve(kQueued);
        while (q.next()) {
            QVariantList row;
            row.reserve(17);
            for (int i = 0; i < 17; ++i) row.append(q.value(i));
            rows.append(std::move(row));
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

BENCHMARK(BM_Statistics_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_Statistics_Bare)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_QueuedItems_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_QueuedItems_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ProcessQueue_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)->UseRealTime();
BENCHMARK(BM_ProcessQueue_Bare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             // As the program's start-up does.
                             SecureHttpClient::initialize();
                             if (qEnvironmentVariableIntValue("NAVO_BENCH_SYNC") != 1) {
                                 QSqlQuery q(SqliteService::db());
                                 q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
                             }
                             return fillInvoices();
                         },
                         "the e-invoicing tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("process_queue", "BM_ProcessQueue_Ours", "BM_ProcessQueue_Bare");
    reporter.printRatio("statistics", "BM_Statistics_Ours", "BM_Statistics_Bare");
    reporter.printRatio("queued_items", "BM_QueuedItems_Ours", "BM_QueuedItems_Bare");
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
