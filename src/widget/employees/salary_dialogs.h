#pragma once

#include "data/model/employee_salary_model.h"

class ItemPanelDialog;
class SalaryControllerImp;
class QWidget;

// The salary page's dialogs: the monthly run, full and partial payment, the
// deductions list with add, edit and delete. Each returns the opened card.
namespace SalaryDialogs {
ItemPanelDialog* showDownloadSalaries(SalaryControllerImp* c, QWidget* from);
ItemPanelDialog* showPayment(SalaryControllerImp* c, const EmployeeSalaryModel& salary, QWidget* from);
ItemPanelDialog* showPartialPayment(SalaryControllerImp* c, const EmployeeSalaryModel& salary, QWidget* from);
ItemPanelDialog* showDeductionsList(SalaryControllerImp* c, QWidget* from, const QString& employeeId = QString());
ItemPanelDialog* showAddDeduction(SalaryControllerImp* c, QWidget* from);
ItemPanelDialog* showEditDeduction(SalaryControllerImp* c, const EmployeeDeductionModel& entry, QWidget* from);
ItemPanelDialog* showSalaryDetails(const EmployeeSalaryModel& salary, QWidget* from);
// The colour a payment status is marked with.
QColor statusColour(const std::optional<QString>& status);
}  // namespace SalaryDialogs
