#pragma once

#include "data/model/employee_model.h"
#include "widget/employees/staff_page.h"

#include <QPointer>

#include <functional>
#include <memory>

class ItemPanelDialog;
class EmployeesViewControllerImp;
class PosPictureCache;
class QComboBox;
class QPushButton;

// The employee register "/localEmployeesView": four statistic cards, the
// search with add and print, the department and status filters, and the
// table of employees with view, edit and delete per row. Rows are built once
// per load and narrowed in memory. Both systems show it (the Flavour below).
class EmployeesView : public StaffPage {
    Q_OBJECT
public:
    explicit EmployeesView(QWidget* parent = nullptr);

    EmployeesViewControllerImp* controller() const;
    QComboBox* departmentFilter() const { return m_department; }
    QPushButton* addButton() const { return m_add; }

    ItemPanelDialog* _showEmployeeDetailsDialog(const EmployeeModel& employee);
    ItemPanelDialog* _showImageDialog(const EmployeeModel& employee);
    void _showDeleteDialog(const QString& id);
    // The sum of one employee's active fixed allowances.
    static double calculateTotalAllowances(const EmployeeModel& employee);

protected:
    // What the online register adds: its routes, its frame, the branch
    // filter and column, and the photos' server addresses.
    struct Flavour {
        QString objectName = QStringLiteral("LocalEmployeesView");
        QString addRoute = QStringLiteral("/localEmployeesAdd");
        QString editRoute = QStringLiteral("/localEmployeesEdit");
        bool online = false;
        std::function<QWidget*()> branchFilter{};
        std::function<bool()> showBranchColumn{};
        std::function<QString(const EmployeeModel&)> photoUrl{};
    };
    EmployeesView(EmployeesViewControllerImp* controller, Flavour flavour, QWidget* parent);

private:
    void build();
    void refresh();
    void rebuildRows();
    const EmployeeModel* employeeAt(const QVariant& key) const;

    QPointer<EmployeesViewControllerImp> m_c;
    QComboBox* m_department = nullptr;
    QPushButton* m_add = nullptr;
    int m_version = -1;
    Flavour m_flavour;
    QWidget* m_branchFilter = nullptr;
    // The rows' photo thumbnails, fetched from the server as rows show.
    std::shared_ptr<PosPictureCache> m_photos;
};
