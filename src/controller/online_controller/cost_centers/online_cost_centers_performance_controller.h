#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/cost_centers/cost_centers_performance_controller.h"

// The comparison asked of the company server for the selected branch (sent
// only when one is chosen); the server's totals are shown as they come.
class OnlineCostCentersPerformanceControllerImp : public CostCentersPerformanceController {
    Q_OBJECT
public:
    explicit OnlineCostCentersPerformanceControllerImp(QObject* parent = nullptr)
        : CostCentersPerformanceController(parent) {}
    void printReport() override;
    bool isOnline() const override { return true; }
    BranchesMixin* branchesMixin() override { return &m_branches; }
    QString selectedBranch() const override;
    // "all" selects every branch; then loads at once.
    void filterByBranch(const QString& branchId) override;

protected:
    void startFirstLoad() override;
    void load(quint64 token, const QString& start, const QString& end) override;

private:
    BranchesMixin m_branches{this};
};

using OnlineCostCentersPerformanceController = OnlineCostCentersPerformanceControllerImp;
