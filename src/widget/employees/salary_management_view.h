#pragma once

#include "controller/employees/salary_controller.h"
#include "data/model/employee_salary_model.h"
#include "widget/employees/staff_page.h"

#include <QPointer>

class ItemPanelDialog;
class QComboBox;
class QPushButton;
class SalaryTableModel;

// The salary management page "/localSalaryManagementView": the journal
// switch, four statistic cards, the run and deduction buttons, search,
// filters and print, and the month rows with details and payments. Both
// systems show it (the Flavour below).
class SalaryManagementView : public StaffPage {
    Q_OBJECT
public:
    explicit SalaryManagementView(QWidget* parent = nullptr);

    // What the online page changes: its name, frame and home.
    struct Flavour {
        QString objectName = QStringLiteral("LocalSalaryManagementView");
        bool online = false;
        QString homeRoute = QStringLiteral("/localHome");
    };

    SalaryControllerImp* controller() const { return m_c; }
    QPushButton* runButton() const { return m_run; }
    QPushButton* addDeductionButton() const { return m_addDeduction; }
    QPushButton* manageDeductionsButton() const { return m_manage; }
    QComboBox* monthFilter() const { return m_month; }
    QComboBox* yearFilter() const { return m_year; }

    ItemPanelDialog* _showSalaryDetailsDialog(const EmployeeSalaryModel& salary);

protected:
    SalaryManagementView(SalaryControllerImp* controller, const Flavour& flavour, QWidget* parent);

private:
    void build(const Flavour& flavour);
    void refresh();
    const EmployeeSalaryModel* salaryAt(const QVariant& key) const;

    QPointer<SalaryControllerImp> m_c;
    SalaryTableModel* m_model = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_addDeduction = nullptr;
    QPushButton* m_manage = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
};
