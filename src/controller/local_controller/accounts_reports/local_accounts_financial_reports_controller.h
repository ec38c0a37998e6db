#pragma once

#include "controller/accounts_reports/accounts_financial_reports_base.h"
#include "controller/local_controller/accounts_reports/statements_read_worker.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <optional>

// The accounting statements of the local system, from the journal's daily
// totals, read on a worker thread: the trial balance and income statement of the period, and the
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
    // The accounts the general ledger offers (LocalAccountsData::getLedgerAccounts).
    QVariantList getLedgerAccounts() const;
    // {"account", "transactions" with running_balance, "summary"}; a date not
    // given is the controller's. Throws on a database error or an unknown account.
    QVariantMap getAccountStatement(qint64 accountId, const std::optional<QString>& startDate = std::nullopt,
                                    const std::optional<QString>& endDate = std::nullopt);
    // The same read on a worker; done (on the interface thread, while
    // receiver lives) gets the statement, or why it failed.
    void loadAccountStatement(qint64 accountId, const std::optional<QString>& startDate,
                              const std::optional<QString>& endDate, QObject* receiver,
                              std::function<void(const QVariantMap& statement, const QString& error)> done);
    // A read account and lines made into the statement (running balances, summary).
    static QVariantMap statementOf(const QVariantMap& read);

protected:
    void _generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName,
                                 const QString& title, const PrintPeriod& period, PrintOutput::Done done) override;

private:
    void applyTrial(TrialBalanceFigures figures);
    void applyIncome(IncomeStatementFigures figures);
    // Reads on a worker; only the newest load of a statement writes its figures.
    void readInBackground(int* serial, const QString& consolePrefix, StatementsReadWorker::Read read,
                          std::function<void(const QVariant&)> apply, std::function<void()> failed);

    LocalAccountsData m_data;
    int m_trialSerial = 0;
    int m_incomeSerial = 0;
    int m_balanceSerial = 0;
};

using LocalAccountsFinancialReportsControllerImp = LocalAccountsFinancialReportsController;
