/*
 * Ties the add form to the shared online form: the false passed up marks it as no edit, so no
 * center is read from the route and no parent is left out.
 */
#pragma once

#include "controller/online_controller/cost_centers/online_cost_center_form_controller.h"

// "/online-cost-centers-add": posts the new center with the selected branch.
class OnlineCostCentersAddControllerImp : public OnlineCostCenterFormController {
    Q_OBJECT
public:
    explicit OnlineCostCentersAddControllerImp(QObject* parent = nullptr) : OnlineCostCenterFormController(false, parent) {}
    void addCostCenter() { save(); }

protected:
    // runSave calls this just before post, so the inputs are read as they stand then.
    Crud::FormFields buildFields() const override;
    void post(const Crud::FormFields& fields, Crud::Callback done) override;
    QString successText() const override;
    QString failedText() const override;
};

using OnlineCostCentersAddController = OnlineCostCentersAddControllerImp;
