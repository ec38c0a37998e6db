#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/journal_entry_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The local chart of accounts and the ledger's read questions, on the one
// SqliteService connection. Rows are maps of column name to value. A database
// error reaches the caller as SqlRunner::Error; a refused change of the chart
// as AccountRefusal; a failed opening entry as PostingError.
//
// The class is split over several files by concern (chart, ledger queries,
// opening entry; manual journal operations go beside them).
class LocalAccountsData {
public:
    // --- the chart -------------------------------------------------------
    // Every account, all columns, ordered by code (text order).
    QVariantList getData() const;
    // The first account whose code is exactly `code`.
    std::optional<QVariantMap> getAccountByCode(const QString& code) const;
    // One account by id.
    std::optional<QVariantMap> getAccountById(qint64 id) const;
    // Inserts `row` (column -> value; the table's defaults fill the rest) and
    // gives the new id; -1 when the code is already in use. Keys that are not
    // columns of accounts are refused with SqlRunner::Error.
    qint64 addData(const QVariantMap& row) const;
    // `values` holds "id" and the columns to write. The number of rows
    // changed (0 when no row has the id); -1 when another account has the
    // code. Refuses (AccountRefusal) a change of a system account's code, type
    // or nature, and a parent that is the account itself or one of its
    // descendants. A parent change also rewrites the stored levels of the
    // whole subtree, in the same transaction.
    int editData(const QVariantMap& values) const;
    // Ids of every account below `id` (children, their children, ...); a
    // stored cycle does not loop.
    QList<qint64> getDescendantIds(qint64 id) const;
    // The number of rows deleted (0 when the id is gone). Refuses with
    // AccountRefusal: "لا يمكن حذف حساب نظام", "لا يمكن حذف حساب يحتوي على حسابات فرعية",
    // "لا يمكن حذف حساب مستخدم في قيود يومية".
    int deleteData(const QString& id) const;

    // --- the opening entry of a new account ------------------------------
    // Posts the account's opening_balance as an entry against 3100 (debit-
    // natured accounts on the debit side) through the posting core, and in
    // the same unit of work moves the amount out of the row's opening_balance
    // and current_balance, so it is counted once: in the entry. Nothing for an
    // amount not above 0. The new entry's id; PostingError (also written to the
    // error log) with nothing changed when it fails.
    std::optional<qint64> postOpeningBalanceEntry(qint64 accountId) const;

    // --- ledger queries --------------------------------------------------
    // Active accounts with is_parent = 0, all columns, ordered by code.
    QVariantList getFinalAccounts() const;
    // The accounts a ledger can show: the active final ones and any active
    // account that carries journal lines (the seeded receivables account is
    // a parent in the chart, yet every credit sale posts to it); ordered by
    // code, all columns.
    QVariantList getLedgerAccounts() const;

    // --- the forms' account choices -----------------------------------------
    // Active accounts, parents included, all columns, ordered by code; of the
    // type only when one is given.
    QVariantList getActiveAccounts(const std::optional<QString>& accountType = std::nullopt) const;
    // Active accounts of the type with is_parent = 0, all columns, ordered by code.
    QVariantList getFinalAccountsOfType(const QString& accountType) const;
    // The expense form's accounts: id, code, name_ar, name_en of the expense
    // accounts that are not parents and not inactive (a flag left NULL by an
    // older file counts as neither), ordered by code.
    QVariantList getExpenseFormAccounts() const;
    // The id of the first account whose code is exactly code; nothing when none has it.
    std::optional<qint64> getAccountIdByCode(const QString& code) const;
    // Active accounts of the type, parents included, ordered by code: id,
    // code, name_ar, name_en, account_type, account_nature, opening_balance
    // and current_balance = opening_balance + the posted movement between the
    // two dates (both included).
    QVariantList getAccountsByType(const QString& accountType, const QString& startDate,
                                   const QString& endDate) const;
    // Active accounts that are leaves or have a posted line of their own,
    // ordered by code: the balance row plus debit and credit (the balance on
    // its side by the account's nature).
    QVariantList getTrialBalance(const QString& startDate, const QString& endDate) const;
    // Entries passing each given filter, newest id first.
    QVariantList getJournalEntries(const std::optional<QString>& startDate = std::nullopt,
                                   const std::optional<QString>& endDate = std::nullopt,
                                   const std::optional<QString>& referenceType = std::nullopt,
                                   std::optional<bool> isPosted = std::nullopt) const;
    // The entry's lines with account_code, account_name_ar, account_name_en,
    // cost_center_name_ar, cost_center_name_en, by line_number.
    QVariantList getJournalEntryLines(qint64 entryId) const;
    // The number a new manual entry is shown with: the journal's one
    // numbering rule (highest "JE-" number + 1). The save numbers again
    // inside its own transaction, so two forms never collide.
    QString generateEntryNumber() const;

    // --- manual journal entries -------------------------------------------
    // Saves a draft (is_posted 0) and its lines in one transaction; balances
    // do not move. The entry is numbered inside the transaction by the
    // journal's one rule, and created_by is the signed-in user unless given.
    // Keys that are not columns are refused with SqlRunner::Error.
    qint64 addJournalEntry(QVariantMap entry, const QVariantList& lines) const;
    // Posts a draft: its lines must balance within 0.01; each line moves its
    // account by the account's nature. AccountRefusal: "القيد غير موجود",
    // "القيد مرحّل مسبقاً", the imbalance, "الحساب غير موجود". The rows changed.
    int postJournalEntry(qint64 entryId) const;
    // Writes the posted reversal (lines swapped, cost centers kept, dated
    // today, numbered by the journal's rule) and takes the entry's effect off
    // the balances, all in one transaction. AccountRefusal: "القيد غير موجود",
    // "يجب ترحيل القيد أولاً قبل عكسه", "القيد معكوس مسبقاً".
    int reverseJournalEntry(qint64 entryId) const;
    // {"account": the row, "transactions": the posted lines of the period
    // (both dates included) but period closings, reversed entries and their
    // reversals alike, by date, entry id and line number, each with its
    // running balance, "summary": the period's figures}. AccountRefusal
    // "الحساب غير موجود" for an unknown account.
    QVariantMap getAccountStatement(qint64 accountId, const QString& startDate, const QString& endDate) const;
    // The register: entries passing each filter, newest id first, each with
    // its lines (account code and names, cost center names), in two reads.
    QList<JournalEntryModel> getJournalRegister(const std::optional<QString>& startDate = std::nullopt,
                                    const std::optional<QString>& endDate = std::nullopt,
                                    const std::optional<QString>& referenceType = std::nullopt,
                                    std::optional<bool> isPosted = std::nullopt) const;
    // The register as its screen reads it: the entries passing the filters,
    // newest id first, paged (journalRegisterRow reads a row, without its
    // lines), the sums of their totals, and one entry's lines when it is
    // opened (with its lines). The same entries and figures as getJournalRegister.
    struct JournalRegisterFilter {
        std::optional<QString> startDate{};
        std::optional<QString> endDate{};
        std::optional<QString> referenceType{};
        std::optional<bool> isPosted{};
    };
    struct JournalRegisterTotals {
        double debit = 0;
        double credit = 0;
    };
    SqlRowsQuery journalRegisterRows(const JournalRegisterFilter& filter) const;
    static JournalEntryModel journalRegisterRow(const QSqlQuery& q);
    JournalRegisterTotals journalRegisterTotals(const JournalRegisterFilter& filter) const;
    std::optional<JournalEntryModel> getJournalRegisterEntry(qint64 entryId) const;
};
