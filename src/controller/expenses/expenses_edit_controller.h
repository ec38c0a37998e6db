#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expense_edit_form.h"
#include "data/store/expenses_store.h"

#include <memory>

// The edit form of either system ("/localExpensesEdit", "/onlineExpensesEdit")
// over its store: the record's texts, category, image and (where expenses
// have branches, administrators) branch; never the voucher, balances or entry.
class ExpensesEditControllerImp : public ExpenseEditForm {
    Q_OBJECT
public:
    explicit ExpensesEditControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent = nullptr);

    ExpensesStore& store() const { return *m_store; }
    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }

    void onInit() override;
    void save() override { editExpense(); }
    void onClose() override { disposeFocusNodes(); }
    void onBranchChanged(const std::optional<QString>& branchId) { m_branches.onBranchChanged(branchId); }
    void editExpense();

private:
    std::unique_ptr<ExpensesStore> m_store;
    BranchesMixin m_branches{this};
};
