#pragma once

#include "controller/cost_centers/cost_center_form_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"

// The online add and edit forms: the parents are the server's active
// centers (the edit leaves out the center and everything below it among
// them), the save posts the form and, on "success", opens the reloaded tree
// alone.
class OnlineCostCenterFormController : public CostCenterFormController {
    Q_OBJECT
public:
    explicit OnlineCostCenterFormController(bool edit, QObject* parent = nullptr)
        : CostCenterFormController(edit, true, parent), m_branches(this) {}

    void onInit() override;
    void loadParentCostCenters() override;

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

protected:
    void runSave() override;
    virtual Crud::FormFields buildFields() const = 0;
    virtual void post(const Crud::FormFields& fields, Crud::Callback done) = 0;
    virtual QString successText() const = 0;
    virtual QString failedText() const = 0;
    // The fields both forms post, in the order the server reads them, after
    // the form's own first field (the add's branch, the edit's id).
    Crud::FormFields centerFields(const QString& firstName, const QString& firstValue, bool active) const;

private:
    BranchesMixin m_branches;
};
