#pragma once

#include "controller/local_controller/cost_centers/local_cost_center_form_controller.h"

// "/local-cost-centers-edit" with {"costCenter": center}: empty manager and
// description are stored as NULL; the store refuses a parent below the center.
class LocalCostCentersEditControllerImp : public LocalCostCenterFormController {
    Q_OBJECT
public:
    explicit LocalCostCentersEditControllerImp(QObject* parent = nullptr) : LocalCostCenterFormController(true, parent) {}
    void editCostCenter() { save(); }

protected:
    QVariantMap buildRow() const override;
    void write(const QVariantMap& row) const override;
    QString successText() const override;
};

using LocalCostCentersEditController = LocalCostCentersEditControllerImp;
