#pragma once

#include "controller/cost_centers/cost_center_period_controller.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

// The state of a cost-centers performance screen of either system: the
// rows of the last load (highest net income first) with their totals and
// period, the period fields, the search text and the sort, and (with a
// branch store) the branch asked for. Only the newest load started is kept:
// an earlier answer that arrives later is dropped.
class CostCentersPerformanceControllerImp : public CostCenterPeriodController {
    Q_OBJECT
public:
    using CostCenterPeriodController::CostCenterPeriodController;

    const QList<QVariantMap>& centers() const { return m_figures.rows; }
    double totalRevenue() const { return m_figures.totalRevenue; }
    double totalExpenses() const { return m_figures.totalExpenses; }
    double netIncome() const { return m_figures.netIncome; }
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
    void printReport() override;

    // The branch asked for: an id, else "all" (always "all" without branches).
    QString selectedBranch() const;
    // "all" selects every branch; then loads at once. Nothing without branches.
    void filterByBranch(const QString& branchId);

protected:
    void firstLoad() override { fetchData(); }

private:
    CostCentersPerformance m_figures;
    QString m_search;
    QString m_sortBy = QStringLiteral("net_income");
    bool m_ascending = false;
};

using CostCentersPerformanceController = CostCentersPerformanceControllerImp;
