/*
 * Builds the online add and edit employee pages. Each page takes its controller from the service
 * registry or creates one, makes a branch picker driven by that controller, and hands both to an
 * EmployeeFormPage. The two constructors differ in the controller type and in the flag given to
 * the form: false for adding, true for editing.
 */
#include "screen/online_screen/online_employees/online_employees_form.h"

#include "controller/employees/employees_add_controller.h"
#include "controller/employees/employees_edit_controller.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/employees/employee_form_page.h"

#include <QPointer>

namespace {

template <class C>
C* onlineEmployeeController(QWidget* page) {
    if (auto* c = Services::find<C>()) return c;
    // A page opened without its binding holds a fresh controller.
    auto* c = new C(std::make_unique<OnlineEmployeesStore>(), page);
    // A controller created here has its onInit called by hand; one found in the registry is
    // returned as it is.
    c->onInit();
    return c;
}

template <class C>
QWidget* onlineEmployeeBranchPicker(C* c) {
    QPointer<C> form(c);
    BranchesMixin* branches = &c->branches();
    auto* picker = new BranchSelectorWidget(
        branches, {.selectedBranchId = [branches] { return branches->selectedBranchId(); },
                   .onChanged = [branches](const std::optional<QString>& id) { branches->onBranchChanged(id); },
                   .label = QStringLiteral("95")});
    picker->setObjectName(QStringLiteral("employeeBranchSelector"));
    // Hides the picker from users who may not view all branches and redraws it from the current
    // selection.
    const auto follow = [form, picker] {
        if (!form) return;
        picker->setVisible(form->canViewAllBranches());
        picker->refresh();
    };
    // The picker is the context object, so the connection ends with it and follow is not called on
    // a deleted widget.
    QObject::connect(c, &Controller::changed, picker, follow);
    // Run once by hand so that the picker is right before the first change is reported.
    follow();
    return picker;
}

}  // namespace

OnlineEmployeesAdd::OnlineEmployeesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineEmployeesAdd"));
    auto* c = onlineEmployeeController<EmployeesAddControllerImp>(this);
    m_page = new EmployeeFormPage(this, c, false, onlineEmployeeBranchPicker(c), AppSystem::Online);
}

FormScreen* OnlineEmployeesAdd::form() const { return m_page ? m_page->form() : nullptr; }

OnlineEmployeesEdit::OnlineEmployeesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineEmployeesEdit"));
    auto* c = onlineEmployeeController<EmployeesEditControllerImp>(this);
    m_page = new EmployeeFormPage(this, c, true, onlineEmployeeBranchPicker(c), AppSystem::Online);
}

FormScreen* OnlineEmployeesEdit::form() const { return m_page ? m_page->form() : nullptr; }
