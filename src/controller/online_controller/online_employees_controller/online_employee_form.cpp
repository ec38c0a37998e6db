/*
 * Builds the request of an employee save and deals with the answers that keep the user on the
 * form. The add and edit controllers call fields before sending and handleFailure first thing in
 * the reply. They go on to their own save step only when it returns false.
 */
#include "controller/online_controller/online_employees_controller/online_employee_form.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QDebug>

namespace OnlineEmployeeForm {

Crud::FormFields fields(const EmployeeFormController&, const QVariantMap& employee, const QString& branchId,
                        const std::optional<QString>& employeeId) {
    static const char* const kOrder[] = {
        "employee_code", "name_ar",       "name_en",      "email",          "phone",          "address",
        "national_id",   "department_name", "position_name", "basic_salary", "hire_date",      "contract_type",
        "employee_status", "bank_account", "iban",        "emergency_contact", "emergency_phone", "birth_date",
        "gender",        "marital_status", "nationality", "qualification",  "experience",     "notes",
        "allowances"};
    // A list of pairs keeps the order, which a map sorted by key would lose. An add sends 26
    // fields, the branch and the 25 keys, and an edit sends 27.
    Crud::FormFields out{{QStringLiteral("branch_id"), branchId}};
    if (employeeId) out.append({QStringLiteral("employee_id"), *employeeId});
    for (const char* key : kOrder) {
        const QString k = QString::fromLatin1(key);
        // A key missing from the employee map is still sent, as an empty string.
        out.append({k, employee.value(k).toString()});
    }
    return out;
}

bool handleFailure(const CrudResult& result, const std::function<void(StatusRequest)>& setStatus) {
    if (!result.isSuccess()) {
        // No answer: the input stays and the user may send it again.
        qWarning().noquote() << "employee save:" << result.error;
        setStatus(StatusRequest::none);
        CustomDefaultDialogs::error(txt("105"), txt("479"));
        return true;
    }
    // The reply's word is read only once the request itself has succeeded. False therefore covers
    // a success as well as any other refusal.
    if (CrudOutcome::word(result.data) == QLatin1String("duplicate_error")) {
        setStatus(StatusRequest::none);
        const QString message = result.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("721"), message.isEmpty() ? txt("716") : message);
        return true;
    }
    return false;
}

}  // namespace OnlineEmployeeForm
