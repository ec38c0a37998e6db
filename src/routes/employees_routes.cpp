#include "routes/employees_routes.h"

#include "controller/employees/employees_add_controller.h"
#include "controller/employees/employees_edit_controller.h"
#include "controller/employees/employees_view_controller.h"
#include "controller/employees/salary_controller.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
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

// Both systems' routes bind the same controller, each over its own store.
template <class Page, class C, class Store>
AppRoute employeeRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOver<C, Store>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localEmployeesView() {
    return employeeRoute<EmployeesView, EmployeesViewControllerImp, LocalEmployeesStore>("/localEmployeesView", "LocalEmployeesView");
}
AppRoute localEmployeesAdd() {
    return employeeRoute<LocalEmployeesAdd, EmployeesAddControllerImp, LocalEmployeesStore>("/localEmployeesAdd", "LocalEmployeesAdd");
}
AppRoute localEmployeesEdit() {
    return employeeRoute<LocalEmployeesEdit, EmployeesEditControllerImp, LocalEmployeesStore>("/localEmployeesEdit", "LocalEmployeesEdit");
}

AppRoute onlineEmployeesView() {
    return employeeRoute<OnlineEmployeesView, EmployeesViewControllerImp, OnlineEmployeesStore>("/onlineEmployeesView", "OnlineEmployeesView");
}
AppRoute onlineEmployeesAdd() {
    return employeeRoute<OnlineEmployeesAdd, EmployeesAddControllerImp, OnlineEmployeesStore>("/onlineEmployeesAdd", "OnlineEmployeesAdd");
}
AppRoute onlineEmployeesEdit() {
    return employeeRoute<OnlineEmployeesEdit, EmployeesEditControllerImp, OnlineEmployeesStore>("/onlineEmployeesEdit", "OnlineEmployeesEdit");
}

AppRoute localSalaryManagementView() {
    return {QStringLiteral("/localSalaryManagementView"), QStringLiteral("LocalSalaryManagementView"), BindingKind::Single,
            {controllerOver<SalaryControllerImp, LocalEmployeesStore>()}, pageOf<SalaryManagementView>(),
            {UsersRoutes::adminOnly(false)}};
}

// Administrators only, as the menu and the registry show it: opened any
// other way it would let anyone pay salaries.
AppRoute onlineSalaryManagementView() {
    return {QStringLiteral("/onlineSalaryManagementView"), QStringLiteral("OnlineSalaryManagementView"), BindingKind::Single,
            {controllerOver<SalaryControllerImp, OnlineEmployeesStore>()}, pageOf<OnlineSalaryManagementView>(),
            {UsersRoutes::adminOnly(true)}};
}

}  // namespace EmployeesRoutes
