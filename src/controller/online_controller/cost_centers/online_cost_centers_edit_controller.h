/*
 * Ties the edit form to the shared online form: the true passed up makes onInit read the center
 * from the route and keeps that center's subtree out of the parents.
 */
#pragma once

#include "controller/online_controller/cost_centers/online_cost_center_form_controller.h"

// "/online-cost-centers-edit" with {"costCenter": center}: posts the changed
// center; the request carries no branch.
class OnlineCostCentersEditControllerImp : public OnlineCostCenterFormController {
    Q_OBJECT
public:
    explicit OnlineCostCentersEditControllerImp(QObject* parent = nullptr) : OnlineCostCenterFormController(true, parent) {}
    void editCostCenter() { save(); }

protected:
    // Takes the id from the center read at start-up, so onInit must have run before a save.
    Crud::FormFields buildFields() const override;
    void post(const Crud::FormFields& fields, Crud::Callback done) override;
    QString successText() const override;
    QString failedText() const override;
};

using OnlineCostCentersEditController = OnlineCostCentersEditControllerImp;
