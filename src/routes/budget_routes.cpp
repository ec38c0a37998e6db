#include "routes/budget_routes.h"

#include "controller/local_controller/budgets/local_budget_analysis_controller.h"
#include "controller/local_controller/budgets/local_budgets_add_controller.h"
#include "controller/local_controller/budgets/local_budgets_edit_controller.h"
#include "controller/local_controller/budgets/local_budgets_view_controller.h"
#include "controller/online_controller/budgets/online_budget_analysis_controller.h"
#include "controller/online_controller/budgets/online_budgets_add_controller.h"
#include "controller/online_controller/budgets/online_budgets_edit_controller.h"
#include "controller/online_controller/budgets/online_budgets_view_controller.h"
#include "screen/local_screen/local_budgets/local_budget_analysis.h"
#include "screen/local_screen/local_budgets/local_budgets_add.h"
#include "screen/local_screen/local_budgets/local_budgets_edit.h"
#include "screen/local_screen/local_budgets/local_budgets_view.h"
#include "screen/online_screen/online_budgets/online_budget_analysis.h"
#include "screen/online_screen/online_budgets/online_budgets_add.h"
#include "screen/online_screen/online_budgets/online_budgets_edit.h"
#include "screen/online_screen/online_budgets/online_budgets_view.h"

namespace BudgetRoutes {

namespace {

template <class Page, class C>
AppRoute budgetRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localBudgetsView() {
    return budgetRoute<LocalBudgetsView, LocalBudgetsViewControllerImp>("/local-budgets-view", "LocalBudgetsView");
}
AppRoute localBudgetsAdd() {
    return budgetRoute<LocalBudgetsAdd, LocalBudgetsAddControllerImp>("/local-budgets-add", "LocalBudgetsAdd");
}
AppRoute localBudgetsEdit() {
    return budgetRoute<LocalBudgetsEdit, LocalBudgetsEditControllerImp>("/local-budgets-edit", "LocalBudgetsEdit");
}
AppRoute localBudgetAnalysis() {
    return budgetRoute<LocalBudgetAnalysis, LocalBudgetAnalysisControllerImp>("/local-budget-analysis", "LocalBudgetAnalysis");
}
AppRoute onlineBudgetsView() {
    return budgetRoute<OnlineBudgetsView, OnlineBudgetsViewControllerImp>("/online-budgets-view", "OnlineBudgetsView");
}
AppRoute onlineBudgetsAdd() {
    return budgetRoute<OnlineBudgetsAdd, OnlineBudgetsAddControllerImp>("/online-budgets-add", "OnlineBudgetsAdd");
}
AppRoute onlineBudgetsEdit() {
    return budgetRoute<OnlineBudgetsEdit, OnlineBudgetsEditControllerImp>("/online-budgets-edit", "OnlineBudgetsEdit");
}
AppRoute onlineBudgetAnalysis() {
    return budgetRoute<OnlineBudgetAnalysis, OnlineBudgetAnalysisControllerImp>("/online-budget-analysis",
                                                                                "OnlineBudgetAnalysis");
}

}  // namespace BudgetRoutes
