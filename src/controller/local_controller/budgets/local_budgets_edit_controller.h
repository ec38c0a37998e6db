/*
 * Edits the budget read from the route on opening; editBudget enters through the base's save, with
 * runSave supplying the local write.
 */
#pragma once

#include "controller/budgets/budget_form_controller.h"

// A local budget's header: name, dates, type and notes.
class LocalBudgetsEditControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit LocalBudgetsEditControllerImp(QObject* parent = nullptr) : BudgetFormController(true, false, parent) {}

    void onInit() override { readRouteBudget(); }
    void editBudget() { save(); }

protected:
    void runSave() override;
};

using LocalBudgetsEditController = LocalBudgetsEditControllerImp;
