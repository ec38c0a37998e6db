#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/employees/employee_form_controller.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"

// The online add form "/onlineEmployeesAdd": a generated, read-only employee
// code, the branch of the record, and the save through the company server.
class OnlineEmployeesAddControllerImp : public EmployeeFormController {
    Q_OBJECT
public:
    explicit OnlineEmployeesAddControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void save() override { addEmployee(); }

    BranchesMixin& branches() { return m_branches; }
    bool canViewAllBranches() const { return m_branches.canViewAllBranches(); }
    // "EMP" and six random digits.
    static QString generateEmployeeCode();
    // A dialog when the installation has no branch yet.
    void checkBranchAvailability();
    void addEmployee();

protected:
    QString registerRoute() const override { return QStringLiteral("/onlineEmployeesView"); }

private:
    BranchesMixin m_branches{this};
    OnlineEmployeeData m_data;
};
using OnlineEmployeesAddController = OnlineEmployeesAddControllerImp;
