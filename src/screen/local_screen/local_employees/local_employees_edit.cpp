/*
 * Builds the employee edit page on the registered controller, or on one it creates over a
 * LocalEmployeesStore and owns as its child.
 */
#include "screen/local_screen/local_employees/local_employees_edit.h"

#include "controller/employees/employees_edit_controller.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/local_employee_data/local_employees_store.h"
#include "widget/employees/employee_form_page.h"

LocalEmployeesEdit::LocalEmployeesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalEmployeesEdit"));
    auto* c = Services::find<EmployeesEditControllerImp>();
    if (!c) {
        // Registered controllers only: a page opened without its binding holds a fresh one.
        c = new EmployeesEditControllerImp(std::make_unique<LocalEmployeesStore>(), this);
        // A controller made here is initialized by hand, before the form page is built on it.
        c->onInit();
    }
    m_page = new EmployeeFormPage(this, c, true);
}

FormScreen* LocalEmployeesEdit::form() const { return m_page ? m_page->form() : nullptr; }
