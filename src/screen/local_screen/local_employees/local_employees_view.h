#pragma once

#include "data/model/employee_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CustomDataTable;
class HandlingDataView;
class ItemPanelDialog;
class LocalEmployeesViewControllerImp;
class PosPictureCache;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The employee register "/localEmployeesView": four statistic cards, the
// search with add and print, the department and status filters, and the
// table of employees with view, edit and delete per row. Rows are built once
// per load and narrowed in memory.
class LocalEmployeesView : public QWidget {
    Q_OBJECT
public:
    explicit LocalEmployeesView(QWidget* parent = nullptr);

    LocalEmployeesViewControllerImp* controller() const;
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* statusView() const { return m_view; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* departmentFilter() const { return m_department; }
    QComboBox* statusFilter() const { return m_status; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* printButton() const { return m_print; }
    // The value label of card 0 (active) to 3 (average).
    QLabel* cardValue(int i) const { return m_cards[i]; }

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
    LocalEmployeesView(LocalEmployeesViewControllerImp* controller, Flavour flavour, QWidget* parent);

private:
    void build();
    void refresh();
    void rebuildRows();
    const EmployeeModel* employeeAt(const QVariant& key) const;

    QPointer<LocalEmployeesViewControllerImp> m_c;
    CustomDataTable* m_table = nullptr;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_department = nullptr;
    QComboBox* m_status = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_cards[4] = {};
    QWidget* m_overlay = nullptr;
    int m_version = -1;
    Flavour m_flavour;
    QWidget* m_branchFilter = nullptr;
    // The rows' photo thumbnails, fetched from the server as rows show.
    std::shared_ptr<PosPictureCache> m_photos;
};
