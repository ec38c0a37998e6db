#pragma once

#include "routes/app_route.h"

// The expenses lists and forms of both systems.
namespace ExpensesRoutes {
AppRoute localExpensesView();
AppRoute localExpensesAdd();
AppRoute localExpensesEdit();
AppRoute onlineExpensesView();
AppRoute onlineExpensesAdd();
AppRoute onlineExpensesEdit();
}  // namespace ExpensesRoutes
