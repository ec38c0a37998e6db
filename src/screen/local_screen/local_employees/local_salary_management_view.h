/*
 * Declares the salary page, which keeps its controls as members and exposes most of them through
 * accessors. The public constructor takes only a parent, while the protected one lets a subclass
 * supply its own controller and Flavour.
 */
#pragma once

#include "controller/local_controller/local_employees_controller/local_salary_controller.h"
#include "data/model/employee_salary_model.h"

#include <QPointer>
#include <QWidget>

class CustomDataTable;
class HandlingDataView;
class ItemPanelDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SalaryTableModel;

// The salary management page "/localSalaryManagementView": the journal
// switch, four statistic cards, the run and deduction buttons, search,
// filters and print, and the month rows with details and payments.
class LocalSalaryManagementView : public QWidget {
    Q_OBJECT
public:
    explicit LocalSalaryManagementView(QWidget* parent = nullptr);

    // What the online page changes: its name, frame and home.
    struct Flavour {
        // The defaults describe the local page, so a subclass sets just the fields in which it
        // differs.
        QString objectName = QStringLiteral("LocalSalaryManagementView");
        bool online = false;
        QString homeRoute = QStringLiteral("/localHome");
    };

    // Reads null once the controller is destroyed. The inline conversion from QPointer needs the
    // complete controller type, hence the full include above.
    LocalSalaryControllerImp* controller() const { return m_c; }
    CustomDataTable* table() const { return m_table; }
    // The index must be 0 to 3; it goes into the four-entry array unchecked.
    QLabel* cardValue(int i) const { return m_cards[i]; }
    QPushButton* runButton() const { return m_run; }
    QPushButton* addDeductionButton() const { return m_addDeduction; }
    QPushButton* manageDeductionsButton() const { return m_manage; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* clearButton() const { return m_clear; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* monthFilter() const { return m_month; }
    QComboBox* yearFilter() const { return m_year; }
    QComboBox* statusFilter() const { return m_status; }

    ItemPanelDialog* _showSalaryDetailsDialog(const EmployeeSalaryModel& salary);

protected:
    LocalSalaryManagementView(LocalSalaryControllerImp* controller, const Flavour& flavour, QWidget* parent);

private:
    // No member stores the Flavour, so whatever later code needs from it has to be taken during
    // this call.
    void build(const Flavour& flavour);
    void refresh();
    const EmployeeSalaryModel* salaryAt(const QVariant& key) const;

    // The page does not rely on the controller outliving it: a QPointer clears itself when its
    // object is deleted.
    QPointer<LocalSalaryControllerImp> m_c;
    HandlingDataView* m_view = nullptr;
    CustomDataTable* m_table = nullptr;
    SalaryTableModel* m_model = nullptr;
    QLabel* m_cards[4] = {};
    QPushButton* m_run = nullptr;
    QPushButton* m_addDeduction = nullptr;
    QPushButton* m_manage = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_clear = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_status = nullptr;
    QWidget* m_overlay = nullptr;
};
