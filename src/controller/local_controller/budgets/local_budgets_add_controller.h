#pragma once

#include "controller/budgets/budget_form_controller.h"

// A new budget with its lines in the local database.
class LocalBudgetsAddControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit LocalBudgetsAddControllerImp(QObject* parent = nullptr) : BudgetFormController(false, false, parent) {}

    void onInit() override;
    void loadAccounts();
    void loadCostCenters();
    void addBudget() { save(); }

protected:
    void runSave() override;
};

using LocalBudgetsAddController = LocalBudgetsAddControllerImp;
