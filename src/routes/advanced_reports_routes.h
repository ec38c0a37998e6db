#pragma once

#include "routes/app_route.h"

// The aging, cash-flow and VAT report screens of both systems.
namespace AdvancedReportsRoutes {
AppRoute localCustomersAging();
AppRoute localSuppliersAging();
AppRoute onlineCustomersAging();
AppRoute onlineSuppliersAging();
AppRoute localCashFlow();
AppRoute onlineCashFlow();
AppRoute localTaxReport();
AppRoute onlineTaxReport();
}  // namespace AdvancedReportsRoutes
