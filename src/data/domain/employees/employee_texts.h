#pragma once

#include "data/model/employee_model.h"

#include <QString>

#include <optional>

// The words and sums an employee's or a salary's row shows, on screen and on
// the printed lists alike.
namespace EmployeeTexts {

// "active", "inactive", "terminated"; any other status reads as unknown.
QString statusText(const std::optional<QString>& status);
// The sum of the employee's "fixed" allowances (active or not).
double fixedAllowances(const EmployeeModel& employee);
// "pending", "paid", "partially_paid"; any other status reads as unknown.
QString paymentStatusText(const std::optional<QString>& status);
// 1..12 in the interface language; any other number as itself.
QString monthName(int month);

}  // namespace EmployeeTexts
