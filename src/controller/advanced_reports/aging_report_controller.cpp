/*
 * Loads an aging report into per-band rows, sums and a customer summary, and builds the record
 * that is printed. getData empties the rows and hands them to the store; where the store's answer
 * carries the bands itself, holdBands spreads them over the same rows. Printing reads that shared
 * state, so it reflects the load held at that moment.
 */
#include "controller/advanced_reports/aging_report_controller.h"

#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/model/aging_report.h"
#include "documents/report_docs/aging_document.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QPointer>

#include <memory>

void AgingReportController::setAsOfDate(const QString& date) {
    m_asOfDate = date;
    Q_EMIT changed();
}

// Rows, sums and summary are emptied together, so no total outlasts the invoices it was added up
// from.
void AgingReportController::clearBands() {
    for (SqlPagedRows<AgingInvoice>& rows : m_rows.bands) rows.setRows({});
    m_rows.sums.fill(0);
    m_rows.summary.setRows({});
}

// Bands are placed by key, not by their order in the answer. A band missing from the answer stays
// empty with sum 0, because everything is cleared first.
void AgingReportController::holdBands(const QVariantMap& data) {
    clearBands();
    const AgingReport report = AgingReport::fromJson(data, m_customers);
    m_rows.summary.setRows(data.value(QStringLiteral("summary_by_customer")).toList());
    for (const AgingBand& band : report.bands) {
        const int i = int(LocalAgingReportsHelper::bandKeys().indexOf(band.key));
        // indexOf gives -1 for a key not in bandKeys, and such a band is skipped rather than used
        // as an index.
        if (i < 0) continue;
        double sum = 0;
        // The sum is added up here from the balances: invoices owing 100 and 50.5 give 150.5.
        for (const AgingInvoice& inv : band.invoices) sum += inv.balance;
        m_rows.bands.at(size_t(i)).setRows(band.invoices);
        m_rows.sums.at(size_t(i)) = sum;
    }
}

void AgingReportController::getData() {
    clearBands();
    const quint64 load = startLoad();
    m_store->aging(m_customers, asOfDate(), sentBranch(), m_rows,
                   StoreReply<AnalysisRead>(this, [this, load](StoreAnswer<AnalysisRead> a) {
                       // This check must come before holdBands: if load 2 starts while load 1 is
                       // pending, the late answer of load 1 would otherwise overwrite the newer
                       // rows.
                       if (!isCurrent(load)) return;
                       if (m_store->bandsInAnswer()) holdBands(a.value.data);
                       finishLoad(load, a.value.status, a.value.data);
                   }));
}

AgingInvoice AgingReportController::bandRowAt(int band, qsizetype row) {
    return m_store->bandRowAt(m_rows, m_customers, band, row,
                              StoreReply<int>(this, [this](StoreAnswer<int> a) { Q_EMIT bandPageRead(a.value); }));
}

AgingReport AgingReportController::paperReport() const {
    // The summary's first rows, as many as the paper prints.
    QVariantMap data = agingData();
    // Works on a copy of the loaded map; insert replaces any summary already under that key, and
    // agingData() stays unchanged.
    if (isCustomers()) data.insert(QStringLiteral("summary_by_customer"), summaryRows().first(AgingDocument::kSummaryRows));
    AgingReport report = AgingReport::fromJson(data, isCustomers());
    // Bands parsed from the map are dropped and rebuilt from the held rows, one for each index,
    // empty ones included.
    report.bands.clear();
    for (int band = 0; band < kBands; ++band) {
        const SqlPagedRows<AgingInvoice>& rows = bandRows(band);
        // The count is the band's full size, while the invoices stop at the paper's limit: were
        // the limit 10, a band of 40 would carry 10 invoices and count 40.
        AgingBand printed{LocalAgingReportsHelper::bandKeys().at(band), {}, rows.size()};
        const qsizetype shown = qMin<qsizetype>(printed.count, AgingDocument::kInvoicesPerBucket);
        for (qsizetype i = 0; i < shown; ++i) printed.invoices.append(rows.at(i));
        report.bands.append(std::move(printed));
    }
    return report;
}

void AgingReportController::printReport() {
    // A second request is ignored until done clears the flag set below.
    if (isPrinting()) return;
    setPrinting(true);
    // The controller may be destroyed before printing ends; the pointer is then null and done does
    // nothing.
    QPointer<AgingReportController> self(this);
    auto done = [self] {
        if (self) self->setPrinting(false);
    };
    // The server's map holds the invoices it listed; the local rows hold
    // what is shown, read for the paper. Each system's paper names its own
    // company (and, online, the branch).
    if (isOnline()) {
        const std::optional<QString> branch = printedBranch();
        AgingReport report = AgingReport::fromJson(agingData(), isCustomers());
        if (isCustomers()) OnlineAdvancedPrintHelper::printCustomersAging(std::move(report), asOfDate(), branch, done);
        else OnlineAdvancedPrintHelper::printSuppliersAging(std::move(report), asOfDate(), branch, done);
        return;
    }
    AgingReport report = paperReport();
    if (isCustomers()) LocalAdvancedPrintHelper::printCustomersAging(std::move(report), asOfDate(), std::nullopt, done);
    else LocalAdvancedPrintHelper::printSuppliersAging(std::move(report), asOfDate(), std::nullopt, done);
}
