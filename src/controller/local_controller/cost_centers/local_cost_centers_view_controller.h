#pragma once

#include "controller/cost_centers/cost_centers_view_controller.h"

// The local cost-center tree: loads the cost_centers table at once and
// deletes through the store, which refuses centers with sub-centers or in use.
class LocalCostCentersViewControllerImp : public CostCentersViewController {
    Q_OBJECT
public:
    explicit LocalCostCentersViewControllerImp(QObject* parent = nullptr) : CostCentersViewController(false, parent) {}

    void onInit() override { getData(); }
    void getData(std::function<void()> done = {}) override;

protected:
    void performDelete(const QString& id) override;
};

using LocalCostCentersViewController = LocalCostCentersViewControllerImp;
