#pragma once

#include "controller/local_controller/advanced_reports/aging_report_controller.h"
#include "core/shared/branches_mixin.h"

// Asks the company server for the aging map, for the administrator's branch
// filter or the user's own branch.
class OnlineAgingController : public AgingReportController {
    Q_OBJECT
public:
    using AgingReportController::AgingReportController;
    void onInit() override;
    void getData() override;
    void printReport() override;

    BranchesMixin* branchesMixin() override { return &m_branches; }
    BranchesMixin& branches() { return m_branches; }
    QString selectedBranch() const override { return m_selectedBranch; }
    void filterByBranch(const QString& branchId) override;

private:
    BranchesMixin m_branches{this};
    QString m_selectedBranch = BranchesMixin::kAll;
};

class OnlineCustomersAgingControllerImp : public OnlineAgingController {
    Q_OBJECT
public:
    explicit OnlineCustomersAgingControllerImp(QObject* parent = nullptr) : OnlineAgingController(true, parent) {}
};

class OnlineSuppliersAgingControllerImp : public OnlineAgingController {
    Q_OBJECT
public:
    explicit OnlineSuppliersAgingControllerImp(QObject* parent = nullptr) : OnlineAgingController(false, parent) {}
};

using OnlineCustomersAgingController = OnlineCustomersAgingControllerImp;
using OnlineSuppliersAgingController = OnlineSuppliersAgingControllerImp;
