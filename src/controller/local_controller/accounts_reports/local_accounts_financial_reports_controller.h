#pragma once

#include "controller/accounts_reports/accounts_financial_reports_base.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <optional>

// The accounting statements of the local system, from the journal's daily
// totals: the trial balance and income statement of the period, and the
// balance sheet as at the period's end (balances carried from the start of
// the books, its net income the income up to that day). Also the general
// ledger of one account.
class LocalAccountsFinancialReportsController : public AccountsFinancialReportsBase {
    Q_OBJECT
public:
    explicit LocalAccountsFinancialReportsController(QObject* parent = nullptr);

    bool isLocal() const override { return true; }
    void onInit() override;
    void _loadAll() override;
    void getTrialBalance() override;
    void getIncomeStatement() override;
    void getBalanceSheet() override;

    // The active leaf accounts, every column, by code; a query error is thrown.
    QVariantList getFinalAccounts() const;
    // {"account", "transactions" with running_balance, "summary"}; a date not
    // given is the controller's. Throws on a database error or an unknown account.
    QVariantMap getAccountStatement(qint64 accountId, const std::optional<QString>& startDate = std::nullopt,
                                    const std::optional<QString>& endDate = std::nullopt);

protected:
    void _generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName,
                                 const QString& title, const PrintPeriod& period, PrintOutput::Done done) override;

private:
    // Runs work on the next turn of the event loop, so the loading state
    // shows first; only the newest load of a statement writes its figures.
    void later(int* serial, std::function<void()> work);

    LocalAccountsData m_data;
    int m_trialSerial = 0;
    int m_incomeSerial = 0;
    int m_balanceSerial = 0;
};

using LocalAccountsFinancialReportsControllerImp = LocalAccountsFinancialReportsController;
