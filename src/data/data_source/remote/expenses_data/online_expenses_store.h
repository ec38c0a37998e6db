#pragma once

#include "data/data_source/remote/expenses_data/online_expenses_data.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/store/expenses_store.h"

// The expenses of the company server: the whole list per opening (searched
// and filtered by the controller), the branch's cash boxes, banks and
// expense accounts, and the save as the steps of one document
// (DocumentSteps): the expense, then its payment voucher, then (switch on)
// the journal summary; a lost reply at any step leaves the rest to the next
// Save or the next opening of the form.
class OnlineExpensesStore : public ExpensesStore {
public:
    OnlineExpensesStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool readsAsShown() const override { return false; }

    // Fields "user_type", and "branch_id" for a user limited to his branch.
    void load(const std::optional<QString>& branchOnly, StoreReply<QList<ExpensesModel>> reply) override;
    void remove(const QString& id, const QString& invoice, StoreReply<> reply) override;

    void treasuries(const std::optional<QString>& branch, StoreReply<ExpenseHolders<TreasuryModel>> reply) override;
    void banks(const std::optional<QString>& branch, StoreReply<ExpenseHolders<BankModel>> reply) override;
    void expenseAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    QString accountName(const QVariantMap& account) const override;
    void add(const ExpenseDraft& draft, StoreReply<ExpenseSaved> reply) override;
    void finishKept(StoreReply<ExpenseSaved> reply) override;

    void edit(const ExpenseChange& change, StoreReply<> reply) override;

    // The request bodies, in the order the server reads them.
    static Crud::FormFields expenseFields(const ExpenseDraft& d);
    static Crud::FormFields voucherFields(const ExpenseDraft& d, const QString& expenseId, const QString& voucherNumber);
    static Crud::FormFields editFields(const ExpenseChange& c);
    // The expense, its voucher and (switch on) its summary as one document's
    // steps, the later ones naming the earlier ones' numbers.
    static QList<DocumentSteps::Planned> plannedSteps(const ExpenseDraft& d);

private:
    OnlineExpensesData m_data;
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
};
