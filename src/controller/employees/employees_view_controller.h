#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/company_info_model.h"
#include "data/model/employee_model.h"
#include "data/store/employees_store.h"

#include <QList>
#include <array>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct EmployeesReportInput;

// The employee register of both systems ("/localEmployeesView",
// "/onlineEmployeesView") over the system's store: every employee as loaded
// (online, once per opening), the ones shown under the search text and the
// department and status filters (and, where employees belong to branches,
// the administrators' branch filter), the four statistics of the cards (over
// all employees) and the report's busy flag. Every load applies the search
// text and the filters again.
class EmployeesViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit EmployeesViewControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent = nullptr);
    ~EmployeesViewControllerImp() override;

    EmployeesStore& store() const { return *m_store; }
    BranchesMixin& branches() { return m_branches; }
    bool canViewAllBranches() const { return m_branches.canViewAllBranches(); }
    const QString& selectedBranchFilter() const { return m_branchFilter; }
    // The company server's record the report is headed with.
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }

    void onInit() override;
    void onRevisit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    const QList<EmployeeModel>& employees() const { return m_employees; }
    // The shown employees, a list of their own in the order of employees().
    QList<EmployeeModel> filteredEmployees() const;
    // Positions in employees() of the shown ones.
    const QList<int>& shownPositions() const { return m_shown; }
    // Changes whenever employees() is replaced (pages rebuild their rows then).
    int listVersion() const { return m_version; }

    TextEditingController searchController;
    std::optional<QString> selectedDepartment() const { return m_department; }
    std::optional<QString> selectedStatus() const { return m_statusFilter; }
    int activeCount() const { return m_active; }
    int inactiveCount() const { return m_inactive; }
    int terminatedCount() const { return m_terminated; }
    double totalSalaries() const { return m_totalSalaries; }
    double averageSalary() const { return m_averageSalary; }
    bool isPrinting() const { return m_printing; }

    void getData();
    void loadCompanyInfo(std::function<void()> done = {});
    void searchEmployees(const QString& query);
    void filterByDepartment(const std::optional<QString>& department);
    void filterByStatus(const std::optional<QString>& status);
    void applyBranchFilter(const QString& branchId);
    void clearFilters();
    QStringList getUniqueDepartments() const;
    static QString getEmployeeStatusText(const std::optional<QString>& status);
    // The sum of the employee's "fixed" allowances (active or not).
    static double calculateTotalAllowances(const EmployeeModel& employee);
    // The sum of the employee's active "fixed" allowances (the register's line).
    static double activeFixedAllowances(const EmployeeModel& employee);
    void deleteEmployee(const QString& id);
    void printEmployeesReport();

    // The report's figures over the shown employees.
    double _calculateTotalBasicSalary() const;
    double _calculateTotalAllowances() const;
    double _calculateTotalPayroll() const;
    double _calculateAverageBasicSalary() const;
    double _calculateAverageAllowances() const;

protected:
    // Each employee's status as one of the three known ones (or another
    // text, or none), made with the statistics, and the filter's, made when
    // it is chosen: the status filter tests these bytes, not the records.
    enum class StatusKind : quint8 { None, Active, Inactive, Terminated, Other };

    void setStatus(StatusRequest s);
    void _calculateStatistics();
    void _applyFilters();
    void setLoaded(QList<EmployeeModel> employees);
    // The filters other than the status (the department and the branch):
    // the status is tested first, on its byte, so that most rows are let go
    // without a call or the record.
    bool passesFilters(int i) const;
    bool statusPasses(int i) const {
        if (!m_statusFilter) return true;
        // Another text than the three known ones is compared as text.
        if (m_wantedKind != StatusKind::Other && i < m_statusKinds.size()) return m_statusKinds[i] == m_wantedKind;
        return m_employees[i].employeeStatus == m_statusFilter;
    }
    bool matches(int i, const QString& needle, bool allFive) const;
    void lowerFields() const;
    void setPrinting(bool on);
    // Prints the report of the shown employees over in's company heading,
    // with the filters and the currency mark; printing ends when it is done.
    void printReport(EmployeesReportInput in);

    std::unique_ptr<EmployeesStore> m_store;
    BranchesMixin m_branches{this};
    QString m_branchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> m_company;
    StatusRequest m_status = StatusRequest::none;
    QList<EmployeeModel> m_employees;
    // Lower-cased name_ar, name_en, employee_code, department_name, position_name per employee.
    mutable QList<std::array<QString, 5>> m_lowered;
    QList<int> m_shown;
    std::optional<QString> m_department;
    std::optional<QString> m_statusFilter;
    static StatusKind kindOf(const std::optional<QString>& status);
    QList<StatusKind> m_statusKinds;
    StatusKind m_wantedKind = StatusKind::None;
    int m_active = 0, m_inactive = 0, m_terminated = 0;
    double m_totalSalaries = 0, m_averageSalary = 0;
    bool m_printing = false;
    int m_version = 0;
};
using EmployeesViewController = EmployeesViewControllerImp;
