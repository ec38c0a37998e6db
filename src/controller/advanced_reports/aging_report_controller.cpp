#include "controller/advanced_reports/aging_report_controller.h"

#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/services/report_read/report_read.h"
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
            for (int band = 0; band < kBands; ++band) {
                SqlPagedRows<AgingInvoice>& rows = bandRowsToSet(band);
                rows.setQuery(SqliteService::db(), LocalAgingReportsHelper::bandRows(customers, day, band, pages->kept,
                                                                            counts.value(band).toLongLong()),
                              &LocalAgingReportsHelper::readBandRow, &LocalAgingReportsHelper::bandRowKey);
                rows.takeFirstPage({std::move((*pages)[size_t(band)]), counts.value(band).toLongLong()});
                setBand(band, JsonRead::safeDouble(totals.value(LocalAgingReportsHelper::bandKeys().at(band))));
            }
            summaryToSet().take(SqliteService::db(), std::move(pages->summary));
            finishLoad(load, StatusRequest::success, figures);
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
