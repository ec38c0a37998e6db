#pragma once

#include "widget/employees/employees_view.h"

class EmployeesViewControllerImp;

// The online employee register "/onlineEmployeesView": the local register's
// page over the company server's employees, with the branch filter and the
// branch column for administrators and the photos from the server.
class OnlineEmployeesView : public EmployeesView {
    Q_OBJECT
public:
    explicit OnlineEmployeesView(QWidget* parent = nullptr);

    EmployeesViewControllerImp* onlineController() const;
    // The photo's address on the server: "<imageEmployee>/<image>".
    static QString photoUrl(const EmployeeModel& employee);

private:
    OnlineEmployeesView(EmployeesViewControllerImp* controller, QWidget* parent);
    static EmployeesViewControllerImp* controllerFor(QWidget* page);
};
