#pragma once

#include "data/model/company_info_model.h"
#include "data/store/accounts_statements_store.h"

#include <optional>

// The accounting statements on the company server: all three come from its
// trial balance rows ("/reports/trial_balance.php", one request each), asked
// for the period and branch, the income statement and balance sheet made
// from them here; the general ledger of one account
// ("/reports/account_statement.php"), the leaf accounts
// ("/accounts/view_final.php") and the company on the paper.
class OnlineAccountsStatementsStore : public AccountsStatementsStore {
public:
    bool branches() const override { return true; }
    bool ledgerWithoutDatesIsWholeHistory() const override { return true; }

    void trial(const StatementsAsk& ask, StoreReply<TrialBalanceFigures> reply) override;
    void income(const StatementsAsk& ask, StoreReply<IncomeStatementFigures> reply) override;
    // The server's trial rows of the period; the sheet is made when the
    // income statement of the same load has its net income.
    void balanceSheet(const StatementsAsk& ask, StoreReply<BalanceSheetRead> reply) override;
    // The branch's leaf accounts; none on any failure.
    void ledgerAccounts(const StatementsAsk& ask, StoreReply<QVariantList> reply) override;
    void accountStatement(qint64 accountId, const StatementsAsk& ask, StoreReply<QVariantMap> reply) override;
    void loadCompany() override;
    // The kept record's name and its logo as the server gives it.
    void company(StoreReply<StatementsCompany> reply) override;

    bool companyKept() const override { return m_companyInfo.has_value(); }

private:
    // The trial rows of one request; refused for any answer but "success".
    void trialRows(const StatementsAsk& ask, QObject* receiver, std::function<void(const std::optional<QVariantList>&)> done);

    std::optional<CompanyInfoModel> m_companyInfo;
    // Lives as long as the store: a company reply after it is gone is dropped.
    QObject m_life;
};
