#pragma once

#include "controller/advanced_reports/analysis_report_controller.h"
#include "core/table/sql_paged_rows.h"
#include "data/domain/local_aging_reports_helper/aging_summary_rows.h"
#include "data/model/aging_report.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

// The state every aging screen reads: the last loaded aging figures, each
// band's open invoices, the load state, the chosen as-of date and whether a
// print runs; the newest load started is the one kept, so the screen never
// mixes two as-of dates.
class AgingReportController : public AnalysisReportController {
    Q_OBJECT
public:
    AgingReportController(bool customers, QObject* parent = nullptr) : AnalysisReportController(parent), m_customers(customers) {}

    bool isCustomers() const { return m_customers; }
    const QVariantMap& agingData() const { return reportData(); }
    const std::optional<QString>& asOfDate() const { return m_asOfDate; }

    virtual void getData() = 0;
    // Stores the date ("yyyy-MM-dd") and notifies; the screen reloads.
    void setAsOfDate(const QString& date);

    static constexpr int kBands = 5;
    // One band's open invoices (0 current ... 4 over 120) of the last load:
    // read a page at a time as they are shown (local), or as the server
    // answered them (online).
    const SqlPagedRows<AgingInvoice>& bandRows(int band) const { return m_bands.at(size_t(band)); }
    qsizetype bandCount(int band) const { return bandRows(band).size(); }
    // The band's invoice at a position as the screen shows it; an empty one
    // while its page is still being read (bandPageRead follows).
    virtual AgingInvoice bandRowAt(int band, qsizetype row) { return bandRows(band).at(row); }
    // What the band's invoices still owe.
    double bandSum(int band) const { return m_sums.at(size_t(band)); }
    // The customers' summary of the last load, a row a party: read a page at
    // a time as it is shown (local), or as the server answered it (online).
    const AgingSummaryRows& summaryRows() const { return m_summary; }

Q_SIGNALS:
    // A page of the band's invoices came in: its rows show it.
    void bandPageRead(int band);

protected:
    QString consoleTag() const;
    void clearBands();
    // The server's answer: each band's invoices as it listed them.
    void holdBands(const QVariantMap& data);
    void setBand(int band, double sum) { m_sums.at(size_t(band)) = sum; }
    SqlPagedRows<AgingInvoice>& bandRowsToSet(int band) { return m_bands.at(size_t(band)); }
    AgingSummaryRows& summaryToSet() { return m_summary; }

private:
    bool m_customers;
    std::optional<QString> m_asOfDate;
    std::array<SqlPagedRows<AgingInvoice>, kBands> m_bands;
    std::array<double, kBands> m_sums{};
    AgingSummaryRows m_summary;
};

// Computes the aging's figures on a worker connection, with each band's
// first page when they are read from the invoices themselves; the bands'
// pages are read as they are shown (from the kept documents here, else on
// a worker).
class LocalAgingController : public AgingReportController {
    Q_OBJECT
public:
    using AgingReportController::AgingReportController;
    void onInit() override { getData(); }
    void getData() override;
    void printReport() override;
    // The paper's record: the figures, each band's first invoices and its count.
    AgingReport paperReport() const;
    // Read from the invoices themselves (an earlier day, settled since), a
    // band's further pages are read on a worker, never on the interface thread.
    AgingInvoice bandRowAt(int band, qsizetype row) override;

private:
    void readPage(int band, qsizetype row);

    quint64 m_pagesLoad = 0;  // the load the bands' pages belong to
    std::array<bool, kBands> m_pagesOnWorker{};
    std::array<bool, kBands> m_reading{};
    std::array<qsizetype, kBands> m_wanted{};  // the row last asked for while a page was read
};

class LocalCustomersAgingControllerImp : public LocalAgingController {
    Q_OBJECT
public:
    explicit LocalCustomersAgingControllerImp(QObject* parent = nullptr) : LocalAgingController(true, parent) {}
};

class LocalSuppliersAgingControllerImp : public LocalAgingController {
    Q_OBJECT
public:
    explicit LocalSuppliersAgingControllerImp(QObject* parent = nullptr) : LocalAgingController(false, parent) {}
};

using LocalCustomersAgingController = LocalCustomersAgingControllerImp;
using LocalSuppliersAgingController = LocalSuppliersAgingControllerImp;
