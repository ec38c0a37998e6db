#pragma once

#include "widget/employees/salary_management_view.h"

class OnlineSalaryControllerImp;

// The online salary page "/onlineSalaryManagementView": the local salary
// page in the online frame over OnlineSalaryControllerImp, whose download
// button always opens its dialog (the refusal comes from the download).
class OnlineSalaryManagementView : public SalaryManagementView {
    Q_OBJECT
public:
    explicit OnlineSalaryManagementView(QWidget* parent = nullptr);

    OnlineSalaryControllerImp* onlineController() const;

private:
    static OnlineSalaryControllerImp* controllerFor();
};
