/*
 * Hosts the budget form for adding: the same BudgetFormPage type also serves editing, and here it
 * receives the registered add controller.
 */
#include "screen/local_screen/local_budgets/local_budgets_add.h"

#include "controller/budgets/budget_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/budgets/budget_form_page.h"

#include <QVBoxLayout>

LocalBudgetsAdd::LocalBudgetsAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalBudgetsAdd"));
    m_page = new BudgetFormPage(Services::find<BudgetsAddControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
