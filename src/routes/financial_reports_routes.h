#pragma once

#include "routes/app_route.h"

// The financial reports screens of both systems: the route's binding makes
// the system's financial reports controller, which lives as long as the route.
namespace FinancialReportsRoutes {

AppRoute localFinancialReportsView();
AppRoute onlineFinancialReportsView();

}  // namespace FinancialReportsRoutes
