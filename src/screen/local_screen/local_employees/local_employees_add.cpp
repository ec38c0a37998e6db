/*
 * Builds the employee add page on the registered controller, or on one it creates over a
 * LocalEmployeesStore and owns as its child.
 */
#include "screen/local_screen/local_employees/local_employees_add.h"

#include "controller/employees/employees_add_controller.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "widget/employees/employee_form_page.h"

LocalEmployeesAdd::LocalEmployeesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalEmployeesAdd"));
    auto* c = Services::find<EmployeesAddControllerImp>();
    if (!c) {
        // Registered controllers only: a page opened without its binding holds a fresh one.
        c = new EmployeesAddControllerImp(std::make_unique<LocalEmployeesStore>(), this);
        // A controller made here is initialized by hand, before the form page is built on it.
        c->onInit();
    }
    m_page = new EmployeeFormPage(this, c, false);
}

FormScreen* LocalEmployeesAdd::form() const { return m_page ? m_page->form() : nullptr; }
