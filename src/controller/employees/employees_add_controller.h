#pragma once

#include "controller/employees/employee_form_controller.h"

#include <functional>

// The add form of both systems ("/localEmployeesAdd", "/onlineEmployeesAdd"):
// a generated, read-only employee code and, where employees belong to
// branches, the branch of the record (a dialog when there is none yet).
class EmployeesAddControllerImp : public EmployeeFormController {
    Q_OBJECT
public:
    explicit EmployeesAddControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent = nullptr)
        : EmployeeFormController(std::move(store), parent) {}

    void onInit() override;
    void save() override { addEmployee(); }

    // "EMP" and six random digits, drawn again while the store holds the code.
    QString generateEmployeeCode() const;
    // Replaces the random draw (tests); an empty function restores it.
    static void setCodeDrawForTesting(std::function<QString()> draw);
    void addEmployee();
};
using EmployeesAddController = EmployeesAddControllerImp;
