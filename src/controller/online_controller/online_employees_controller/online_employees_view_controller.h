#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/employees/employees_view_controller.h"
#include "core/class/crud_outcome.h"
#include "data/data_source/remote/online_employee_data/online_employee_data.h"
#include "data/model/company_info_model.h"

#include <functional>
#include <optional>

// The online employee register "/onlineEmployeesView": the company server's
// employees, loaded once per opening and narrowed in memory by the search,
// the department, status and (administrators) branch filters.
class OnlineEmployeesViewControllerImp : public EmployeesViewControllerImp {
    Q_OBJECT
public:
    // Every answer counts as loaded: the register shows no overlay for one
    // that brings no rows.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::loadedWhateverSaid;

    explicit OnlineEmployeesViewControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    bool canViewAllBranches() const { return m_branches.canViewAllBranches(); }
    const QString& selectedBranchFilter() const { return m_branchFilter; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }

    void onInit() override;

    void getData() override;
    void loadCompanyInfo(std::function<void()> done = {});
    void applyBranchFilter(const QString& branchId);
    void clearFilters() override;
    void deleteEmployee(const QString& id) override;
    void printEmployeesReport() override;

protected:
    bool passesFilters(int i) const override;

private:
    BranchesMixin m_branches{this};
    OnlineEmployeeData m_data;
    QString m_branchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> m_company;
};
using OnlineEmployeesViewController = OnlineEmployeesViewControllerImp;
