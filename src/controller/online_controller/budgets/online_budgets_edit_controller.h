#pragma once

#include "controller/budgets/budget_form_controller.h"
#include "controller/branches/branches_mixin.h"

// A budget's header on the company server. The request carries no branch,
// so the form offers none.
class OnlineBudgetsEditControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit OnlineBudgetsEditControllerImp(QObject* parent = nullptr)
        : BudgetFormController(true, true, parent), m_branches(this) {}

    void onInit() override;
    void editBudget() { save(); }

    BranchesMixin& branches() { return m_branches; }

protected:
    void runSave() override;

private:
    BranchesMixin m_branches;
};

using OnlineBudgetsEditController = OnlineBudgetsEditControllerImp;
