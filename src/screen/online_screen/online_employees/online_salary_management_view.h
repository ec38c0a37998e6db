#pragma once

#include "widget/employees/salary_management_view.h"

class SalaryControllerImp;

// The online salary page "/onlineSalaryManagementView": the local salary
// page in the online frame over SalaryControllerImp and the company
// server's store, whose download button always opens its dialog (the
// refusal comes from the download).
class OnlineSalaryManagementView : public SalaryManagementView {
    Q_OBJECT
public:
    explicit OnlineSalaryManagementView(QWidget* parent = nullptr);

    SalaryControllerImp* onlineController() const;

private:
    static SalaryControllerImp* controllerFor();
};
