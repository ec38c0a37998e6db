#include "data/data_source/local/advanced_reports/local_advanced_reports_store.h"

#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include <QDateTime>

#include <memory>

namespace {

QString agingTag(bool customers) {
    return customers ? QStringLiteral("❌ getCustomersAging: ") : QStringLiteral("❌ getSuppliersAging: ");
}

}  // namespace

void LocalAdvancedReportsStore::aging(bool customers, const std::optional<QString>& asOf, const QString&,
                                      AgingRows& rows, StoreReply<AnalysisRead> reply) {
    const quint64 load = ++m_agingLoad;
    auto pages = std::make_shared<LocalAgingReportsHelper::FirstRows>();
    pages->keptWhenShown = true;
    m_pagesOnWorker.fill(false);
    m_reading.fill(false);
    AgingRows* target = &rows;
    ReportRead::run(
        reply.receiver(),
        [asOf, customers, pages](QSqlDatabase& db) {
            return QVariant(LocalAgingReportsHelper::figures(db, customers, asOf, pages.get()));
        },
        [this, load, customers, pages, target, reply](const ReportRead::Result& r) {
            if (load != m_agingLoad || !reply.receiver()) return;
            if (!r.ok()) {
                Console::print(agingTag(customers) + r.error);
                return reply(StoreAnswer<AnalysisRead>::done({StatusRequest::failure, {}}));
            }
            const QVariantMap figures = r.value.toMap();
            const QString day = figures.value(QStringLiteral("as_of_date")).toString();
            const QVariantMap totals = figures.value(QStringLiteral("totals")).toMap();
            const QVariantList counts = figures.value(QStringLiteral("band_counts")).toList();
            // The exact read costs the whole statement a page: on the worker.
            m_pagesOnWorker.fill(!pages->kept);
            for (int band = 0; band < AgingRows::kBands; ++band) {
                SqlPagedRows<AgingInvoice>& bandRows = target->bands.at(size_t(band));
                bandRows.setQuery(SqliteService::db(),
                                  LocalAgingReportsHelper::bandRows(customers, day, band, pages->kept,
                                                                    counts.value(band).toLongLong()),
                                  &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
                if (pages->read)
                    bandRows.takeFirstPage({std::move((*pages)[size_t(band)]), counts.value(band).toLongLong()});
                else
                    bandRows.setKnownCount(counts.value(band).toLongLong());
                target->sums.at(size_t(band)) =
                    JsonRead::safeDouble(totals.value(LocalAgingReportsHelper::bandKeys().at(band)));
            }
            target->summary.take(SqliteService::db(), std::move(pages->summary));
            reply(StoreAnswer<AnalysisRead>::done({StatusRequest::success, figures}));
        });
}

AgingInvoice LocalAdvancedReportsStore::bandRowAt(AgingRows& rows, bool customers, int band, qsizetype row,
                                                  StoreReply<int> pageRead) {
    const SqlPagedRows<AgingInvoice>& bandRows = rows.bands.at(size_t(band));
    if (!m_pagesOnWorker.at(size_t(band)) || bandRows.holds(row) || row < 0 || row >= bandRows.size())
        return bandRows.at(row);
    readPage(rows, customers, band, row, std::move(pageRead));
    return {};
}

void LocalAdvancedReportsStore::readPage(AgingRows& rows, bool customers, int band, qsizetype row,
                                         StoreReply<int> pageRead) {
    const auto b = size_t(band);
    m_wanted.at(b) = row;
    if (m_reading.at(b)) return;
    m_reading.at(b) = true;
    const SqlRowsQuery query = rows.bands.at(b).query();
    const qsizetype count = rows.bands.at(b).size();
    const quint64 load = m_agingLoad;
    auto page = std::make_shared<SqlPagedRows<AgingInvoice>::Page>();
    AgingRows* target = &rows;
    ReportRead::run(
        pageRead.receiver(),
        [query, count, row, page](QSqlDatabase& db) {
            SqlPagedRows<AgingInvoice> read;
            read.setQuery(db, query, &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
            read.setKnownCount(count);
            read.at(row);
            if (!read.lastError().isEmpty()) throw SqlRunner::Error(read.lastError());
            *page = read.keptPage();
            return QVariant();
        },
        [this, target, customers, band, b, load, page, pageRead](const ReportRead::Result& r) {
            if (load != m_agingLoad || !pageRead.receiver()) return;  // a newer load holds other bands
            m_reading.at(b) = false;
            if (!r.ok()) {
                Console::print(agingTag(customers) + r.error);
                return;
            }
            target->bands.at(b).takePage(std::move(*page));
            pageRead(StoreAnswer<int>::done(band));
            // Asked for further on meanwhile: that page next.
            if (!target->bands.at(b).holds(m_wanted.at(b))) readPage(*target, customers, band, m_wanted.at(b), pageRead);
        });
}

void LocalAdvancedReportsStore::cashFlow(const std::optional<QString>& startDate, const std::optional<QString>& endDate,
                                         const QString&, StoreReply<AnalysisRead> reply) {
    const quint64 load = ++m_cashLoad;
    const QDateTime now = AppClock::now();
    const QString start = startDate.value_or(now.addSecs(-31536000).toString(Qt::ISODate).section(QLatin1Char('T'), 0, 0));
    const QString end = endDate.value_or(now.toString(Qt::ISODate).section(QLatin1Char('T'), 0, 0));
    ReportRead::run(
        reply.receiver(),
        [start, end](QSqlDatabase& db) { return QVariant(LocalCashFlowHelper::calculateCashFlow(db, start, end)); },
        [this, load, reply](const ReportRead::Result& r) {
            if (load != m_cashLoad || !reply.receiver()) return;
            if (!r.ok()) {
                Console::print(QStringLiteral("❌ getCashFlow: ") + r.error);
                return reply(StoreAnswer<AnalysisRead>::done({StatusRequest::failure, {}}));
            }
            reply(StoreAnswer<AnalysisRead>::done({StatusRequest::success, r.value.toMap()}));
        });
}

void LocalAdvancedReportsStore::tax(const QString& from, const QString& to, const QString&, StoreReply<TaxRead> reply) {
    const quint64 load = ++m_taxLoad;
    ReportRead::run(
        reply.receiver(),
        [from, to](QSqlDatabase& db) { return LocalTaxReportData::toVariant(LocalTaxReportData::load(db, from, to)); },
        [this, load, reply](const ReportRead::Result& r) {
            if (load != m_taxLoad || !reply.receiver()) return;
            if (!r.ok()) {
                Console::print(QStringLiteral("Tax Report Error: ") + r.error);
                return reply(StoreAnswer<TaxRead>::done({StatusRequest::failure, std::nullopt}));
            }
            reply(StoreAnswer<TaxRead>::done({StatusRequest::success, LocalTaxReportData::fromVariant(r.value)}));
        });
}
