#pragma once

#include "controller/cost_centers/cost_centers_view_controller.h"
#include "controller/newest_load.h"
#include "controller/branches/branches_mixin.h"

#include <optional>

// The company server's cost-center tree, scoped by the selected branch. The
// server decides every delete; a delete that gets no answer says so and
// leaves the tree as it was.
class OnlineCostCentersViewControllerImp : public CostCentersViewController {
    Q_OBJECT
public:
    explicit OnlineCostCentersViewControllerImp(QObject* parent = nullptr)
        : CostCentersViewController(true, parent), m_branches(this) {}

    void onInit() override;
    void getData(std::function<void()> done = {}) override;
    // "all" or nothing selects every branch.
    void filterByBranch(const std::optional<QString>& branchId);

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

protected:
    void performDelete(const QString& id) override;

private:
    BranchesMixin m_branches;
    NewestLoad m_loads;
};

using OnlineCostCentersViewController = OnlineCostCentersViewControllerImp;
