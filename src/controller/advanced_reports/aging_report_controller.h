#pragma once

#include "controller/advanced_reports/analysis_report_controller.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The state every aging screen reads: the last loaded aging map, its load
// state, the chosen as-of date and whether a print runs; the newest load
// started is the one kept, so the screen never mixes two as-of dates.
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

protected:
    QString consoleTag() const;

private:
    bool m_customers;
    std::optional<QString> m_asOfDate;
};

// Computes the aging from the local database on a worker connection.
class LocalAgingController : public AgingReportController {
    Q_OBJECT
public:
    using AgingReportController::AgingReportController;
    void onInit() override { getData(); }
    void getData() override;
    void printReport() override;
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
