#pragma once

#include "data/model/bank_model.h"
#include "data/model/expenses_model.h"
#include "data/model/treasury_model.h"
#include "data/store/store_answer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <utility>

// The cash boxes (or banks) an entry form offers, and the one chosen first.
template <class Holder>
struct ExpenseHolders {
    QList<Holder> rows;
    std::optional<QString> chosen;
};

// A new expense as its entry form holds it, with the voucher that pays it.
struct ExpenseDraft {
    QString title, description, category;
    QString amountText;  // expense_amount as stored
    QDate date;
    std::optional<QString> branch;
    std::optional<qint64> accountId;
    std::optional<QString> accountName;
    double net = 0, tax = 0, percent = 0;
    double entered = 0, final = 0;
    bool useTax = false;
    QString paymentMethod;
    std::optional<QString> treasuryId, bankId;
    std::optional<qint64> costCenterId;
    std::optional<QString> invoiceImage;  // a picked file, not yet copied or sent
};

// What a save came to when it was not refused. waits: the form's expense is
// not saved (an earlier one whose save was cut off ran instead); warning:
// the words to show beside it (a later step of a saved expense refused, or
// what the earlier expense came to).
struct ExpenseSaved {
    qint64 id = 0;
    QString warning;
    bool waits = false;

    static ExpenseSaved saved(qint64 id, QString warning = {}) { return {id, std::move(warning), false}; }
    static ExpenseSaved waiting(QString warning = {}) { return {0, std::move(warning), true}; }
};

// A changed expense: the stored row and the form's texts.
struct ExpenseChange {
    ExpensesModel stored;
    QString title, description, category, amountText;
    std::optional<QDate> date;
    std::optional<QString> branch;
    std::optional<QString> invoiceImage;  // a newly picked file
};

// The search and filters of the list, as set.
struct ExpensesFilter {
    QString needle;  // lower-cased search text
    std::optional<QString> category;
    std::optional<QDate> from, to;
};

// The expenses of one system: the local SQLite file (a list read as it is
// shown, one commit per save) or the company server (the whole list per
// opening, the save as the steps of one document on the send-once road).
class ExpensesStore {
public:
    virtual ~ExpensesStore() = default;

    // The company server's store (the screens' route names).
    virtual bool online() const = 0;
    // Expenses belong to branches: the forms and list offer a branch.
    virtual bool branches() const = 0;

    // --- the list
    // The list is read as it is shown (count, total and the rows on screen
    // from SQL, filtered there); else the controller filters what load gave.
    virtual bool readsAsShown() const = 0;
    // One opening's read. branchOnly: the branch a user limited to his
    // branch sees. done with the rows (none for a list read as shown, whose
    // categories are read then); empty; refused with why; unreachable.
    virtual void load(const std::optional<QString>& branchOnly, StoreReply<QList<ExpensesModel>> reply) = 0;
    // A list read as shown: shows what passes filter; the rows' read error
    // (empty when read).
    virtual QString show(const ExpensesFilter& filter) { (void)filter; return {}; }
    // A list read as shown holds nothing (rows, totals, categories).
    virtual void clearShown() {}
    virtual qsizetype shownCount() const { return 0; }
    virtual ExpensesModel shownAt(qsizetype row) const { (void)row; return {}; }
    virtual QList<ExpensesModel> shownAll() const { return {}; }
    virtual double shownTotal() const { return 0; }
    virtual QStringList categories() const { return {}; }
    // Deletes the expense and its stored image; refused when not deleted.
    virtual void remove(const QString& id, const QString& invoice, StoreReply<> reply) = 0;

    // --- the entry form
    virtual void treasuries(const std::optional<QString>& branch, StoreReply<ExpenseHolders<TreasuryModel>> reply) = 0;
    virtual void banks(const std::optional<QString>& branch, StoreReply<ExpenseHolders<BankModel>> reply) = 0;
    // The accounts an expense may go to (maps with id, code, name_ar, name_en).
    virtual void expenseAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    // The name an account row is stored under.
    virtual QString accountName(const QVariantMap& account) const = 0;
    // Saves the expense with its voucher (and, switch on, its entry).
    // refused: nothing saved, with why; unsure: a reply was lost, what is
    // saved stays and the words say how to finish it.
    virtual void add(const ExpenseDraft& draft, StoreReply<ExpenseSaved> reply) = 0;
    // Finishes the expenses whose save was cut off; done once for each with
    // the words to show (none: nothing to say).
    virtual void finishKept(StoreReply<ExpenseSaved> reply) = 0;

    // --- the edit form: refused with why.
    virtual void edit(const ExpenseChange& change, StoreReply<> reply) = 0;
};
