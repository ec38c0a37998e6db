#include "data/data_source/local/financial_reports/local_financial_reports_store.h"

#include "core/class/crud_outcome.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/services/worker_threads.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

using Answer = FinancialReportAnswer;

namespace {

const QStringList& plainKinds() {
    static const QStringList kinds = {QStringLiteral("profit_loss"), QStringLiteral("sales"), QStringLiteral("purchases"),
                                      QStringLiteral("expenses")};
    return kinds;
}

// What a report needs, taken on the interface thread.
struct LocalReportJob {
    QString kind;
    std::optional<QDate> from;
    std::optional<QDate> to;
    QDate today;
    LocalFinancialReportsData::Clock clock;
    bool englishNames = false;  // items named as the interface names them
};

QString isoDay(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Runs one report on the given connection; throws for a missing required date
// or an unreachable database.
QVariantMap runLocalReport(const LocalReportJob& job, const QSqlDatabase& db) {
    LocalFinancialReportsData data(db);
    data.setClock(job.clock);
    data.setEnglishNames(job.englishNames);
    const auto text = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(isoDay(*d)) : std::nullopt;
    };
    const auto required = [](const std::optional<QDate>& d) {
        if (!d) throw std::runtime_error("Null check operator used on a null value");
        return isoDay(*d);
    };
    const auto orToday = [&job](const std::optional<QDate>& d) { return isoDay(d.value_or(job.today)); };
    const QString& k = job.kind;
    if (k == QLatin1String("profit_loss")) return data.getProfitLossReport(text(job.from), text(job.to));
    if (k == QLatin1String("sales")) return data.getSalesReport(text(job.from), text(job.to));
    if (k == QLatin1String("purchases")) return data.getPurchasesReport(text(job.from), text(job.to));
    if (k == QLatin1String("expenses")) return data.getExpensesReport(text(job.from), text(job.to));
    if (k == QLatin1String("salaries")) return data.getSalariesReport(required(job.from), required(job.to));
    if (k == QLatin1String("cash_flow")) return data.getCashFlowReport(required(job.from), required(job.to));
    if (k == QLatin1String("returns")) return data.getReturnsReport(required(job.from), required(job.to));
    if (k == QLatin1String("inventory")) return data.getInventoryValuationReport();
    if (k == QLatin1String("top_selling")) return data.getTopSellingItemsReport(text(job.from), text(job.to));
    if (k == QLatin1String("tax")) return data.getTaxReport(orToday(job.from), orToday(job.to));
    if (k == QLatin1String("employee_performance"))
        return data.getEmployeePerformanceReport(orToday(job.from), orToday(job.to));
    const auto moment = [](const std::optional<QDate>& d) {
        return d ? std::optional<QDateTime>(d->startOfDay()) : std::nullopt;
    };
    if (k == QLatin1String("customers")) return data.getCustomersReport(moment(job.from), moment(job.to));
    if (k == QLatin1String("suppliers")) return data.getSuppliersReport(moment(job.from), moment(job.to));
    throw std::runtime_error("unknown report kind");
}

}  // namespace

namespace {

// The report queue: jobs wait oldest first and a few workers (started
// through WorkerThreads) take them in turn, so no job waits behind a long one
// while a worker is idle. A worker keeps its read-only connection (and so its
// page cache) while jobs are waiting and lets it go when the queue is empty.
// At the program's end the waiting jobs are dropped and no answer is sent.
class ReportWorkers {
public:
    static ReportWorkers& instance() {
        static ReportWorkers* workers = new ReportWorkers;
        return *workers;
    }

    void submit(const void* owner, std::function<void()> job) {
        QMutexLocker lock(&m_mutex);
        if (m_stopping) return;
        if (!m_receiver) m_receiver = new QObject;
        m_jobs.push_back({owner, std::move(job)});
        // A few readers at once: more would only wait for the disk and the cores.
        if (m_workers >= std::clamp(QThread::idealThreadCount(), 2, 4)) return;
        ++m_workers;
        lock.unlock();
        WorkerThreads::start([this] { work(); });
        // After the first start, so it runs before the end waits for the workers.
        static const bool stopsAtExit = [] {
            qAddPostRoutine([] { ReportWorkers::instance().stop(); });
            return true;
        }();
        (void)stopsAtExit;
    }

    // Runs f on the interface thread, unless the program ends: an answer
    // never goes to an application being torn down.
    void deliver(std::function<void()> f) {
        QMutexLocker lock(&m_mutex);
        if (m_stopping || !m_receiver) return;
        QMetaObject::invokeMethod(m_receiver, std::move(f), Qt::QueuedConnection);
    }

    // Jobs of this owner not started yet are dropped.
    void drop(const void* owner) {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_jobs, [owner](const Job& j) { return j.owner == owner; });
    }

private:
    struct Job {
        const void* owner;
        std::function<void()> run;
    };

    // On a worker: jobs until none waits; its reader goes with it.
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker lock(&m_mutex);
                if (m_jobs.empty()) {
                    --m_workers;
                    break;
                }
                job = std::move(m_jobs.front().run);
                m_jobs.pop_front();
            }
            job();
        }
        SqliteService::releaseReadConnection();
    }

    void stop() {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_jobs.clear();
        // Answers still waiting for the interface thread go with it.
        delete std::exchange(m_receiver, nullptr);
    }

    QMutex m_mutex;
    bool m_stopping = false;
    int m_workers = 0;
    QObject* m_receiver = nullptr;  // lives on the interface thread
    std::deque<Job> m_jobs;
};

}  // namespace


