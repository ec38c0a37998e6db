#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/employees/employees_edit_controller.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"

// The online edit form "/onlineEmployeesEdit", given the employee as its
// argument: sent to the company server only when something differs.
class OnlineEmployeesEditControllerImp : public EmployeesEditControllerImp {
    Q_OBJECT
public:
    explicit OnlineEmployeesEditControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void save() override { editEmployee(); }

    BranchesMixin& branches() { return m_branches; }
    bool canViewAllBranches() const { return m_branches.canViewAllBranches(); }
    void loadEmployeeData(const EmployeeModel& employee);
    bool isDataChanged() const;
    void editEmployee();

protected:
    QString registerRoute() const override { return QStringLiteral("/onlineEmployeesView"); }

private:
    BranchesMixin m_branches{this};
    OnlineEmployeeData m_data;
};
using OnlineEmployeesEditController = OnlineEmployeesEditControllerImp;
