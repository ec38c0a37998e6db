#include "screen/online_screen/online_employees/online_salary_management_view.h"

#include "controller/online_controller/online_employees_controller/online_salary_controller.h"

OnlineSalaryControllerImp* OnlineSalaryManagementView::controllerFor() {
    // A page opened without its binding holds a fresh controller.
    return boundController<OnlineSalaryControllerImp>(nullptr);
}

OnlineSalaryManagementView::OnlineSalaryManagementView(QWidget* parent)
    : SalaryManagementView(controllerFor(),
                                Flavour{.objectName = QStringLiteral("OnlineSalaryManagementView"),
                                        .online = true,
                                        .homeRoute = QStringLiteral("/onlineHome")},
                                parent) {
    if (controller() && !controller()->parent()) controller()->setParent(this);
}

OnlineSalaryControllerImp* OnlineSalaryManagementView::onlineController() const {
    return qobject_cast<OnlineSalaryControllerImp*>(controller());
}
