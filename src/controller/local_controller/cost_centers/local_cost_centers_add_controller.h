#pragma once

#include "controller/local_controller/cost_centers/local_cost_center_form_controller.h"

// "/local-cost-centers-add": a new active center; empty manager and
// description are stored as empty texts.
class LocalCostCentersAddControllerImp : public LocalCostCenterFormController {
    Q_OBJECT
public:
    explicit LocalCostCentersAddControllerImp(QObject* parent = nullptr) : LocalCostCenterFormController(false, parent) {}
    void addCostCenter() { save(); }

protected:
    QVariantMap buildRow() const override;
    void write(const QVariantMap& row) const override;
    QString successText() const override;
};

using LocalCostCentersAddController = LocalCostCentersAddControllerImp;
