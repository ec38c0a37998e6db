#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expense_entry_form.h"
#include "data/store/expenses_store.h"

#include <memory>

// The entry form of either system ("/localExpensesAdd", "/onlineExpensesAdd")
// over its store: the cash boxes, banks and expense accounts (of the chosen
// branch where expenses have branches), and the save of the expense with its
// voucher and entry; after it the list replaces every page.
class ExpensesAddControllerImp : public ExpenseEntryForm {
    Q_OBJECT
public:
    explicit ExpensesAddControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent = nullptr);

    ExpensesStore& store() const { return *m_store; }
    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }

    void onInit() override;
    void save() override { addExpense(); }
    void onClose() override { disposeFocusNodes(); }

    void loadExpenseAccounts();
    void loadTreasuriesAndBanks();
    // An administrator's branch choice: the cash boxes, banks and accounts
    // of that branch are loaded afresh and the earlier choices cleared.
    void onBranchChanged(const std::optional<QString>& branchId);
    void onAccountChanged(const std::optional<qint64>& id) override;

    // The checks, then the save.
    void addExpense(bool shouldNavigate = true);
    // What the form holds, as the store saves it.
    ExpenseDraft draft() const;

    // The id of the last saved expense (0 before any).
    qint64 lastSavedId() const { return m_lastSavedId; }

private:
    std::unique_ptr<ExpensesStore> m_store;
    BranchesMixin m_branches{this};
    int m_loadGeneration = 0;
    qint64 m_lastSavedId = 0;
};
