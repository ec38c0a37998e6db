#pragma once

#include "controller/accounts_reports/date_picker_mixin.h"
#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/newest_load.h"
#include "core/class/status_request.h"
#include "data/domain/financial_reports/accounts_statements.h"
#include "data/store/accounts_statements_store.h"
#include "documents/print/print_output.h"
#include "documents/report_docs/accounts_statements_frame.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The accounting statements of either system over its store: the period,
// the three statements' figures and load states (only the newest load of
// each is taken), the trial balance's search and type filter, the general
// ledger of one account, the branch filter where the statements are a
// branch's, and the four print operations over the frame.
class AccountsFinancialReportsController : public Controller {
    Q_OBJECT
public:
    explicit AccountsFinancialReportsController(std::unique_ptr<AccountsStatementsStore> store, QObject* parent = nullptr);

    void onInit() override;
    void onClose() override { m_dates.disposeDates(); }
    // A page opened again on this controller starts over, as a new screen does.
    void onRevisit() override;

    // The three statements (and the company of the papers), not waiting for them.
    void _loadAll();
    void getTrialBalance();
    void getIncomeStatement();
    void getBalanceSheet();

    DatePickerMixin& dates() { return m_dates; }
    const DatePickerMixin& dates() const { return m_dates; }
    QString startDate() const { return m_dates.hasDates() ? m_dates.startDate() : QString(); }
    QString endDate() const { return m_dates.hasDates() ? m_dates.endDate() : QString(); }
    // A picked date into a period field; nothing reloads until Show.
    void pickDate(bool isStart, const QDate& date) { m_dates.setPickedDate(isStart, date); }
    // The default period, then every statement again.
    void clearDates();

    StatusRequest trialStatus() const { return m_trialStatus; }
    StatusRequest incomeStatus() const { return m_incomeStatus; }
    StatusRequest balanceStatus() const { return m_balanceStatus; }
    const TrialBalanceFigures& trial() const { return m_trial; }
    const IncomeStatementFigures& income() const { return m_income; }
    const BalanceSheetFigures& balanceSheet() const { return m_balance; }

    QString trialSearch() const { return m_trialSearch; }
    QString trialTypeFilter() const { return m_trialTypeFilter; }
    void setTrialSearch(const QString& text);
    void setTrialTypeFilter(const QString& type);
    QVariantList filteredTrialBalance() const { return m_trial.filtered(m_trialTypeFilter, m_trialSearch); }

    // The statements are a branch's (the store's): the branches load first
    // and an administrator is offered the filter.
    bool hasBranches() const { return m_store->branches(); }
    BranchesMixin& branches() { return m_branches; }
    QString selectedBranchFilter() const { return m_selectedBranchFilter; }
    void applyBranchFilter(const QString& value);
    // The branch asked for: an administrator's filter ("" for all), anybody
    // else's own branch; "" where the statements have no branches.
    QString _branchId() const;
    // The chosen branch's name for the printed title; none for "all" or
    // where there are no branches.
    std::optional<QString> printBranchName() const;

    // The company the papers name is known (the server's comes after the load).
    bool companyKept() const { return m_store->companyKept(); }

    // The accounts the general ledger offers; done (while receiver lives)
    // gets them, or ok false when they could not be read.
    void loadLedgerAccounts(QObject* receiver, std::function<void(const QVariantList& accounts, bool ok)> done);
    // One account's statement ({"account", "transactions" with
    // running_balance, "summary"}) for that range; a date not given is the
    // screen's period, or, where the store reads a ledger without dates as
    // its whole history, sent empty. done (while receiver lives) gets the
    // statement, or why it failed.
    void loadAccountStatement(qint64 accountId, const std::optional<QString>& startDate,
                              const std::optional<QString>& endDate, QObject* receiver,
                              std::function<void(const QVariantMap& statement, const QString& error)> done);

    // "trial_balance", "income_statement", "balance_sheet",
    // "account_statement" while that document is made; empty otherwise.
    QString printingReport() const { return m_printingReport; }
    void printTrialBalance();
    void printIncomeStatement();
    void printBalanceSheet();
    void printAccountStatement(const QVariantMap& statement);

    // The period printed in the header; the general ledger's own range
    // replaces it while its document is made.
    struct PrintPeriod {
        QString start;
        QString end;
    };

Q_SIGNALS:
    void printingReportChanged(const QString& key);
    // A print has ended, whatever it came to (tests wait on it).
    void printFinished(const QString& key, bool ok);

private:
    struct PrintJob {
        const char* key;
        const char* filePrefix;
        QString title;
        QString failureAr;
        QString failureEn;
        QString consolePrefix;
    };
    // The period and branch of the next ask; false (with failed run) when
    // the period cannot be read.
    bool ask(StatementsAsk* out, const QString& consolePrefix, const std::function<void()>& failed) const;
    void applyTrial(const StoreAnswer<TrialBalanceFigures>& a);
    void applyIncome(const StoreAnswer<IncomeStatementFigures>& a);
    // The balance sheet made of the server's rows waits for the income
    // statement of the same load, so equity holds that load's net income.
    void finishBalanceSheet();
    void runPrint(const PrintJob& job, AccountsStatementsFrame::BodyBuilder body, PrintPeriod period);
    void produce(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName, const QString& title,
                 const PrintPeriod& period, PrintOutput::Done done);
    void setPrintingReport(const QString& key);
    void notify() { Q_EMIT changed(); }

    std::unique_ptr<AccountsStatementsStore> m_store;
    DatePickerMixin m_dates;
    BranchesMixin m_branches{this};
    QString m_selectedBranchFilter = BranchesMixin::kAll;
    StatusRequest m_trialStatus = StatusRequest::none;
    StatusRequest m_incomeStatus = StatusRequest::none;
    StatusRequest m_balanceStatus = StatusRequest::none;
    TrialBalanceFigures m_trial;
    IncomeStatementFigures m_income;
    BalanceSheetFigures m_balance;
    std::optional<QVariantList> m_pendingBalanceRows;
    NewestLoad m_trialLoads;
    NewestLoad m_incomeLoads;
    NewestLoad m_balanceLoads;
    QString m_trialSearch;
    QString m_trialTypeFilter = QStringLiteral("all");
    QString m_printingReport;
    // The statement's own range, when the ledger screen chose one.
    PrintPeriod m_ledgerPeriod{};
    bool m_hasLedgerPeriod = false;
};
