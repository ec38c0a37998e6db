#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expense_entry_form.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"

// The online entry form "/onlineExpensesAdd": the branch's cash boxes,
// banks and expense accounts from the server; the save sends the expense,
// then its payment voucher, then (switch on) the journal summary, as the
// steps of one document (DocumentSteps): a lost reply at any step leaves the
// rest to the next Save or the next opening of the page.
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

    // The expense, its voucher and (switch on) its summary as one document's
    // steps, the later ones naming the earlier ones' numbers.
    QList<DocumentSteps::Planned> plannedSteps() const;
    // Finishes the kept expenses whose save was cut off.
    void finishKeptExpenses();

private:
    void afterSteps(const DocumentSteps::Outcome& o, bool shouldNavigate);
    // What a run of an earlier kept expense came to; atSave: the form's own
    // expense waits for the next Save.
    void tellKept(const DocumentSteps::Outcome& o, bool atSave);
    static QString stepText(const DocumentSteps::Outcome& o);
    void finishSave(const QString& warning, bool shouldNavigate);
    QString userIdText() const;

    BranchesMixin m_branches{this};
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
    int m_loadGeneration = 0;
};
using OnlineExpensesAddController = OnlineExpensesAddControllerImp;
