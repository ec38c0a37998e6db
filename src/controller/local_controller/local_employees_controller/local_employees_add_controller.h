#pragma once

#include "controller/employees/employee_form_controller.h"

#include <functional>

// The add form "/localEmployeesAdd": a generated, read-only employee code.
class LocalEmployeesAddControllerImp : public EmployeeFormController {
    Q_OBJECT
public:
    explicit LocalEmployeesAddControllerImp(QObject* parent = nullptr) : EmployeeFormController(parent) {}

    void onInit() override;
    void save() override { addEmployee(); }

    // "EMP" and six random digits, drawn again while the code is taken.
    static QString generateEmployeeCode();
    // Replaces the random draw (tests); an empty function restores it.
    static void setCodeDrawForTesting(std::function<QString()> draw);
    void addEmployee();
};
using LocalEmployeesAddController = LocalEmployeesAddControllerImp;
