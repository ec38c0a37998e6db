/*
 * Hosts the budget analysis page on its registered controller; adding the page to the layout makes
 * it a child of this widget, which then deletes it.
 */
#include "screen/local_screen/local_budgets/local_budget_analysis.h"

#include "controller/budgets/budget_analysis_controller.h"
#include "core/services/service_registry.h"
#include "widget/budgets/budget_analysis_page.h"

#include <QVBoxLayout>

LocalBudgetAnalysis::LocalBudgetAnalysis(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalBudgetAnalysis"));
    m_page = new BudgetAnalysisPage(Services::find<BudgetAnalysisControllerImp>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
