/*
 * Fills a widget with the shared budget analysis page, driven by the controller that the service
 * registry returns.
 */
#include "screen/online_screen/online_budgets/online_budget_analysis.h"

#include "controller/budgets/budget_analysis_controller.h"
#include "core/services/service_registry.h"
#include "widget/budgets/budget_analysis_page.h"

#include <QVBoxLayout>

OnlineBudgetAnalysis::OnlineBudgetAnalysis(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBudgetAnalysis"));
    m_page = new BudgetAnalysisPage(Services::find<BudgetAnalysisControllerImp>());
    // Zero margins let the page reach the edges of this widget.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
