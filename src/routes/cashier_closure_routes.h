#pragma once

#include "routes/app_route.h"

// The cashier closure's routes in both systems: the closure screen, the
// closure report and the closures history.
namespace CashierClosureRoutes {

AppRoute localCashierClosure();
AppRoute localCashierClosureReport();
AppRoute onlineCashierClosure();
AppRoute onlineCashierClosureReport();
AppRoute localClosuresHistoryView();
AppRoute onlineClosuresHistoryView();

}  // namespace CashierClosureRoutes
