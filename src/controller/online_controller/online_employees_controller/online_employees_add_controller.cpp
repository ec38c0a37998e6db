/*
 * Prepares an empty employee form with a generated code and sends it as a new record under the
 * selected branch. A save passes the form's choices, builds the shared field list and hands the
 * answer to handleFailure, then to finishSave.
 */
#include "controller/online_controller/online_employees_controller/online_employees_add_controller.h"

#include "controller/online_controller/online_employees_controller/online_employee_form.h"
#include "controller/branches/no_branch_warning.h"

#include <QPointer>
#include <QRandomGenerator>

OnlineEmployeesAddControllerImp::OnlineEmployeesAddControllerImp(QObject* parent)
    : EmployeeFormController(parent), m_data(Crud::get()) {}

void OnlineEmployeesAddControllerImp::onInit() {
    checkBranchAvailability();
    employeeCodeController.setText(generateEmployeeCode());
    baseInit();
    // The first focus goes to the Arabic name.
    requestInitialFocus(focus2());
    m_branches.ensureBranchesInitialized();
}

QString OnlineEmployeesAddControllerImp::generateEmployeeCode() {
    QString code = QStringLiteral("EMP");
    // bounded(10) gives 0 to 9, and appending digit by digit keeps leading zeros: 0, 4, 2, 9, 0, 7
    // make "EMP042907".
    for (int i = 0; i < 6; ++i) code.append(QChar(u'0' + QRandomGenerator::global()->bounded(10)));
    return code;
}

void OnlineEmployeesAddControllerImp::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("onlineEmployeesAdd"));
}

void OnlineEmployeesAddControllerImp::addEmployee() {
    // A second press while the first save is out is ignored, so the employee is not sent twice.
    if (m_status == StatusRequest::loading) return;
    if (!passesChoices()) return;
    setStatus(StatusRequest::loading);
    const Crud::FormFields fields =
        OnlineEmployeeForm::fields(*this, employeeMap(), m_branches.selectedBranchId().value_or(QString()), std::nullopt);
    // The answer may come after the form has closed, so the reply goes through a guarded pointer.
    QPointer<OnlineEmployeesAddControllerImp> guard(this);
    m_data.addData(fields, imageFile, this, [guard](const CrudResult& r) {
        if (!guard) return;
        if (OnlineEmployeeForm::handleFailure(r, [guard](StatusRequest s) { guard->setStatus(s); })) return;
        guard->finishSave(r.data.toVariantMap(), QStringLiteral("720"));
    });
}
