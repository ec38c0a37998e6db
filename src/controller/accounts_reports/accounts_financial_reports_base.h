#pragma once

#include "data/domain/financial_reports/accounts_statements.h"
#include "controller/accounts_reports/date_picker_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "documents/print/print_output.h"
#include "documents/report_docs/accounts_statements_frame.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// What the local and online accounting statements controllers share: the
// period, the three statements' figures and load states, the trial
// balance's search and type filter, and the four print operations over the
// frame. A subclass loads the statements and gives the frame its company.
class AccountsFinancialReportsBase : public Controller {
    Q_OBJECT
public:
    explicit AccountsFinancialReportsBase(QObject* parent = nullptr) : Controller(parent) {}

    virtual bool isLocal() const = 0;
    // Loads the three statements (online also the company information), not
    // waiting for them.
    virtual void _loadAll() = 0;
    virtual void getTrialBalance() = 0;
    virtual void getIncomeStatement() = 0;
    virtual void getBalanceSheet() = 0;

    void onClose() override { m_dates.disposeDates(); }
    // A page opened again on this controller starts over, as a new screen does.
    void onRevisit() override;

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

protected:
    // The frame: company header, document, output; done with the outcome.
    virtual void _generateAndPrintReport(const AccountsStatementsFrame::BodyBuilder& body, const QString& fileName,
                                         const QString& title, const PrintPeriod& period, PrintOutput::Done done) = 0;
    // The trial balance document's totals label.
    virtual QString trialTotalLabel() const { return QStringLiteral("الإجمالي"); }

    void setTrialStatus(StatusRequest s) { m_trialStatus = s; }
    void setIncomeStatus(StatusRequest s) { m_incomeStatus = s; }
    void setBalanceStatus(StatusRequest s) { m_balanceStatus = s; }
    void setTrial(TrialBalanceFigures f) { m_trial = std::move(f); }
    void setIncome(IncomeStatementFigures f) { m_income = std::move(f); }
    void setBalance(BalanceSheetFigures f) { m_balance = std::move(f); }
    void notify() { Q_EMIT changed(); }
    // The statement's own range, when the ledger screen chose one.
    PrintPeriod m_ledgerPeriod{};
    bool m_hasLedgerPeriod = false;

private:
    struct PrintJob {
        const char* key;
        const char* filePrefix;
        QString title;
        QString failureAr;
        QString failureEn;
        QString consolePrefix;
    };
    void runPrint(const PrintJob& job, AccountsStatementsFrame::BodyBuilder body, PrintPeriod period);
    void setPrintingReport(const QString& key);

    DatePickerMixin m_dates;
    StatusRequest m_trialStatus = StatusRequest::none;
    StatusRequest m_incomeStatus = StatusRequest::none;
    StatusRequest m_balanceStatus = StatusRequest::none;
    TrialBalanceFigures m_trial;
    IncomeStatementFigures m_income;
    BalanceSheetFigures m_balance;
    QString m_trialSearch;
    QString m_trialTypeFilter = QStringLiteral("all");
    QString m_printingReport;
};
