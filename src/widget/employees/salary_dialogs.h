#pragma once

#include "data/model/employee_salary_model.h"

class ItemPanelDialog;
class LocalSalaryControllerImp;
class QWidget;

// The salary page's dialogs: the monthly run, full and partial payment, the
// deductions list with add, edit and delete. Each returns the opened card.
namespace SalaryDialogs {
ItemPanelDialog* showDownloadSalaries(LocalSalaryControllerImp* c, QWidget* from);
ItemPanelDialog* showPayment(LocalSalaryControllerImp* c, const EmployeeSalaryModel& salary, QWidget* from);
ItemPanelDialog* showPartialPayment(LocalSalaryControllerImp* c, const EmployeeSalaryModel& salary, QWidget* from);
ItemPanelDialog* showDeductionsList(LocalSalaryControllerImp* c, QWidget* from, const QString& employeeId = QString());
ItemPanelDialog* showAddDeduction(LocalSalaryControllerImp* c, QWidget* from);
ItemPanelDialog* showEditDeduction(LocalSalaryControllerImp* c, const EmployeeDeductionModel& entry, QWidget* from);
ItemPanelDialog* showSalaryDetails(const EmployeeSalaryModel& salary, QWidget* from);
// The colour a payment status is marked with.
QColor statusColour(const std::optional<QString>& status);
}  // namespace SalaryDialogs
