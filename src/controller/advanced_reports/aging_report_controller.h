#pragma once

#include "controller/advanced_reports/analysis_report_controller.h"
#include "core/table/sql_paged_rows.h"
#include "data/domain/local_aging_reports_helper/aging_summary_rows.h"
#include "data/model/aging_report.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

// The aging screens of both systems: the last loaded aging figures, each
// band's open invoices, the load state, the chosen as-of date and whether a
// print runs; the newest load started is the one kept, so the screen never
// mixes two as-of dates.
class AgingReportController : public AnalysisReportController {
    Q_OBJECT
public:
    AgingReportController(bool customers, std::unique_ptr<AdvancedReportsStore> store, QObject* parent = nullptr)
        : AnalysisReportController(std::move(store), parent), m_customers(customers) {}

    bool isCustomers() const { return m_customers; }
    const QVariantMap& agingData() const { return reportData(); }
    const std::optional<QString>& asOfDate() const { return m_asOfDate; }

    void getData();
    void printReport() override;
    // The paper's record: the figures, each band's first invoices and its count.
    AgingReport paperReport() const;
    // Stores the date ("yyyy-MM-dd") and notifies; the screen reloads.
    void setAsOfDate(const QString& date);

    static constexpr int kBands = AgingRows::kBands;
    // One band's open invoices (0 current ... 4 over 120) of the last load:
    // read a page at a time as they are shown (local), or as the server
    // answered them (online).
    const SqlPagedRows<AgingInvoice>& bandRows(int band) const { return m_rows.bands.at(size_t(band)); }
    qsizetype bandCount(int band) const { return bandRows(band).size(); }
    // The band's invoice at a position as the screen shows it; an empty one
    // while its page is still being read (bandPageRead follows).
    AgingInvoice bandRowAt(int band, qsizetype row);
    // What the band's invoices still owe.
    double bandSum(int band) const { return m_rows.sums.at(size_t(band)); }
    // The customers' summary of the last load, a row a party: read a page at
    // a time as it is shown (local), or as the server answered it (online).
    const AgingSummaryRows& summaryRows() const { return m_rows.summary; }

Q_SIGNALS:
    // A page of the band's invoices came in: its rows show it.
    void bandPageRead(int band);

protected:
    void reload() override { getData(); }
    void clearBands();
    // The server's answer: each band's invoices as it listed them.
    void holdBands(const QVariantMap& data);

private:
    bool m_customers;
    std::optional<QString> m_asOfDate;
    AgingRows m_rows;
};

class CustomersAgingController : public AgingReportController {
    Q_OBJECT
public:
    explicit CustomersAgingController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent = nullptr)
        : AgingReportController(true, std::move(store), parent) {}
};

class SuppliersAgingController : public AgingReportController {
    Q_OBJECT
public:
    explicit SuppliersAgingController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent = nullptr)
        : AgingReportController(false, std::move(store), parent) {}
};
