#pragma once

#include "controller/employees/employee_form_controller.h"
#include "data/model/employee_model.h"

// The edit form "/localEmployeesEdit", given the employee as its argument;
// the online edit form derives it.
class EmployeesEditControllerImp : public EmployeeFormController {
    Q_OBJECT
public:
    explicit EmployeesEditControllerImp(QObject* parent = nullptr) : EmployeeFormController(parent) {}

    void onInit() override;
    void save() override { editEmployee(); }

    std::optional<QString> employeeId;
    std::optional<QString> currentImage;
    std::optional<EmployeeModel> loadedEmployee;

    void loadEmployeeData(const EmployeeModel& employee);
    bool isDataChanged() const;
    void editEmployee();
};
using EmployeesEditController = EmployeesEditControllerImp;
