#pragma once

#include "routes/app_route.h"

// The local employee register and its forms.
namespace EmployeesRoutes {
AppRoute localEmployeesView();
AppRoute localEmployeesAdd();
AppRoute localEmployeesEdit();
AppRoute onlineEmployeesView();
AppRoute onlineEmployeesAdd();
AppRoute onlineEmployeesEdit();
// Administrators only, as the online salary page.
AppRoute localSalaryManagementView();
AppRoute onlineSalaryManagementView();
}  // namespace EmployeesRoutes
