/*
 * Loads the employee given by the route into the form, with its branch, and sends it back only
 * when something differs. The base class fills and compares its own fields, and the branch is
 * added to both steps here. The save then follows the same path as the add form, with the
 * employee's id in the request.
 */
#include "controller/online_controller/online_employees_controller/online_employees_edit_controller.h"

#include "controller/online_controller/online_employees_controller/online_employee_form.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

#include <QPointer>
#include <QTimer>

OnlineEmployeesEditControllerImp::OnlineEmployeesEditControllerImp(QObject* parent)
    : EmployeesEditControllerImp(parent), m_data(Crud::get()) {}

void OnlineEmployeesEditControllerImp::onInit() {
    baseInit();
    // The first focus goes to the Arabic name.
    requestInitialFocus(focus2());
    const QVariant args = Navigator::get() ? Navigator::get()->arguments() : QVariant();
    // Only an argument that is exactly an EmployeeModel is loaded. With anything else no employee
    // is loaded here.
    if (args.metaType() == QMetaType::fromType<EmployeeModel>()) loadEmployeeData(args.value<EmployeeModel>());
    m_branches.ensureBranchesInitialized();
}

void OnlineEmployeesEditControllerImp::loadEmployeeData(const EmployeeModel& employee) {
    EmployeesEditControllerImp::loadEmployeeData(employee);
    m_branches.setSelectedBranchId(employee.branchId);
}

bool OnlineEmployeesEditControllerImp::isDataChanged() const {
    // Without a loaded employee there is nothing to compare with, so editEmployee sends no
    // request.
    if (!loadedEmployee) return false;
    if (EmployeesEditControllerImp::isDataChanged()) return true;
    // No branch and an empty branch id count as equal, so a record without a branch is not seen as
    // changed just by being opened.
    return m_branches.selectedBranchId().value_or(QString()) != loadedEmployee->branchId.value_or(QString());
}

void OnlineEmployeesEditControllerImp::editEmployee() {
    if (m_status == StatusRequest::loading) return;
    if (!passesChoices()) return;
    if (!isDataChanged()) {
        if (Navigator* nav = Navigator::get())
            QTimer::singleShot(0, nav, [nav] { nav->off(QStringLiteral("/onlineEmployeesView")); });
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    const Crud::FormFields fields = OnlineEmployeeForm::fields(
        *this, employeeMap(), m_branches.selectedBranchId().value_or(QString()), employeeId.value_or(QString()));
    QPointer<OnlineEmployeesEditControllerImp> guard(this);
    m_data.editData(fields, imageFile, this, [guard](const CrudResult& r) {
        if (!guard) return;
        if (OnlineEmployeeForm::handleFailure(r, [guard](StatusRequest s) { guard->setStatus(s); })) return;
        guard->finishSave(r.data.toVariantMap(), QStringLiteral("729"));
    });
}
