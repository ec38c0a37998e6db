#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/local_expenses_data/expenses_list_rows.h"
#include "data/store/expenses_store.h"

// The expenses of the local file: the list read as it is shown (its search
// and filters in SQL, so years of expenses open as quickly as a month's),
// the save of the expense with its voucher and entry in one commit, and the
// invoice images copied into the images folder.
class LocalExpensesStore : public ExpensesStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool readsAsShown() const override { return true; }

    void load(const std::optional<QString>& branchOnly, StoreReply<QList<ExpensesModel>> reply) override;
    QString show(const ExpensesFilter& filter) override;
    void clearShown() override;
    qsizetype shownCount() const override { return m_rows.size(); }
    ExpensesModel shownAt(qsizetype row) const override { return m_rows.at(row); }
    QList<ExpensesModel> shownAll() const override { return m_rows.all(); }
    double shownTotal() const override { return m_totals.amount; }
    QStringList categories() const override { return m_categories; }
    void remove(const QString& id, const QString& invoice, StoreReply<> reply) override;

    void treasuries(const std::optional<QString>& branch, StoreReply<ExpenseHolders<TreasuryModel>> reply) override;
    void banks(const std::optional<QString>& branch, StoreReply<ExpenseHolders<BankModel>> reply) override;
    void expenseAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    QString accountName(const QVariantMap& account) const override;
    void add(const ExpenseDraft& draft, StoreReply<ExpenseSaved> reply) override;
    void finishKept(StoreReply<ExpenseSaved> reply) override { (void)reply; }

    void edit(const ExpenseChange& change, StoreReply<> reply) override;

    // Whether path names a file inside the images folder (links and ".." resolved).
    static bool isInsideImagesFolder(const QString& path);

private:
    SqlPagedRows<ExpensesModel> m_rows;
    ExpensesListRows::Totals m_totals;
    QStringList m_categories;
};
