#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expense_entry_form.h"
#include "data/data_source/remote/expenses_data/online_expenses_data.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"

// The online entry form "/onlineExpensesAdd": the branch's cash boxes,
// banks and expense accounts from the server; the save sends the expense,
// then its payment voucher, then (switch on) the journal summary.
class OnlineExpensesAddControllerImp : public ExpenseEntryForm {
    Q_OBJECT
public:
    explicit OnlineExpensesAddControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }

    void onInit() override;
    void save() override { addExpense(); }
    void onClose() override { disposeFocusNodes(); }

    void _loadExpenseAccounts();
    void loadTreasuriesAndBanks();
    // An administrator's branch choice: the cash boxes, banks and accounts
    // of that branch are loaded afresh and the earlier choices cleared.
    void onBranchChanged(const std::optional<QString>& branchId);
    void onAccountChanged(const std::optional<qint64>& id) override;

    void addExpense(bool shouldNavigate = true);

    // The request bodies, in the order the server reads them.
    Crud::FormFields expenseFields() const;
    Crud::FormFields voucherFields(const QString& expenseId, const QString& voucherNumber) const;

private:
    void afterExpenseSaved(const QString& expenseId, bool shouldNavigate);
    void finishSave(const QString& warning, bool shouldNavigate);
    QString userIdText() const;

    BranchesMixin m_branches{this};
    OnlineExpensesData m_expenses;
    OnlinePaymentVoucherData m_vouchers;
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
    int m_loadGeneration = 0;
};
using OnlineExpensesAddController = OnlineExpensesAddControllerImp;
