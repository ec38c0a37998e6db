#pragma once

#include "controller/local_controller/advanced_reports/cash_flow_controller.h"
#include "core/shared/branches_mixin.h"

// Asks the company server for the statement; no default dates are sent,
// the server reports the period it used.
class OnlineCashFlowControllerImp : public CashFlowController {
    Q_OBJECT
public:
    explicit OnlineCashFlowControllerImp(QObject* parent = nullptr) : CashFlowController(parent) {}
    void onInit() override;
    void getCashFlow() override;
    void printReport() override;

    bool isOnline() const override { return true; }
    BranchesMixin* branchesMixin() override { return &m_branches; }
    BranchesMixin& branches() { return m_branches; }
    QString selectedBranch() const override { return m_selectedBranch; }
    void filterByBranch(const QString& branchId) override;

private:
    BranchesMixin m_branches{this};
    QString m_selectedBranch = BranchesMixin::kAll;
};

using OnlineCashFlowController = OnlineCashFlowControllerImp;
