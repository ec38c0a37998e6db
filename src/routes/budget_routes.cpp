/*
 * Describes the budget list, form and analysis pages of both systems as routes. A function here
 * picks the page, controller and store types, and the template wraps them into callables that run
 * when the route is opened. The local and online versions of a page share a controller class, so
 * the controller code must work with either store.
 */
#include "routes/budget_routes.h"

#include "controller/budgets/budget_analysis_controller.h"
#include "controller/budgets/budget_form_controller.h"
#include "controller/budgets/budgets_view_controller.h"
#include "data/data_source/local/budgets/local_budgets_store.h"
#include "data/data_source/remote/budgets/online_budgets_store.h"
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

// Both systems bind the same controller; the route picks its store.
template <class Page, class C, class Store>
AppRoute budgetRoute(const char* name, const char* pageClass) {
    // The types are checked when the template is instantiated: the page must convert to QWidget,
    // and the controller must be a QObject that can be built from a unique_ptr to the store. The
    // controller is not marked permanent, so it is released with the route.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

AppRoute localBudgetsView() {
    return budgetRoute<LocalBudgetsView, BudgetsViewControllerImp, LocalBudgetsStore>("/local-budgets-view", "LocalBudgetsView");
}
// The add and edit forms bind separate controller classes, hence separate registry keys, so
// opening one does not pick up the other's controller.
AppRoute localBudgetsAdd() {
    return budgetRoute<LocalBudgetsAdd, BudgetsAddControllerImp, LocalBudgetsStore>("/local-budgets-add", "LocalBudgetsAdd");
}
AppRoute localBudgetsEdit() {
    return budgetRoute<LocalBudgetsEdit, BudgetsEditControllerImp, LocalBudgetsStore>("/local-budgets-edit", "LocalBudgetsEdit");
}
AppRoute localBudgetAnalysis() {
    return budgetRoute<LocalBudgetAnalysis, BudgetAnalysisControllerImp, LocalBudgetsStore>("/local-budget-analysis", "LocalBudgetAnalysis");
}
AppRoute onlineBudgetsView() {
    return budgetRoute<OnlineBudgetsView, BudgetsViewControllerImp, OnlineBudgetsStore>("/online-budgets-view", "OnlineBudgetsView");
}
AppRoute onlineBudgetsAdd() {
    return budgetRoute<OnlineBudgetsAdd, BudgetsAddControllerImp, OnlineBudgetsStore>("/online-budgets-add", "OnlineBudgetsAdd");
}
AppRoute onlineBudgetsEdit() {
    return budgetRoute<OnlineBudgetsEdit, BudgetsEditControllerImp, OnlineBudgetsStore>("/online-budgets-edit", "OnlineBudgetsEdit");
}
// The controller class, and so the registry key, is the one localBudgetAnalysis uses; the store
// type has no part in the key.
AppRoute onlineBudgetAnalysis() {
    return budgetRoute<OnlineBudgetAnalysis, BudgetAnalysisControllerImp, OnlineBudgetsStore>("/online-budget-analysis",
                                                                                "OnlineBudgetAnalysis");
}

}  // namespace BudgetRoutes
