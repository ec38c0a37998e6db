#pragma once

#include "controller/employees/employee_form_controller.h"
#include "core/class/crud.h"

#include <optional>

// What the online add and edit forms of an employee share: the request's
// fields in the server's order and the handling of its answer.
namespace OnlineEmployeeForm {

// branch_id, then employee_id when given, then the employee's fields.
Crud::FormFields fields(const EmployeeFormController& form, const QVariantMap& employee, const QString& branchId,
                        const std::optional<QString>& employeeId);

// A transport failure: "105" with "479", the form usable again. A
// "duplicate_error": "721" with the server's message ("716" without one),
// the input kept. Anything else: false (the form's own save step handles it).
bool handleFailure(const CrudResult& result, const std::function<void(StatusRequest)>& setStatus);

}  // namespace OnlineEmployeeForm
