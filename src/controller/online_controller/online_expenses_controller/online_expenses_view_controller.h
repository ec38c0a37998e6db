#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expenses_list_controller.h"
#include "data/data_source/remote/expenses_data/online_expenses_data.h"
#include "data/model/company_info_model.h"

#include <functional>
#include <optional>

// The online expenses list "/onlineExpensesView": one request per opening,
// searched and filtered in memory (a branch filter for administrators).
class OnlineExpensesViewControllerImp : public ExpensesListController {
    Q_OBJECT
public:
    explicit OnlineExpensesViewControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }

    void onInit() override;
    void onRevisit() override { getData(); }

    void getData();
    void loadCompanyInfo(std::function<void()> done = {});
    // The list request's fields: "user_type", and "branch_id" for a user
    // limited to his branch.
    Crud::FormFields listFields() const;
    void deleteExpense(const QString& id, const QString& invoice, std::function<void(bool)> done = {});
    void printExpensesReport();

private:
    BranchesMixin m_branches{this};
    OnlineExpensesData m_data;
    std::optional<CompanyInfoModel> m_company;
};
using OnlineExpensesViewController = OnlineExpensesViewControllerImp;
