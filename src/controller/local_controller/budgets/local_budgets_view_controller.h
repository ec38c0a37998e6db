/*
 * Fills the shared budgets view by starting its own getData from onInit without a completion
 * callback; approving takes the budget's id as a number, deleting takes it as text.
 */
#pragma once

#include "controller/budgets/budgets_view_controller.h"

// The budgets of the local database by fiscal year.
class LocalBudgetsViewControllerImp : public BudgetsViewController {
    Q_OBJECT
public:
    explicit LocalBudgetsViewControllerImp(QObject* parent = nullptr) : BudgetsViewController(false, parent) {}

    void onInit() override { getData(); }
    void getData(std::function<void()> done = {}) override;
    void approveBudget(qint64 id) override;
    void deleteBudget(const QString& id) override;
};

using LocalBudgetsViewController = LocalBudgetsViewControllerImp;
