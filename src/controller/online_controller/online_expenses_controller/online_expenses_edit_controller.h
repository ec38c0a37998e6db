#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expense_edit_form.h"
#include "data/data_source/remote/expenses_data/online_expenses_data.h"

// The online edit form "/onlineExpensesEdit": the record's texts, category,
// image and (administrators) branch, sent to "/expenses/editexpense.php".
class OnlineExpensesEditControllerImp : public ExpenseEditForm {
    Q_OBJECT
public:
    explicit OnlineExpensesEditControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }

    void onInit() override;
    void save() override { editExpense(); }
    void onClose() override { disposeFocusNodes(); }
    void onBranchChanged(const std::optional<QString>& branchId) { m_branches.onBranchChanged(branchId); }
    void editExpense();
    // The request body, in the order the server reads it.
    Crud::FormFields editFields() const;

private:
    BranchesMixin m_branches{this};
    OnlineExpensesData m_data;
};
using OnlineExpensesEditController = OnlineExpensesEditControllerImp;
