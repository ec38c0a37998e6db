#pragma once

#include "controller/budgets/budget_form_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"

// A new budget on the company server: the header, then one request per line
// with an account. Lines the server did not take are named after the
// header's success.
class OnlineBudgetsAddControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit OnlineBudgetsAddControllerImp(QObject* parent = nullptr)
        : BudgetFormController(false, true, parent), m_branches(this) {}

    void onInit() override;
    void loadAccounts();
    void loadCostCenters();
    void addBudget() { save(); }

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

protected:
    void runSave() override;

private:
    void sendLines(const QString& budgetId, QList<BudgetLineModel> pending, int number, QStringList refused);
    void finishSave(const QStringList& refused);
    Crud::FormFields listFields(bool activeOnly) const;
    BranchesMixin m_branches;
};

using OnlineBudgetsAddController = OnlineBudgetsAddControllerImp;
