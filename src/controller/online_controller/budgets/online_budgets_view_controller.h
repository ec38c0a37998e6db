#pragma once

#include "controller/budgets/budgets_view_controller.h"
#include "controller/newest_load.h"
#include "controller/branches/branches_mixin.h"

#include <optional>

// The company server's budgets by fiscal year and branch. Approve and
// delete ask first; the server decides both.
class OnlineBudgetsViewControllerImp : public BudgetsViewController {
    Q_OBJECT
public:
    explicit OnlineBudgetsViewControllerImp(QObject* parent = nullptr)
        : BudgetsViewController(true, parent), m_branches(this) {}

    void onInit() override;
    void getData(std::function<void()> done = {}) override;
    void approveBudget(qint64 id) override;
    void deleteBudget(const QString& id) override;
    // "all" or nothing selects every branch.
    void filterByBranch(const std::optional<QString>& branchId);

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

private:
    void performApprove(qint64 id);
    void performDelete(const QString& id);
    BranchesMixin m_branches;
    NewestLoad m_loads;
};

using OnlineBudgetsViewController = OnlineBudgetsViewControllerImp;
