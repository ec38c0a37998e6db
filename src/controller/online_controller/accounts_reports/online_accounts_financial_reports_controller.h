#pragma once

#include "controller/accounts_reports/accounts_financial_reports_base.h"
#include "core/class/newest_load.h"
#include "controller/branches/branches_mixin.h"
#include "data/model/company_info_model.h"

#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The accounting statements of the online system: all three come from the
// server's trial balance rows ("/reports/trial_balance.php"), asked for the
// period and branch; the income statement and balance sheet are made from
// them here. Also the general ledger of one account
// ("/reports/account_statement.php") and the company header of the documents.
class OnlineAccountsFinancialReportsController : public AccountsFinancialReportsBase {
    Q_OBJECT
public:
    explicit OnlineAccountsFinancialReportsController(QObject* parent = nullptr);

    bool isLocal() const override { return false; }
    void onInit() override;
    void _loadAll() override;
    void getTrialBalance() override;
    void getIncomeStatement() override;
    void getBalanceSheet() override;
    void loadCompanyInfo();

    BranchesMixin& branches() { return m_branches; }
    QString selectedBranchFilter() const { return m_selectedBranchFilter; }
    void applyBranchFilter(const QString& value);
    // The branch sent: an administrator's filter ("" for all), anybody
    // else's own branch.
    QString _branchId() const;
    QVariantMap _baseRequest() const;

    // The leaf accounts of the branch; empty on any failure.
    void getFinalAccounts(QObject* receiver, std::function<void(const QVariantList&)> done);
    // Loads accountStatement for the controller's period; never throws.
    void getAccountStatement(qint64 accountId);
    StatusRequest statementStatus() const { return m_statementStatus; }
    const QVariantMap& accountStatement() const { return m_accountStatement; }
    // The ledger screen closed its account.
    void clearAccountStatement();

    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    // The chosen branch's name for the printed title; none for "all".
    std::optional<QString> printBranchName() const;

protected:
    void _generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName,
                                 const QString& title, const PrintPeriod& period, PrintOutput::Done done) override;
    QString trialTotalLabel() const override;

private:
    // The trial rows of one request; none for any answer but "success".
    void _fetchTrialAccounts(std::function<void(const std::optional<QVariantList>&)> done);
    // The balance sheet's rows wait for the income statement of the same
    // load, so equity holds that load's net income.
    void finishBalanceSheet();

    BranchesMixin m_branches{this};
    QString m_selectedBranchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> m_companyInfo;
    StatusRequest m_statementStatus = StatusRequest::none;
    QVariantMap m_accountStatement;
    NewestLoad m_trialLoads;
    NewestLoad m_incomeLoads;
    NewestLoad m_balanceLoads;
    NewestLoad m_statementLoads;
    std::optional<QVariantList> m_pendingBalanceRows;
};

using OnlineAccountsFinancialReportsControllerImp = OnlineAccountsFinancialReportsController;
