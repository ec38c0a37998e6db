#pragma once

#include "controller/advanced_reports/cash_flow_controller.h"
#include "controller/online_controller/advanced_reports/online_branch_report.h"

// Asks the company server for the statement; no default dates are sent,
// the server reports the period it used.
using OnlineCashFlowBase = OnlineBranchReport<CashFlowController, &CashFlowController::getCashFlow>;
class OnlineCashFlowControllerImp : public OnlineCashFlowBase {
    Q_OBJECT
public:
    explicit OnlineCashFlowControllerImp(QObject* parent = nullptr) : OnlineCashFlowBase(parent) {}
    void getCashFlow() override;
    void printReport() override;

    bool isOnline() const override { return true; }
};

using OnlineCashFlowController = OnlineCashFlowControllerImp;
