#include "routes/employees_routes.h"

#include "controller/local_controller/local_employees_controller/local_employees_add_controller.h"
#include "controller/employees/employees_edit_controller.h"
#include "controller/employees/employees_view_controller.h"
#include "controller/online_controller/online_employees_controller/online_employees_add_controller.h"
#include "controller/online_controller/online_employees_controller/online_employees_edit_controller.h"
#include "controller/online_controller/online_employees_controller/online_employees_view_controller.h"
#include "controller/employees/salary_controller.h"
#include "controller/online_controller/online_employees_controller/online_salary_controller.h"
#include "screen/online_screen/online_employees/online_salary_management_view.h"
#include "routes/route_builder.h"
#include "screen/local_screen/local_employees/local_employees_add.h"
#include "screen/local_screen/local_employees/local_employees_edit.h"
#include "widget/employees/employees_view.h"
#include "screen/online_screen/online_employees/online_employees_form.h"
#include "screen/online_screen/online_employees/online_employees_view.h"
#include "widget/employees/salary_management_view.h"
#include "routes/users_routes.h"

namespace EmployeesRoutes {

namespace {

template <class Page, class C>
AppRoute employeeRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localEmployeesView() {
    return employeeRoute<EmployeesView, EmployeesViewControllerImp>("/localEmployeesView", "LocalEmployeesView");
}
AppRoute localEmployeesAdd() {
    return employeeRoute<LocalEmployeesAdd, LocalEmployeesAddControllerImp>("/localEmployeesAdd", "LocalEmployeesAdd");
}
AppRoute localEmployeesEdit() {
    return employeeRoute<LocalEmployeesEdit, EmployeesEditControllerImp>("/localEmployeesEdit", "LocalEmployeesEdit");
}

AppRoute onlineEmployeesView() {
    return employeeRoute<OnlineEmployeesView, OnlineEmployeesViewControllerImp>("/onlineEmployeesView", "OnlineEmployeesView");
}
AppRoute onlineEmployeesAdd() {
    return employeeRoute<OnlineEmployeesAdd, OnlineEmployeesAddControllerImp>("/onlineEmployeesAdd", "OnlineEmployeesAdd");
}
AppRoute onlineEmployeesEdit() {
    return employeeRoute<OnlineEmployeesEdit, OnlineEmployeesEditControllerImp>("/onlineEmployeesEdit", "OnlineEmployeesEdit");
}

AppRoute localSalaryManagementView() {
    return {QStringLiteral("/localSalaryManagementView"), QStringLiteral("LocalSalaryManagementView"), BindingKind::Single,
            {controllerOf<SalaryControllerImp>()}, pageOf<SalaryManagementView>(),
            {UsersRoutes::adminOnly(false)}};
}

// Administrators only, as the menu and the registry show it: opened any
// other way it would let anyone pay salaries.
AppRoute onlineSalaryManagementView() {
    return {QStringLiteral("/onlineSalaryManagementView"), QStringLiteral("OnlineSalaryManagementView"), BindingKind::Single,
            {controllerOf<OnlineSalaryControllerImp>()}, pageOf<OnlineSalaryManagementView>(),
            {UsersRoutes::adminOnly(true)}};
}

}  // namespace EmployeesRoutes
