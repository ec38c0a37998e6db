#pragma once

#include "routes/app_route.h"

// The budget routes of both systems: the yearly list, the add and edit
// forms and the analysis.
namespace BudgetRoutes {

AppRoute localBudgetsView();
AppRoute localBudgetsAdd();
AppRoute localBudgetsEdit();
AppRoute localBudgetAnalysis();
AppRoute onlineBudgetsView();
AppRoute onlineBudgetsAdd();
AppRoute onlineBudgetsEdit();
AppRoute onlineBudgetAnalysis();

}  // namespace BudgetRoutes
