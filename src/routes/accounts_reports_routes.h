#pragma once

#include "routes/app_route.h"

// The accounting statements routes of both systems: trial balance, income
// statement, balance sheet and general ledger. The four routes of a system
// share its statements controller while one of their pages is open.
namespace AccountsReportsRoutes {

AppRoute localTrialBalance();
AppRoute localIncomeStatement();
AppRoute localBalanceSheet();
AppRoute localStatement();
AppRoute onlineTrialBalance();
AppRoute onlineIncomeStatement();
AppRoute onlineBalanceSheet();
AppRoute onlineStatement();

}  // namespace AccountsReportsRoutes
