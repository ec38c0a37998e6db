#pragma once

#include "routes/app_route.h"

// The chart-of-accounts routes: the tree screens and the account forms of
// both systems.
namespace AccountsRoutes {

AppRoute localAccountsView();
AppRoute localAccountsAdd();
AppRoute localAccountsEdit();
AppRoute onlineAccountsView();
AppRoute onlineAccountsAdd();
AppRoute onlineAccountsEdit();

}  // namespace AccountsRoutes
