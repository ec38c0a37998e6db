#pragma once

#include "data/domain/financial_reports/accounts_statements.h"
#include "data/store/store_answer.h"

#include <QImage>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The period and branch a statement is asked for, as the screen holds them
// ("yyyy-MM-dd" texts sent as they stand; branch "" is every branch).
struct StatementsAsk {
    QString start;
    QString end;
    QString branchId;
};

// What the balance sheet's read gives: the local books give the sheet whole
// (its net income carried from the start of the books); the server gives
// the period's trial rows, whose sheet takes the net income of the income
// statement loaded with it.
struct BalanceSheetRead {
    std::optional<BalanceSheetFigures> figures;
    QVariantList trialRows;
};

// The company on a statement's paper.
struct StatementsCompany {
    std::optional<QString> name;
    QImage logo;
};

// Where the accounting statements (trial balance, income statement, balance
// sheet, the general ledger of one account) are read. An answer is done or
// empty (its figures either way), or failed; the store prints why to the
// console.
class AccountsStatementsStore {
public:
    virtual ~AccountsStatementsStore() = default;

    // The statements are a branch's: the screen loads the branches first
    // and offers an administrator the branch filter.
    virtual bool branches() const = 0;
    // A ledger asked with no dates: the server reads it as its whole
    // history (the dates sent empty); the local books read the screen's
    // period instead.
    virtual bool ledgerWithoutDatesIsWholeHistory() const = 0;

    virtual void trial(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> reply) = 0;
    virtual void income(const StatementsAsk& ask, StoreReply<IncomeStatementFigures> reply) = 0;
    // Both of one period; a store that reads them together answers each
    // from the one read.
    virtual void trialAndIncome(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> trialReply,
                                StoreReply<IncomeStatementFigures> incomeReply) {
        trial(ask, std::move(trialReply));
        income(ask, std::move(incomeReply));
    }
    // As at the period's end.
    virtual void balanceSheet(const StatementsAsk& ask, StoreReply<BalanceSheetRead> reply) = 0;

    // The accounts the general ledger offers, by code; none on a failure.
    virtual void ledgerAccounts(const StatementsAsk& ask, StoreReply<QVariantList> reply) = 0;
    // {"account", "transactions" with running_balance, "summary"}; refused
    // (why, for the console) on a failure.
    virtual void accountStatement(qint64 accountId, const StatementsAsk& ask, StoreReply<QVariantMap> reply) = 0;

    // The company record kept for the papers (the server's is read when the
    // screen loads).
    virtual void loadCompany() {}
    // Whether that record has come (the local one is read at print time).
    virtual bool companyKept() const { return true; }
    // The company on the paper; refused with why it cannot be read.
    virtual void company(StoreReply<StatementsCompany> reply) = 0;
};
