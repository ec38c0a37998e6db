#include "controller/advanced_reports/aging_report_controller.h"

#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/model/aging_report.h"
#include "documents/report_docs/aging_document.h"
#include "documents/report_docs/local_advanced_print_helper.h"

#include <QPointer>

#include <memory>

void AgingReportController::setAsOfDate(const QString& date) {
    m_asOfDate = date;
    Q_EMIT changed();
}

QString AgingReportController::consoleTag() const {
    return m_customers ? QStringLiteral("❌ getCustomersAging: ") : QStringLiteral("❌ getSuppliersAging: ");
}

void AgingReportController::clearBands() {
    for (SqlPagedRows<AgingInvoice>& rows : m_bands) rows.setRows({});
    m_sums.fill(0);
    m_summary.setRows({});
}

void AgingReportController::holdBands(const QVariantMap& data) {
    clearBands();
    const AgingReport report = AgingReport::fromJson(data, m_customers);
    m_summary.setRows(data.value(QStringLiteral("summary_by_customer")).toList());
    for (const AgingBand& band : report.bands) {
        const int i = int(LocalAgingReportsHelper::bandKeys().indexOf(band.key));
        if (i < 0) continue;
        double sum = 0;
        for (const AgingInvoice& inv : band.invoices) sum += inv.balance;
        m_bands.at(size_t(i)).setRows(band.invoices);
        m_sums.at(size_t(i)) = sum;
    }
}

void LocalAgingController::getData() {
    clearBands();
    const quint64 load = startLoad();
    const std::optional<QString> asOf = asOfDate();
    const bool customers = isCustomers();
    auto pages = std::make_shared<LocalAgingReportsHelper::FirstRows>();
    pages->keptWhenShown = true;
    m_pagesLoad = load;
    m_pagesOnWorker.fill(false);
    m_reading.fill(false);
    ReportRead::run(
        this,
        [asOf, customers, pages](QSqlDatabase& db) {
            return QVariant(LocalAgingReportsHelper::figures(db, customers, asOf, pages.get()));
        },
        [this, load, customers, pages](const ReportRead::Result& r) {
            if (!isCurrent(load)) return;
            if (!r.ok()) {
                Console::print(consoleTag() + r.error);
                finishLoad(load, StatusRequest::failure);
                return;
            }
            const QVariantMap figures = r.value.toMap();
            const QString day = figures.value(QStringLiteral("as_of_date")).toString();
            const QVariantMap totals = figures.value(QStringLiteral("totals")).toMap();
            const QVariantList counts = figures.value(QStringLiteral("band_counts")).toList();
            // The exact read costs the whole statement a page: on the worker.
            m_pagesOnWorker.fill(!pages->kept);
            for (int band = 0; band < kBands; ++band) {
                SqlPagedRows<AgingInvoice>& rows = bandRowsToSet(band);
                rows.setQuery(SqliteService::db(), LocalAgingReportsHelper::bandRows(customers, day, band, pages->kept,
                                                                            counts.value(band).toLongLong()),
                              &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
                if (pages->read) rows.takeFirstPage({std::move((*pages)[size_t(band)]), counts.value(band).toLongLong()});
                else rows.setKnownCount(counts.value(band).toLongLong());
                setBand(band, JsonRead::safeDouble(totals.value(LocalAgingReportsHelper::bandKeys().at(band))));
            }
            summaryToSet().take(SqliteService::db(), std::move(pages->summary));
            finishLoad(load, StatusRequest::success, figures);
        });
}

AgingInvoice LocalAgingController::bandRowAt(int band, qsizetype row) {
    const SqlPagedRows<AgingInvoice>& rows = bandRows(band);
    if (!m_pagesOnWorker.at(size_t(band)) || rows.holds(row) || row < 0 || row >= rows.size()) return rows.at(row);
    readPage(band, row);
    return {};
}

void LocalAgingController::readPage(int band, qsizetype row) {
    const auto b = size_t(band);
    m_wanted.at(b) = row;
    if (m_reading.at(b)) return;
    m_reading.at(b) = true;
    const SqlRowsQuery query = bandRows(band).query();
    const qsizetype count = bandRows(band).size();
    const quint64 load = m_pagesLoad;
    auto page = std::make_shared<SqlPagedRows<AgingInvoice>::Page>();
    ReportRead::run(
        this,
        [query, count, row, page](QSqlDatabase& db) {
            SqlPagedRows<AgingInvoice> rows;
            rows.setQuery(db, query, &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
            rows.setKnownCount(count);
            rows.at(row);
            if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
            *page = rows.keptPage();
            return QVariant();
        },
        [this, band, b, load, page](const ReportRead::Result& r) {
            if (load != m_pagesLoad) return;  // a newer load holds other bands
            m_reading.at(b) = false;
            if (!r.ok()) {
                Console::print(consoleTag() + r.error);
                return;
            }
            bandRowsToSet(band).takePage(std::move(*page));
            Q_EMIT bandPageRead(band);
            // Asked for further on meanwhile: that page next.
            if (!bandRows(band).holds(m_wanted.at(b))) readPage(band, m_wanted.at(b));
        });
}

AgingReport LocalAgingController::paperReport() const {
    // The summary's first rows, as many as the paper prints.
    QVariantMap data = agingData();
    if (isCustomers()) data.insert(QStringLiteral("summary_by_customer"), summaryRows().first(AgingDocument::kSummaryRows));
    AgingReport report = AgingReport::fromJson(data, isCustomers());
    report.bands.clear();
    for (int band = 0; band < kBands; ++band) {
        const SqlPagedRows<AgingInvoice>& rows = bandRows(band);
        AgingBand printed{LocalAgingReportsHelper::bandKeys().at(band), {}, rows.size()};
        const qsizetype shown = qMin<qsizetype>(printed.count, AgingDocument::kInvoicesPerBucket);
        for (qsizetype i = 0; i < shown; ++i) printed.invoices.append(rows.at(i));
        report.bands.append(std::move(printed));
    }
    return report;
}

void LocalAgingController::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<LocalAgingController> self(this);
    auto done = [self] {
        if (self) self->setPrinting(false);
    };
    AgingReport report = paperReport();
    if (isCustomers()) LocalAdvancedPrintHelper::printCustomersAging(std::move(report), asOfDate(), std::nullopt, done);
    else LocalAdvancedPrintHelper::printSuppliersAging(std::move(report), asOfDate(), std::nullopt, done);
}
