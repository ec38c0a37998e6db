#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/cost_centers/cost_center_report_controller.h"

// The report asked of the company server (no branch is sent); the print
// names the selected branch.
class OnlineCostCenterReportControllerImp : public CostCenterReportController {
    Q_OBJECT
public:
    explicit OnlineCostCenterReportControllerImp(QObject* parent = nullptr) : CostCenterReportController(parent) {}
    void printReport() override;
    QString pageTitle() const override;
    bool isOnline() const override { return true; }
    BranchesMixin* branchesMixin() override { return &m_branches; }

protected:
    void startFirstLoad() override;
    void load(quint64 token, qint64 centerId, const QString& start, const QString& end) override;

private:
    BranchesMixin m_branches{this};
};

using OnlineCostCenterReportController = OnlineCostCenterReportControllerImp;
