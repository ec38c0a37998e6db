#pragma once

#include "data/store/accounts_statements_store.h"

#include <QSqlDatabase>

// The accounting statements of the local books, from the journal's daily
// totals, each read on a worker thread (its own read-only connection) so a
// decade's journal never holds up the window: the trial balance and income
// statement of the period in one read, the balance sheet as at the period's
// end (balances carried from the start of the books, its net income the
// income up to that day), the general ledger of one account.
class LocalAccountsStatementsStore : public AccountsStatementsStore {
public:
    bool branches() const override { return false; }
    bool ledgerWithoutDatesIsWholeHistory() const override { return false; }

    void trial(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> reply) override;
    void income(const StatementsAsk& ask, StoreReply<IncomeStatementFigures> reply) override;
    void trialAndIncome(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> trialReply,
                        StoreReply<IncomeStatementFigures> incomeReply) override;
    void balanceSheet(const StatementsAsk& ask, StoreReply<BalanceSheetRead> reply) override;
    void ledgerAccounts(const StatementsAsk& ask, StoreReply<QVariantList> reply) override;
    void accountStatement(qint64 accountId, const StatementsAsk& ask, StoreReply<QVariantMap> reply) override;
    void company(StoreReply<StatementsCompany> reply) override;

    // One account's statement read on db: the account and its lines made
    // into running balances and a summary. Throws on a database error or an
    // unknown account.
    static QVariantMap statementOf(const QSqlDatabase& db, qint64 accountId, const QString& start, const QString& end);
};
