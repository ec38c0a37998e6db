/*
 * Sets up the shared salary page for online use by giving its base class a controller, an object
 * name, the online flag and the online home route.
 */
#include "screen/online_screen/online_employees/online_salary_management_view.h"

#include "controller/employees/salary_controller.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"

SalaryControllerImp* OnlineSalaryManagementView::controllerFor() {
    // A page opened without its binding holds a fresh controller.
    return boundController<SalaryControllerImp, OnlineEmployeesStore>(nullptr);
}

OnlineSalaryManagementView::OnlineSalaryManagementView(QWidget* parent)
    : SalaryManagementView(controllerFor(),
                                Flavour{.objectName = QStringLiteral("OnlineSalaryManagementView"),
                                        .online = true,
                                        .homeRoute = QStringLiteral("/onlineHome")},
                                parent) {
    // Only a controller without a parent is adopted, so one owned elsewhere is not deleted with
    // this page.
    if (controller() && !controller()->parent()) controller()->setParent(this);
}

SalaryControllerImp* OnlineSalaryManagementView::onlineController() const {
    // The base page's controller is cast back to its concrete type; the result is null if the type
    // differs.
    return qobject_cast<SalaryControllerImp*>(controller());
}
