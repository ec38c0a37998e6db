#pragma once

#include "controller/employees/employee_form_controller.h"
#include "data/model/employee_model.h"

// The edit form of both systems ("/localEmployeesEdit", "/onlineEmployeesEdit"),
// given the employee as its argument: sent only when something differs (the
// branch too, where employees belong to branches).
class EmployeesEditControllerImp : public EmployeeFormController {
    Q_OBJECT
public:
    explicit EmployeesEditControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent = nullptr)
        : EmployeeFormController(std::move(store), parent) {}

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
