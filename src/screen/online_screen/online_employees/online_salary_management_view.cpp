#include "screen/online_screen/online_employees/online_salary_management_view.h"

#include "controller/online_controller/online_employees_controller/online_salary_controller.h"
#include "core/services/service_registry.h"

OnlineSalaryControllerImp* OnlineSalaryManagementView::controllerFor() {
    if (auto* c = Services::find<OnlineSalaryControllerImp>()) return c;
    // A page opened without its binding holds a fresh controller.
    auto* own = new OnlineSalaryControllerImp(nullptr);
    own->onInit();
    return own;
}

OnlineSalaryManagementView::OnlineSalaryManagementView(QWidget* parent)
    : LocalSalaryManagementView(controllerFor(),
                                Flavour{.objectName = QStringLiteral("OnlineSalaryManagementView"),
                                        .online = true,
                                        .homeRoute = QStringLiteral("/onlineHome")},
                                parent) {
    if (controller() && !controller()->parent()) controller()->setParent(this);
}

OnlineSalaryControllerImp* OnlineSalaryManagementView::onlineController() const {
    return qobject_cast<OnlineSalaryControllerImp*>(controller());
}
