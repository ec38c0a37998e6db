/*
 * Hosts the budget form for editing; it differs from the add screen in its object name and in the
 * registered controller it looks up.
 */
#include "screen/local_screen/local_budgets/local_budgets_edit.h"

#include "controller/budgets/budget_form_controller.h"
#include "core/services/service_registry.h"
#include "widget/budgets/budget_form_page.h"

#include <QVBoxLayout>

LocalBudgetsEdit::LocalBudgetsEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalBudgetsEdit"));
    m_page = new BudgetFormPage(Services::find<BudgetsEditControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