LocalFinancialReportsStore::~LocalFinancialReportsStore() { dropQueued(); }

void LocalFinancialReportsStore::dropQueued() { ReportWorkers::instance().drop(this); }

QVariantMap LocalFinancialReportsStore::judgeEnvelope(const QVariantMap& answer, QString* detail) {
    if (CrudOutcome::succeeded(answer)) {
        const QVariant data = answer.value(QStringLiteral("data"));
        if (data.typeId() == QMetaType::QVariantMap) return data.toMap();
        throw std::runtime_error("the report's data is not a map");
    }
    if (detail) {
        const QVariant message = answer.value(QStringLiteral("message"));
        *detail = message.isValid() ? message.toString()
                                    : QString::fromUtf8(QJsonDocument::fromVariant(answer).toJson(QJsonDocument::Compact));
    }
    return {};
}

void LocalFinancialReportsStore::fetch(const FinancialReportAsk& ask, StoreReply<FinancialReportAnswer> done) {
    // The worker gets the moment, not the controller's clock.
    const QDateTime at = ask.at;
    const QString kind = ask.kind;
    const LocalReportJob job{kind, ask.from, ask.to, at.date(), [at] { return at; }, ask.englishNames};
    // The file is opened (created, upgraded) on the interface thread only.
    if (!SqliteService::db().isOpen()) {
        const QString why = SqliteService::lastError();
        throw SqlRunner::Error(why.isEmpty() ? QStringLiteral("the database is not open") : why);
    }
    auto judge = [kind](const QVariantMap& answer) {
        Answer a;
        if (plainKinds().contains(kind)) {
            if (answer.contains(QStringLiteral("error"))) {
                a.detail = answer.value(QStringLiteral("error")).toString();
                return a;
            }
            a.ok = true;
            a.map = answer;
            return a;
        }
        try {
            QString detail;
            const QVariantMap map = judgeEnvelope(answer, &detail);
            if (CrudOutcome::succeeded(answer)) {
                a.ok = true;
                a.map = map;
            } else {
                a.detail = detail;
            }
        } catch (const std::exception& e) {
            a.raised = true;
            a.detail = QString::fromUtf8(e.what());
            a.errorKind = QStringLiteral("TypeError");
        }
        return a;
    };
    auto runJob = [job, judge](const QSqlDatabase& db) {
        try {
            return judge(runLocalReport(job, db));
        } catch (const SqlRunner::Error& e) {
            return Answer{false, {}, e.message(), true, QStringLiteral("DatabaseException")};
        } catch (const std::exception& e) {
            return Answer{false, {}, QString::fromUtf8(e.what()), true, QStringLiteral("Exception")};
        }
    };
    if (m_inline) {
        done(StoreAnswer<Answer>::done(runJob(SqliteService::db())));
        return;
    }
    ReportWorkers::instance().submit(this, [runJob, done] {
        const Answer answer = runJob(SqliteService::readConnection());
        // Back on the interface thread, where alone the controller is looked
        // at: it may be gone by then.
        ReportWorkers::instance().deliver([answer, done] { done(StoreAnswer<Answer>::done(answer)); });
    });
}

void LocalFinancialReportsStore::beforePrinting() {
    m_companyRow.reset();
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) throw std::runtime_error(SqliteService::lastError().toStdString());
    m_companyRow = LocalCompanyInfoData::companyRow(db);
}

void LocalFinancialReportsStore::printCompany(StoreReply<FinancialReportsCompany> done) {
    const QVariantMap row = m_companyRow.value_or(QVariantMap());
    FinancialReportsCompany company;
    const QVariant ar = row.value(QStringLiteral("name_ar"));
    const QVariant en = row.value(QStringLiteral("name_en"));
    // A NULL name cannot head the report; an empty one prints empty.
    if (row.contains(QStringLiteral("name_ar")) && !ar.isNull()) company.nameAr = ar.toString();
    if (row.contains(QStringLiteral("name_en")) && !en.isNull()) company.nameEn = en.toString();
    company.logo = LocalCompanyInfoData::logoOf(row.value(QStringLiteral("logo")).toString());
    done(StoreAnswer<FinancialReportsCompany>::done(company));
}

QVariantMap LocalFinancialReportsStore::printMap(const QString& kind, const QVariantMap& loaded) const {
    // Read on the interface thread's connection: one short statement each.
    QVariantMap map = loaded;
    const bool purchases = kind == QLatin1String("purchases");
    if (purchases || kind == QLatin1String("sales")) {
        // The period the map itself was computed for.
        const QString from = loaded.value(QStringLiteral("from_date")).toString();
        const QString to = loaded.value(QStringLiteral("to_date")).toString();
        if (!from.isEmpty() && !to.isEmpty())
            map.insert(QStringLiteral("invoices"), LocalFinancialReportsData().newestInvoices(purchases, from, to));
    } else if (kind == QLatin1String("inventory") && !loaded.isEmpty()) {
        map.insert(QStringLiteral("zero_stock_items"), LocalFinancialReportsData().zeroStockItems());
    }
    return map;
}
