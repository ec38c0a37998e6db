#pragma once

#include "controller/cost_centers/cost_center_period_controller.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

// The state of a cost-centers performance screen: the rows of the last load
// (highest net income first) with their totals and period, the period
// fields, the search text and the sort. Only the newest load started is
// kept: an earlier answer that arrives later is dropped.
class CostCentersPerformanceController : public CostCenterPeriodController {
    Q_OBJECT
public:
    using CostCenterPeriodController::CostCenterPeriodController;

    const QList<QVariantMap>& centers() const { return m_centers; }
    double totalRevenue() const { return m_totalRevenue; }
    double totalExpenses() const { return m_totalExpenses; }
    double netIncome() const { return m_netIncome; }
    const QString& searchQuery() const { return m_search; }
    const QString& sortBy() const { return m_sortBy; }
    bool sortAscending() const { return m_ascending; }

    void onInit() override;
    void onRevisit() override { fetchData(); }
    void onClose() override { m_loads.supersede(); }

    void fetchData();
    void search(const QString& text);
    // The chosen key again flips the direction; another key sorts by it, highest first.
    void changeSort(const QString& key);
    // The rows to show: those matching the search (code or either name,
    // letter case ignored), sorted by the chosen key.
    QList<QVariantMap> filteredCenters() const;

    virtual QString selectedBranch() const;
    virtual void filterByBranch(const QString&) {}

protected:
    void startFirstLoad() override { fetchData(); }
    virtual void load(quint64 token, const QString& start, const QString& end) = 0;
    // Rows and totals of a finished load; no rows is the empty state.
    void finishLoad(quint64 token, QList<QVariantMap> rows, double revenue, double expenses, double net,
                    const QString& start, const QString& end);
    void finishEmpty(quint64 token, const QString& start, const QString& end);

private:
    QList<QVariantMap> m_centers;
    double m_totalRevenue = 0;
    double m_totalExpenses = 0;
    double m_netIncome = 0;
    QString m_search;
    QString m_sortBy = QStringLiteral("net_income");
    bool m_ascending = false;
};

class LocalCostCentersPerformanceControllerImp : public CostCentersPerformanceController {
    Q_OBJECT
public:
    explicit LocalCostCentersPerformanceControllerImp(QObject* parent = nullptr) : CostCentersPerformanceController(parent) {}
    void printReport() override;
    // Sums over the rows whose parent is not listed: after the roll-up every
    // other row is inside an ancestor's figures, so each line counts once.
    static std::pair<double, double> topLevelTotals(const QList<QVariantMap>& rows);

protected:
    void load(quint64 token, const QString& start, const QString& end) override;
};

using LocalCostCentersPerformanceController = LocalCostCentersPerformanceControllerImp;
